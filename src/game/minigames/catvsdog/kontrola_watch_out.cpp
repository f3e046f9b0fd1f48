#include "game/minigames/catvsdog/kontrola_watch_out.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/arcade.h"

namespace game {

namespace {
constexpr const char* kSkok = "skok";

void pokazi(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void KontrolaWatchOut::describe(engine::Describe<KontrolaWatchOut>& d) {
    MACA_FIELDS(d, Levo, Desno, Delovi, LevoVeliki, BrojKlikaLevo, BrojKlikaDesno, broj, Brojka, Brzina, Mnozi, Kraj,
                Boje, BojaPoRedu, Belo, Sivo, Belo2, Sivo2, PrvaPozadina, DrugaPozadina, prva, GameOver, Jump,
                ScoreText, HighscoreText, KrajEkran, PauzaEkran, HUD);
    MACA_OPS(d, KrajJedne, Poginuo, palimPauzu, PAUSE, PustiLevoVeliki, PustiDesnoVeliki);
}

// ---- the run ----------------------------------------------------------------------------

void KontrolaWatchOut::start() {
    if (engine().random().range(0, 100) >= 50) PustiDesnoVeliki();
    else PustiLevoVeliki();
    KontrolaMackeFlags::UsaoUMiniIgricu = true;
    if (Brojka) Brojka->text = std::to_string(broj);
}

void KontrolaWatchOut::update() {
    if (arcade::reklamaPreko()) return;
    engine::Engine& e = engine();
    const engine::Input& in = e.input();

    // The back key on the pause screen resumes the game there; pausing here again in the same
    // frame would leave the player stuck under it.
    if (in.getKeyUp(engine::Key::Back) && !pauzirano() && !pauzaBila_ && !arcade::prikazan(KrajEkran)) {
        palimPauzu();
        return;
    }

    if (!Kraj && !pauzirano()) {
        if (in.getMouseButtonDown(0)) {
            const std::string ime = RaycastFunct(e, e.mainCamera(), in.mousePosition(), 30);
            if (ime == "PauzaDugme") {
                palimPauzu();
                return;
            }
            const engine::Camera* cam = e.mainCamera();
            const float x = cam ? cam->screenToWorldPoint({in.mousePosition().x, in.mousePosition().y, 10}).x : 0;
            kliknuo(x < 0);
        }
        // The arrow keys are the two halves of the screen.
        if (in.getKeyDown(engine::Key::Left)) kliknuo(true);
        if (in.getKeyDown(engine::Key::Right)) kliknuo(false);
    }

    if (pauzirano()) return;
    const float korak = Brzina * e.time().deltaTime * Mnozi;
    if (!Kraj) {
        koracaj(Levo, 1000, korak);
        koracaj(Desno, -1000, korak);
    } else if (LevoVeliki) {
        koracaj(Levo, 1000, korak);
    } else {
        koracaj(Desno, -1000, korak);
    }
}

void KontrolaWatchOut::lateUpdate() { pauzaBila_ = pauzirano(); }

void KontrolaWatchOut::koracaj(engine::GameObject* mover, float ciljX, float korak) {
    if (!mover) return;
    engine::Vec3 p = mover->transform().position();
    const float dx = ciljX - p.x;
    p.x += std::abs(dx) <= korak ? dx : std::copysign(korak, dx);
    p.z = 0;
    mover->transform().setPosition(p);
}

int KontrolaWatchOut::naStrani(bool levo) const {
    if (levo) return LevoVeliki ? 0 : 1;
    return LevoVeliki ? 3 : 2;
}

void KontrolaWatchOut::kliknuo(bool levo) {
    int& brojKlika = levo ? BrojKlikaLevo : BrojKlikaDesno;
    const int drugi = levo ? BrojKlikaDesno : BrojKlikaLevo;
    if (brojKlika != 0) return;
    if (Jump) Jump->play();
    const auto i = static_cast<std::size_t>(naStrani(levo));
    if (i < Delovi.size() && Delovi[i])
        if (auto* a = Delovi[i]->getComponent<engine::Animation>()) a->play(kSkok);
    brojKlika += 1;
    if (drugi == 0) startRoutine(ProveriSkok(), "ProveriSkok");
}

// A second after the encounter's first tap, the point is the player's if the small one is
// still alive.
engine::Routine KontrolaWatchOut::ProveriSkok() {
    co_await engine::wait(1.0);
    if (Kraj) co_return;
    broj += 1;
    if (broj % 5 == 0) PromeniBoju();
    Brzina += broj <= 9 ? 0.003f : 0.002f;
    if (Brojka) Brojka->text = std::to_string(broj);
}

// ---- encounters -------------------------------------------------------------------------

void KontrolaWatchOut::PustiLevoVeliki() { prikaziSusret(true); }
void KontrolaWatchOut::PustiDesnoVeliki() { prikaziSusret(false); }

void KontrolaWatchOut::prikaziSusret(bool levoVeliki) {
    LevoVeliki = levoVeliki;
    VratiPozicije();
    const bool prikazan[4] = {levoVeliki, !levoVeliki, !levoVeliki, levoVeliki};
    for (std::size_t i = 0; i < Delovi.size() && i < 4; ++i) pokazi(Delovi[i], prikazan[i]);
}

void KontrolaWatchOut::VratiPozicije() {
    if (Kraj) return;
    for (std::size_t i = 0; i < Delovi.size() && i < 4; ++i)
        if (Delovi[i]) Delovi[i]->transform().setLocalPosition({i < 2 ? -kPocetakX : kPocetakX, 0, 0});
    for (engine::GameObject* m : {Levo, Desno})
        if (m) m->transform().setPosition({0, kTlo, 0});
}

double KontrolaWatchOut::pauzaPosle(int broj) {
    if (broj < 5) return 0.5;
    if (broj < 10) return 0.4;
    if (broj < 20) return 0.3;
    return 0.2;
}

void KontrolaWatchOut::KrajJedne() {
    if (sledeci_) stopRoutine(sledeci_);
    sledeci_ = {};
    if (Kraj) return;
    sledeci_ = startRoutine(SledecaSusret(), "SledecaSusret");
}

engine::Routine KontrolaWatchOut::SledecaSusret() {
    co_await engine::wait(pauzaPosle(broj));
    sledeci_ = {};
    if (Kraj) co_return;
    BrojKlikaLevo = 0;
    BrojKlikaDesno = 0;
    if (engine().random().range(0, 100) >= 50) PustiDesnoVeliki();
    else PustiLevoVeliki();
}

// ---- colours ----------------------------------------------------------------------------

void KontrolaWatchOut::PromeniBoju() {
    BojaPoRedu = BojaPoRedu >= kBoja - 1 ? 0 : BojaPoRedu + 1;
    if (static_cast<std::size_t>(BojaPoRedu) < Boje.size()) {
        const engine::Color c = Boje[static_cast<std::size_t>(BojaPoRedu)];
        for (engine::SpriteRenderer* s : {Belo, Sivo, Belo2, Sivo2})
            if (s) s->color = c;
    }
    if (BojaPoRedu == 0) {
        prva = !prva;
        pokazi(PrvaPozadina, prva);
        pokazi(DrugaPozadina, !prva);
    }
}

// ---- the end ----------------------------------------------------------------------------

// One hit ends the run once: a second report of it (the other small walker, a contact reported
// twice) would play the end again and push the end screen back.
void KontrolaWatchOut::Poginuo() {
    if (Kraj) return;
    if (GameOver) GameOver->play();
    if (ScoreText) ScoreText->text = std::to_string(broj);
    Kraj = true;

    // The first finished run is the best so far, whatever it scored; later ones only beat it
    // with more.
    engine::Engine& e = engine();
    int najbolji = arcade::ucitajNajbolji(e, kNajbolji);
    engine::Store* s = e.store();
    if (s && !s->hasKey(kNajbolji)) {
        s->setInt(kNajbolji, broj);
        najbolji = broj;
    } else {
        arcade::sacuvajNajbolji(e, kNajbolji, najbolji, broj);
    }
    if (HighscoreText) HighscoreText->text = std::to_string(najbolji);
    arcade::posaljiAkoPostoji(e, "Komunikacija", "WatchOutScore", najbolji);

    KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
    // The end screen takes the place of the score and the pause button above it, as in the
    // other games: a pause over a finished run would have nothing to pause.
    invoke("PrikaziKraj", 1.0, [this] {
        pokazi(KrajEkran, true);
        if (HUD) HUD->setActive(false);
    });
}

// ---- pause ------------------------------------------------------------------------------

bool KontrolaWatchOut::pauzirano() const { return arcade::prikazan(PauzaEkran); }

void KontrolaWatchOut::palimPauzu() { arcade::pauziraj(engine(), HUD, PauzaEkran); }

void KontrolaWatchOut::PAUSE() { palimPauzu(); }

void KontrolaWatchOut::onApplicationPause(bool paused) {
    if (paused && !Kraj && !pauzirano()) palimPauzu();
}

}  // namespace game
