/*
 * Runs the food-dropping round from the first tap to the end screen. UputstvoDrop counts down and
 * then switches on KontrolaGame; KontrolaVocke takes pieces from two pools at shrinking intervals
 * and slides the cat, and VockaAktivirana starts a piece's fall when it is switched on. The
 * ImpactVocke judges share Score and High and send pieces back to their pools. A piece's parent
 * tells its state: under a pool holder it waits, under a second holder it falls.
 */
#include "game/minigames/fooddrop/food_drop.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/arcade.h"
#include "game/minigames/arcade/bazen_objekata.h"
#include "game/services/gplay_skripta.h"

namespace game {

// ---- UputstvoDrop ----

void UputstvoDrop::describe(engine::Describe<UputstvoDrop>& d) {
    MACA_FIELDS(d, SecZvuk, Odbrojavanje, KontrolaGame, ObjasnjenjeSve, kontrola, moze);
}

// Back first takes away an advert, and pauses only when none is up. Otherwise a release on
// PauzaDugme pauses, and a release elsewhere starts the countdown, unless the pause screen is up
// now or was up at the press.
void UputstvoDrop::update() {
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    if (in.getKeyUp(engine::Key::Back)) {
        if (arcade::reklamaPreko()) arcade::skloniReklamu(e);
        else if (kontrola && !e.find("PauseEkran")) kontrola->palimPauzu();
        return;
    }
    // A tap that began on the pause screen (its Resume, say) does not also start the game.
    if (in.getMouseButtonDown(0)) pauzaPriPritisku_ = e.find("PauseEkran") != nullptr;
    press_.pressed(e, e.mainCamera(), 30);
    if (!in.getMouseButtonUp(0)) return;
    const std::string n = RaycastFunct(e, e.mainCamera(), in.mousePosition(), 30);
    if (n == "PauzaDugme") {
        if (kontrola && !e.find("PauseEkran")) kontrola->palimPauzu();
    } else if (!e.find("PauseEkran") && !pauzaPriPritisku_ && moze) {
        // Cleared before the routine starts, so a second tap during the countdown cannot start
        // another.
        moze = false;
        startRoutine(odbrojavanje(), "Odbrojavanje");
    }
}

// Four numbers at 0.7333 s each take about 2.9 s. KontrolaGame is switched on only after the last
// wait, and this object, which runs the routine, is switched off last.
engine::Routine UputstvoDrop::odbrojavanje() {
    if (SecZvuk) SecZvuk->play();
    if (ObjasnjenjeSve) ObjasnjenjeSve->setActive(false);
    for (const char* broj : {"3", "2", "1", "0"}) {
        if (Odbrojavanje) {
            Odbrojavanje->text = broj;
            if (auto* a = Odbrojavanje->gameObject().getComponent<engine::Animation>()) a->play("ScaleCount");
        }
        co_await engine::wait(kKorak);
    }
    if (KontrolaGame) KontrolaGame->setActive(true);
    gameObject().setActive(false);
}

// ---- KontrolaVocke ----

void KontrolaVocke::describe(engine::Describe<KontrolaVocke>& d) {
    MACA_FIELDS(d, Majmun, OkVockeHolder, PokvareneVockeHolder, OkVockeHolder2, PokvareneVockeHolder2, Hud, PauseMeni,
                KrajEkranGame, granica, brzinaTastera);
    MACA_OPS(d, palimPauzu, Baci);
}

// The first bound above t wins, so the tests must stay in rising order: t = 9.9 gives 1.5 s, t =
// 10 gives 0.8 s, and from 200 on the gap stays 0.35 s.
double KontrolaVocke::razmak(double t) {
    if (t < 10) return 1.5;
    if (t < 20) return 0.8;
    if (t < 40) return 0.6;
    if (t < 70) return 0.5;
    if (t < 100) return 0.4;
    if (t < 200) return 0.375;
    return 0.35;
}

void KontrolaVocke::start() {
    PocetnoVreme = engine().time().realtimeSinceStartup();
    invoke("Baci", 1.0);
    arcade::posaljiAkoPostoji(engine(), "brojacAchivement", "PovecajFood");
}

void KontrolaVocke::palimPauzu() { arcade::pauziraj(engine(), Hud, PauseMeni); }

void KontrolaVocke::Baci() {
    engine::Engine& e = engine();
    const bool pokvarena = e.random().range(0, 100) <= 29;
    engine::GameObject* bazen = pokvarena ? PokvareneVockeHolder : OkVockeHolder;
    engine::GameObject* pada = pokvarena ? PokvareneVockeHolder2 : OkVockeHolder2;
    auto* b = bazen ? bazen->getComponent<BazenObjekata>() : nullptr;
    // With no pool or no piece to take, nothing falls this time, but the next throw is still
    // scheduled below, so the chain goes on.
    if (engine::GameObject* komad = b ? b->UzmiNasumicno() : nullptr) {
        // The move to the falling holder makes the piece count: ImpactVocke ignores a piece whose
        // parent has another name.
        if (pada) komad->transform().setParent(&pada->transform(), false);
        // A piece comes back to its pool where it was caught or landed; it must start above the
        // screen, or it would touch the cat or the ground again before its path moves it.
        komad->transform().setLocalPosition({0, kNadEkranom, 0});
        // Switched on last, because enabling the piece runs VockaAktivirana::onEnable, which
        // starts the path.
        komad->setActive(true);
    }
    const double t = e.time().realtimeSinceStartup() - PocetnoVreme;
    invoke("Baci", razmak(t));
}

// Only x changes. With granica at 2.4, a finger at x = 3.1 leaves the cat at 2.4.
void KontrolaVocke::pomeriMacku(float x) {
    if (!Majmun) return;
    engine::Vec3 p = Majmun->transform().position();
    Majmun->transform().setPosition({std::clamp(x, -granica, granica), p.y, p.z});
}

void KontrolaVocke::update() {
    if (arcade::reklamaPreko()) return;
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    const bool pauza = arcade::prikazan(PauseMeni);
    if (in.getKeyUp(engine::Key::Back) && !pauza && !arcade::prikazan(KrajEkranGame)) {
        palimPauzu();
        return;
    }
    engine::Camera* cam = e.mainCamera();
    // Held, not just pressed: the cat goes to the finger's x every frame, except while the finger
    // is on the pause button or the game is paused.
    if (in.getMouseButton(0) && cam) {
        const std::string n = RaycastFunct(e, cam, in.mousePosition(), 30);
        if (n == "PauzaDugme") {
            if (!pauza) palimPauzu();
        } else if (!pauza) {
            const engine::Vec2 m = in.mousePosition();
            pomeriMacku(cam->screenToWorldPoint({m.x, m.y, 0}).x);
        }
    }
    // The arrow keys slide her too on the desktop.
    if (!pauza && Majmun) {
        // Both arrows together cancel to 0. At 7 units a second, a 0.02 s frame moves her 0.14
        // units.
        const float dir = (in.getKey(engine::Key::Right) ? 1.0f : 0.0f) - (in.getKey(engine::Key::Left) ? 1.0f : 0.0f);
        if (dir != 0) pomeriMacku(Majmun->transform().position().x + dir * brzinaTastera * e.time().deltaTime);
    }
}

void KontrolaVocke::onApplicationPause(bool paused) {
    if (paused && !arcade::prikazan(PauseMeni) && !arcade::prikazan(KrajEkranGame)) palimPauzu();
}

// ---- ImpactVocke ----

void ImpactVocke::describe(engine::Describe<ImpactVocke>& d) {
    MACA_FIELDS(d, Majmun, PojeoZvuk, UmroZvuk, HUD, Vocke, Kontrola, ZadnjiEkran, OkVockeHolder, PokvareneVockeHolder,
                Promasaji, Otvorena, Zatvorena, ScoreText, HighScoreText);
}

void ImpactVocke::start() {
    Score = 0;
    KontrolaMackeFlags::UsaoUMiniIgricu = true;
    // Only the ground's judge loads the best score; High is shared, so the cat's judge sees it
    // too.
    if (!Majmun) {
        High = arcade::ucitajNajbolji(engine(), "HighScoreVocke");
        if (HighScoreText) HighScoreText->text = std::to_string(High);
    }
}

bool ImpactVocke::gotovo() const {
    // Either judge may end the run; after that nothing more counts.
    for (ImpactVocke* j : engine().findComponents<ImpactVocke>())
        if (j->Poginuo) return true;
    return Poginuo;
}

void ImpactVocke::vrati(engine::GameObject* komad, engine::GameObject* bazen) {
    if (bazen) komad->transform().setParent(&bazen->transform(), false);
}

// A judged piece is hidden and moved from the falling holder to its pool, so another touch does
// not count until Baci sends it out again. Spoiled food on the ground costs nothing.
void ImpactVocke::onTriggerEnter(engine::Collider& other) {
    engine::GameObject* komad = &other.gameObject();
    engine::GameObject* roditelj = komad->parent();
    if (!roditelj || gotovo()) return;
    const bool dobra = roditelj->name() == "OkVocke2";
    if (!dobra && roditelj->name() != "PokvareneVocke2") return;  // not a falling piece
    komad->setActive(false);
    if (Majmun) {
        if (Zatvorena) Zatvorena->setActive(false);
        if (Otvorena) Otvorena->setActive(true);
        invoke("Zatvori", 0.2, [this] {
            if (Otvorena) Otvorena->setActive(false);
            if (Zatvorena) Zatvorena->setActive(true);
        });
        if (dobra) {
            if (PojeoZvuk) PojeoZvuk->play();
            vrati(komad, OkVockeHolder);
            ++Score;
            if (HUD)
                if (engine::Transform* b = HUD->transform().find("Gore/Broj"))
                    if (auto* t = b->gameObject().getComponent<engine::TextRenderer>()) t->text = std::to_string(Score);
        } else {
            izgubio();
            vrati(komad, PokvareneVockeHolder);
        }
    } else if (dobra) {
        promasaj();
        vrati(komad, OkVockeHolder);
    } else {
        vrati(komad, PokvareneVockeHolder);
    }
    KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
}

void ImpactVocke::promasaj() {
    ++PromasheneVocke;
    // Misses 1 to 7 show as 1/8 to 7/8; the eighth ends the run.
    if (PromasheneVocke > 7) {
        Poginuo = true;
        if (UmroZvuk) UmroZvuk->play();
        kraj();
        if (Kontrola) Kontrola->setActive(false);
        if (ZadnjiEkran) ZadnjiEkran->setActive(true);
        if (Vocke) Vocke->setActive(false);
        if (Promasaji) Promasaji->text.clear();
    } else if (Promasaji) {
        Promasaji->text = std::to_string(PromasheneVocke) + "/8";
    }
}

void ImpactVocke::izgubio() {
    if (UmroZvuk) UmroZvuk->play();
    Poginuo = true;
    if (Kontrola) Kontrola->setActive(false);
    if (ZadnjiEkran) ZadnjiEkran->setActive(true);
    if (Vocke) Vocke->setActive(false);
    if (Promasaji) Promasaji->text.clear();
    kraj();
}

// Both ways to lose end here. The best score High, not this run's Score, goes to Komunikacija and
// the board; the end screen's texts get both.
void ImpactVocke::kraj() {
    engine::Engine& e = engine();
    arcade::sacuvajNajbolji(e, "HighScoreVocke", High, Score);
    arcade::posaljiAkoPostoji(e, "Komunikacija", "SkorZaFoodDrop", High);
    if (engine::GameObject* gp = e.find("GooglePlay"))
        if (auto* g = gp->getComponent<GPlaySkripta>()) g->PublishScore(kTabla, High);
    if (HighScoreText) HighScoreText->text = std::to_string(High);
    if (ScoreText) ScoreText->text = std::to_string(Score);
    if (HUD) HUD->setActive(false);
}

// ---- VockaAktivirana ----

void VockaAktivirana::describe(engine::Describe<VockaAktivirana>&) {}

// Runs at each switch-on, so a reused piece draws its path anew every time it is dropped.
void VockaAktivirana::onEnable() {
    if (auto* a = gameObject().getComponent<engine::Animation>())
        a->play("VockaNaDole" + std::to_string(engine().random().range(0, 5)));
}

}  // namespace game
