/*
 * Runs one flight from the first tap to the end screen. Taps reach tapni, which either starts the
 * run through pocni or kicks her up, while both kinds of physics contact meet in dodir, which
 * picks a bounce, a pickup or the end. A bounce scores, orders spikes for the wall ahead and draws
 * the speed for the bounce after it. The sign of brzXosa says which wall counts next, and KrajIgre
 * closes scoring and further kicks once KrajIgreFunkcija has run.
 */
#include "game/minigames/catvsspikes/kontrola_ribe.h"

#include <cmath>

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/arcade.h"
#include "game/minigames/catvsspikes/destroy_effect.h"
#include "game/minigames/catvsspikes/menjanje_boja.h"
#include "game/minigames/catvsspikes/prepreke_levo_desno.h"

namespace game {

namespace {
// Copies are found again by these names, so the templates must produce them. Otherwise
// PostaviPomoc would not see an item already out, and the old item and text would not be removed.
constexpr const char* kPomocKlon = "Pomoc(Clone)";
constexpr const char* kTekstKlon = "Tekst(Clone)";

void pokazi(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
bool sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }
}  // namespace

void KontrolaRibe::describe(engine::Describe<KontrolaRibe>& d) {
    MACA_FIELDS(d, brzXosa, brzYosa, progress, pocniIgru, uzmiNovcic, zadnjaPozNovcica, ZidZvuk, TapZvuk, BombonicaZvuk,
                GameOverZvuk, Prepreke, progres, mehurici, rep, glavnaKamera, anim, ProgressTxt, pomoc, pauzaGame,
                Objashnjenje, KrajEkran, Score, HighScore, tekstposleSkupljenogNovcica);
}

// ---- waiting for the first tap --------------------------------------------------------

void KontrolaRibe::start() {
    if (auto* w = engine().system<engine::PhysicsWorld>()) w->setGravity({0, -12});
    // The third entry is the bubble template; with fewer than three it stays null and Trag lays
    // nothing.
    kojiMehuric = mehurici.size() >= 3 ? mehurici[2] : nullptr;
    KrajIgre = false;
    progress = 0;
    prikaziSkor();
    brzXosa = 3;
    brzYosa = 5;
    // Her body stays out of the simulation until pocni, so gravity cannot pull her down while the
    // instructions show.
    if (auto* rb = gameObject().getComponent<engine::Rigidbody2D>()) rb->setSimulated(false);
    if (anim) anim->setBool("Idle", true);
    KontrolaMackeFlags::UsaoUMiniIgricu = true;
    arcade::posaljiAkoPostoji(engine(), "brojacAchivement", "PovecajSpikes");
}

void KontrolaRibe::update() {
    if (arcade::reklamaPreko()) return;
    engine::Engine& e = engine();
    const engine::Input& in = e.input();

    if (in.getMouseButtonDown(0)) {
        rez = RaycastFunct(e, e.mainCamera(), in.mousePosition(), 30);
        // A press plays when it hits nothing, the floor, or a "Quad" that is not part of the pause
        // screen. Other hits, such as the pause button, are left out so that pressing them does
        // not kick her.
        const bool igra = rez.empty() || sadrzi(rez, "dole") || (sadrzi(rez, "Quad") && !sadrzi(rez, "PauseEkran"));
        if (igra) tapni();
    }
    if (in.getKeyDown(engine::Key::Space)) tapni();

    // The button pauses only if press and release both land on it; rez still holds what the press
    // hit, so sliding off cancels.
    if (in.getMouseButtonUp(0) && rez == "PauzaDugme" && !KrajIgre &&
        RaycastFunct(e, e.mainCamera(), in.mousePosition(), 30) == rez)
        pauziraj();

    if (in.getKeyUp(engine::Key::Back)) {
        // A back key on the pause screen is the pause screen's own: it resumes, and pausing
        // here again (before or after it, in the same frame) would leave the game stuck under it.
        if (!e.find("KrajEkran")) {
            if (!pauzirano() && !pauzaBila_) pauziraj();
        } else {
            arcade::posaljiAkoPostoji(e, "Komunikacija", "SkloniChartboost");
        }
    }

    if (in.getKeyDown(engine::Key::R)) {
        // Whatever froze the game stays behind in this scene.
        e.time().timeScale = 1;
        e.loadScene("glavna");
    }
}

// Stored after update has read the old value, so the next frame can still tell that the pause
// screen was up even if it closes before the Back key is looked at.
void KontrolaRibe::lateUpdate() { pauzaBila_ = pauzirano(); }

void KontrolaRibe::tapni() {
    // A tap under the pause screen does not reach the game.
    if (pauzirano()) return;
    if (!pocniIgru) {
        pocni();
        pokazi(Objashnjenje, false);
        return;
    }
    if (KrajIgre) return;
    if (TapZvuk) TapZvuk->play();
    if (anim) anim->setBool("Idle", false);
    if (auto* rb = gameObject().getComponent<engine::Rigidbody2D>()) {
        // Clearing the vertical speed makes each kick equal, whether she was rising or falling.
        // For a body of mass 1 under unscaled gravity, 5 against 12 lifts her 25 / 24, about 1.04
        // units.
        rb->setVelocity({rb->velocity().x, 0});
        rb->addImpulse({0, brzYosa});
    }
    // A bubble lowers emituj when it awakes and raises it when it expires, so quick taps do not
    // each start another trail.
    if (DestroyEffect::emituj) startRoutine(Trag(), "Trag");
}

void KontrolaRibe::pocni() {
    pocniIgru = true;
    pokazi(progres, true);
    if (auto* rb = gameObject().getComponent<engine::Rigidbody2D>()) {
        rb->setSimulated(true);
        rb->setVelocity({brzXosa, 0});
    }
    if (anim) {
        anim->setSpeed(0.8f);
        anim->setBool("pticaLevo", true);
    }
    startRoutine(Trag(), "Trag");
}

// Three bubbles off her tail, each bigger than the last.
engine::Routine KontrolaRibe::Trag() {
    for (float razmera : {0.6f, 0.9f, 1.2f}) {
        if (kojiMehuric && rep) {
            if (engine::GameObject* m = engine().instantiate(*kojiMehuric)) {
                m->transform().setPosition(rep->transform().position());
                m->transform().setLocalScale(kojiMehuric->transform().localScale() * razmera);
                if (auto* d = m->getComponent<DestroyEffect>()) {
                    // The direction runs from her body to her tail, so the drift points backwards
                    // whichever way she faces. Normalizing it keeps the push at 0.6 whatever the
                    // tail's distance.
                    const engine::Vec3 napred = (rep->transform().position() - transform().position()).normalized();
                    d->brzina = napred * 0.6f;  // a gentle push away from her
                }
                m->setActive(true);
            }
        }
        // Bubbles come at 0, 0.1 and 0.2 seconds; no wait is needed after the last.
        if (razmera < 1.2f) co_await engine::wait(0.1);
    }
}

// ---- walls, the help item and hazards ---------------------------------------------------

void KontrolaRibe::onCollisionEnter(const engine::Collision& c) {
    if (c.other) dodir(*c.other);
}

void KontrolaRibe::onTriggerEnter(engine::Collider& other) { dodir(other.gameObject()); }

void KontrolaRibe::dodir(engine::GameObject& o) {
    const std::string& ime = o.name();
    // A wall counts only as the one she flies at: a second touch of the wall she has just left
    // (she brushes it again as she turns) is no new bounce and no new point.
    if (!KrajIgre && ime == "levo" && brzXosa < 0) odbijSe(true);
    else if (!KrajIgre && ime == "desno" && brzXosa > 0) odbijSe(false);
    else if (o.compareTag("pomoc")) uzmiPomoc(o);
    else if (o.compareTag("prepreka")) {
        // Twice the sideways speed against her flight turns her round: at mass 1, flying at 3, the
        // impulse of -6 leaves her at -3. It stands outside the guard in KrajIgreFunkcija, so
        // spikes still knock her about after the end.
        if (auto* rb = gameObject().getComponent<engine::Rigidbody2D>()) rb->addImpulse({-2 * brzXosa, brzYosa});
        KrajIgreFunkcija();
    } else if (o.compareTag("gore")) {
        KrajIgreFunkcija();
    } else if (o.compareTag("dole")) {
        KrajIgreFunkcija();
        if (auto* rb = gameObject().getComponent<engine::Rigidbody2D>()) rb->addImpulse({-2 * brzXosa, 1.4f * brzYosa});
    }
}

// The velocity uses the old brzXosa, and only then is the new speed stored with the opposite sign,
// so a drawn speed takes effect at the next bounce. The left wall draws before its point is added
// and the right wall after: at score 5 the left orders 2 spikes, while the right, now at 6, orders
// 3.
void KontrolaRibe::odbijSe(bool odLevog) {
    auto random = [this](int a, int b) { return engine().random().range(a, b); };
    auto* rb = gameObject().getComponent<engine::Rigidbody2D>();
    if (ZidZvuk) ZidZvuk->play();
    if (odLevog) {
        if (anim) anim->setBool("pticaLevo", true);
        if (rb) rb->setVelocity({-brzXosa, 2});
        const Tezina t = tezina(progress, random);
        brzXosa = t.brzina;
        if (Prepreke) Prepreke->sendMessage(PreprekeLevoDesno::Op::kolikoPreprekaDesno, t.brojPrepreka);
        invoke("PostaviPomocDesno", 0.3, [this] { PostaviPomoc(true); });
        progress += 1;
        prikaziSkor();
    } else {
        progress += 1;
        if (anim) anim->setBool("pticaLevo", false);
        if (rb) rb->setVelocity({-brzXosa, 2});
        const Tezina t = tezina(progress, random);
        brzXosa = -t.brzina;
        if (Prepreke) Prepreke->sendMessage(PreprekeLevoDesno::Op::kolikoPreprekaLevo, t.brojPrepreka);
        invoke("PostaviPomocLevo", 0.3, [this] { PostaviPomoc(false); });
        prikaziSkor();
    }
    // The point is already added, so progress is at least 1 and zero never triggers a colour step.
    // dodajPoen makes the same check, since a pickup can also reach a multiple of five.
    if (progress % 5 == 0 && glavnaKamera)
        glavnaKamera->sendMessage(menjanjePozadineKamere::Op::PromeniBojuPozadine, progress);
}

void KontrolaRibe::PostaviPomoc(bool desno) {
    engine::Engine& e = engine();
    // This runs 0.3 seconds after a bounce, so the run may have ended meanwhile. An item not yet
    // taken also blocks a new one, which keeps at most one out.
    if (e.find(kPomocKlon) || KrajIgre || !pomoc) return;
    const float x = desno ? e.random().range(1.5f, 1.9f) : e.random().range(-1.9f, -1.5f);
    const float y = e.random().range(-2.5f, 3.5f);
    engine::GameObject* p = e.instantiate(*pomoc);
    if (!p) return;
    // Kept in a field because the item is destroyed before PokupljenaPomoc places the text where
    // it was.
    zadnjaPozNovcica = {x, y, 0};
    p->transform().setPosition(zadnjaPozNovcica);
    p->setActive(true);
}

// The help item is taken once, and only while the run lasts: in her fall after the end it would
// add a point the end screen and the store never see.
void KontrolaRibe::uzmiPomoc(engine::GameObject& item) {
    if (!uzmiNovcic || KrajIgre) return;
    if (BombonicaZvuk) BombonicaZvuk->play();
    uzmiNovcic = false;
    if (auto* a = item.getComponent<engine::Animation>()) a->play("novcicFadeout");
    dodajPoen();
    startRoutine(PokupljenaPomoc(), "PokupljenaPomoc");
}

engine::Routine KontrolaRibe::PokupljenaPomoc() {
    co_await engine::wait(0.2);
    engine::Engine& e = engine();
    if (engine::GameObject* p = e.find(kPomocKlon)) e.destroy(p);
    if (tekstposleSkupljenogNovcica) {
        if (engine::GameObject* t = e.instantiate(*tekstposleSkupljenogNovcica)) {
            t->transform().setPosition(zadnjaPozNovcica);
            t->transform().setLocalEulerAngles(transform().eulerAngles());
            t->setActive(true);
        }
    }
    co_await engine::wait(1.0);
    if (engine::GameObject* t = e.find(kTekstKlon)) e.destroy(t);
    // Pickups open again about 1.2 seconds after the last one, once the faded item and its text
    // are gone. Until then, touching the same item again adds nothing.
    uzmiNovcic = true;
}

void KontrolaRibe::dodajPoen() {
    progress += 1;
    prikaziSkor();
    if (progress % 5 == 0 && glavnaKamera)
        glavnaKamera->sendMessage(menjanjePozadineKamere::Op::PromeniBojuPozadine, progress);
}

void KontrolaRibe::prikaziSkor() {
    if (ProgressTxt) ProgressTxt->text = std::to_string(progress);
}

// ---- the end ----------------------------------------------------------------------------

void KontrolaRibe::KrajIgreFunkcija() {
    if (KrajIgre) return;
    engine::Engine& e = engine();
    if (GameOverZvuk) GameOverZvuk->play();
    if (engine::GameObject* p = e.find(kPomocKlon)) e.destroy(p);
    // Set before Pad starts, so later contacts during the fall return at the top and a
    // PostaviPomoc still waiting places no item.
    KrajIgre = true;
    if (anim) anim->setBool("smrt", true);

    int najbolji = arcade::ucitajNajbolji(e, kNajbolji);
    // The last score is written after each run, record or not, as long as there is a store.
    if (engine::Store* s = e.store()) s->setInt(kPoslednji, progress);
    arcade::sacuvajNajbolji(e, kNajbolji, najbolji, progress);
    if (Score) Score->text = std::to_string(progress);
    if (HighScore) HighScore->text = std::to_string(najbolji);
    arcade::posaljiAkoPostoji(e, "Komunikacija", "ScorezaCatSpikes", najbolji);
    KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
    startRoutine(Pad(), "Pad");
}

// She tumbles for a moment, then falls out of the picture and the end screen comes up.
engine::Routine KontrolaRibe::Pad() {
    co_await engine::wait(1.5);
    // With her collider off, the floor no longer holds her and she drops out of view.
    if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(false);
    pokazi(KrajEkran, true);
}

// ---- pause ------------------------------------------------------------------------------

bool KontrolaRibe::pauzirano() const { return arcade::prikazan(pauzaGame); }

void KontrolaRibe::pauziraj() { arcade::pauziraj(engine(), nullptr, pauzaGame); }

void KontrolaRibe::onApplicationPause(bool paused) {
    // Leaving the application pauses only a run in progress; before the first tap and after the
    // end there is nothing to hold.
    if (paused && pocniIgru && !KrajIgre && !pauzirano()) pauziraj();
}

}  // namespace game
