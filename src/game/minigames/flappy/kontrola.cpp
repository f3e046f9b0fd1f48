/*
 * Runs the flight between posts: the first tap starts the body moving, later taps push it up, and
 * small trigger components report points and crashes to "Kontrola" by message. Each point may move
 * a passed post ahead, so a short list of posts serves an endless course. PoceoIgru separates
 * starting from flapping, Umro stops flaps, and Kraj lets the ending run once. The remaining
 * components tilt a child by its parent's vertical speed and make the camera follow.
 */
#include "game/minigames/flappy/kontrola.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"
#include "game/minigames/arcade/arcade.h"
#include "game/services/gplay_skripta.h"

namespace game {

void Kontrola::describe(engine::Describe<Kontrola>& d) {
    MACA_FIELDS(d, Ptica, MajmunSlika, MajmunCol, Bandere, Bombone, MaxSpeed, Broj, ScoreText, HighScoreText, HUD,
                PauzaMeni, KrajEkran, Objashnjenje, voda, Pozadina, Pozadina2, KlikZvuk, BonusZvuk, GameOverZvuk);
    MACA_OPS(d, PovecajBroj, KrajIgre);
}

// Null when Ptica is unset or has no body, so callers test the result before using it.
engine::Rigidbody2D* Kontrola::telo() const { return Ptica ? Ptica->getComponent<engine::Rigidbody2D>() : nullptr; }

float Kontrola::nasumicnaVisina() {
    // [-0.6, 3): a float draw in [min, max] that never lands on the top value.
    float y = engine().random().range(kNajnize, kNajvise);
    return y >= kNajvise ? kNajnize : y;
}

void Kontrola::start() {
    engine::Engine& e = engine();
    if (auto* w = e.system<engine::PhysicsWorld>()) w->setGravity({0, -20});
    High = arcade::ucitajNajbolji(e, "HighScoreFlappy");
    for (engine::GameObject* b : Bandere) {
        if (!b) continue;
        // Only the height is random; each post keeps its x, and with it the spacing of the course.
        engine::Vec3 p = b->transform().position();
        b->transform().setPosition({p.x, nasumicnaVisina(), 0});
    }
    KontrolaMackeFlags::UsaoUMiniIgricu = true;
    arcade::posaljiAkoPostoji(e, "brojacAchivement", "PovecajFlappy");
    if (Broj) Broj->text = "0";
}

void Kontrola::pauza() { arcade::pauziraj(engine(), HUD, PauzaMeni); }

void Kontrola::update() {
    if (arcade::reklamaPreko()) return;
    engine::Engine& e = engine();
    engine::Input& in = e.input();
    const bool pauzaGore = arcade::prikazan(PauzaMeni);
    if (in.getKeyUp(engine::Key::Back) && !pauzaGore && !arcade::prikazan(KrajEkran)) {
        pauza();
        return;
    }
    if (engine::Rigidbody2D* t = telo()) {
        engine::Vec2 v = t->velocity();
        // Only the climb is capped, so rapid taps cannot build up speed without end; falling is
        // left to gravity.
        if (v.y > MaxSpeed) t->setVelocity({v.x, MaxSpeed});
    }
    if (in.getMouseButtonDown(0)) {
        const std::string n = RaycastFunct(e, e.mainCamera(), in.mousePosition(), 50);
        if (n == "PauzaDugme") {
            if (!pauzaGore && !arcade::prikazan(KrajEkran)) pauza();
        } else if (n != "GameMask") {
            if (!PoceoIgru && !pauzaGore) {
                PoceoIgru = true;
                Pocni();
                KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
                if (KlikZvuk) KlikZvuk->play();
            } else if (!Umro && !pauzaGore && PoceoIgru) {
                NaGore();
                if (KlikZvuk) KlikZvuk->play();
            }
        }
    }
    // The keyboard flaps too on the desktop (A, as on the phone's test builds, and the space bar).
    if ((in.getKeyDown(engine::Key::A) || in.getKeyDown(engine::Key::Space)) && !pauzaGore && !Umro) {
        if (PoceoIgru) {
            NaGore();
            if (KlikZvuk) KlikZvuk->play();
        } else {
            PoceoIgru = true;
            Pocni();
            KontrolaMackeFlags::PoceoDaIgraMiniIgricu = true;
        }
    }
}

void Kontrola::onApplicationPause(bool paused) {
    // This pauses even before the first tap, unless a pause or end screen is already up.
    if (paused && !arcade::prikazan(PauzaMeni) && !arcade::prikazan(KrajEkran)) pauza();
}

void Kontrola::Pocni() {
    if (Objashnjenje) Objashnjenje->setActive(false);
    engine::Rigidbody2D* t = telo();
    if (t) {
        // The body is made dynamic before it gets its speed and first push, since an impulse moves
        // only a dynamic body.
        t->setBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        t->setVelocity({kBrzina, 0});
    }
    if (voda) voda->setActive(true);
    if (t) t->addImpulse({0, kPocetak});
}

void Kontrola::NaGore() {
    engine::Rigidbody2D* t = telo();
    if (!t || !Ptica) return;
    // At or above kPlafon a tap gives no push, which keeps the bird from climbing over the posts.
    if (Ptica->transform().position().y < kPlafon) t->addImpulse({0, kUdarac});
}

void Kontrola::PovecajBroj() {
    ++Predjeni;
    if (BonusZvuk) BonusZvuk->play();
    if (Broj) Broj->text = std::to_string(Predjeni);
    // The first three points move nothing, so posts just passed stay in place for a while. With
    // five posts, point 4 moves post 0, point 8 moves post 4 and point 9 comes round to post 0.
    if (Predjeni > 3 && !Bandere.empty()) {
        const std::size_t i = static_cast<std::size_t>(KojaBandera) % Bandere.size();
        if (engine::GameObject* b = Bandere[i]) {
            const engine::Vec3 p = b->transform().position();
            b->transform().setPosition({p.x + kKrug, nasumicnaVisina(), 0});
        }
        if (i < Bombone.size() && Bombone[i]) Bombone[i]->setActive(true);
        KojaBandera = (KojaBandera + 1) % static_cast<int>(Bandere.size());
    }
}

void Kontrola::KrajIgre() {
    // Impact reports both triggers and collisions, so one crash can send this several times; only
    // the first may save and show the score.
    if (Kraj) return;
    engine::Engine& e = engine();
    if (voda) voda->setActive(false);
    Kraj = true;
    if (GameOverZvuk) GameOverZvuk->play();
    if (MajmunSlika) MajmunSlika->setActive(false);
    Umro = true;
    if (MajmunCol) MajmunCol->setEnabled(false);
    arcade::sacuvajNajbolji(e, "HighScoreFlappy", High, Predjeni);
    arcade::posaljiAkoPostoji(e, "Komunikacija", "SkorZaFlappy", High);
    // The game-services board keeps the best too.
    if (engine::GameObject* gp = e.find("GooglePlay"))
        if (auto* g = gp->getComponent<GPlaySkripta>()) g->PublishScore(kTabla, High);
    if (Broj) Broj->text.clear();
    if (HighScoreText) HighScoreText->text = std::to_string(High);
    if (ScoreText) ScoreText->text = std::to_string(Predjeni);
    if (HUD) HUD->setActive(false);
    if (KrajEkran) KrajEkran->setActive(true);
    // The end screen is up at once, while the bird and both backgrounds keep moving for one more
    // second before they stop.
    invoke("Zaustavi", 1.0, [this] {
        if (engine::Rigidbody2D* t = telo()) t->setVelocity({0, 0});
        if (Pozadina) Pozadina->setSpeed(0);
        if (Pozadina2) Pozadina2->setSpeed(0);
    });
}

// ---- the small parts ----

void CollTrigger::describe(engine::Describe<CollTrigger>& d) { MACA_FIELDS(d, moze, Dete); }

void CollTrigger::onTriggerEnter(engine::Collider&) {
    if (!moze) return;
    // Locked for 1.5 seconds, so a second contact in passing the same post does not score twice.
    moze = false;
    engine().send("Kontrola", "PovecajBroj");
    if (Dete) Dete->setActive(false);
    invoke("Moze", 1.5, [this] { moze = true; });
}

void Impact::describe(engine::Describe<Impact>&) {}
void Impact::onTriggerEnter(engine::Collider&) { engine().send("Kontrola", "KrajIgre"); }
void Impact::onCollisionEnter(const engine::Collision&) { engine().send("Kontrola", "KrajIgre"); }

void KriviSe::describe(engine::Describe<KriviSe>&) {}

void KriviSe::fixedUpdate() {
    engine::Transform* p = transform().parent();
    auto* t = p ? p->gameObject().getComponent<engine::Rigidbody2D>() : nullptr;
    if (!t) return;
    // Three degrees for each unit of vertical speed: rising at 10 tilts 30 degrees up, and from 15
    // on the tilt stays at 45, likewise downwards.
    const float a = std::clamp(t->velocity().y * 3.0f, -45.0f, 45.0f);
    transform().setLocalEulerAngles({0, 0, a});
}

void kameraPomeraj::describe(engine::Describe<kameraPomeraj>& d) { MACA_FIELDS(d, igrac) }

void kameraPomeraj::start() { pom = &gameObject(); }

void kameraPomeraj::fixedUpdate() {
    if (!igrac || !pom) return;
    const engine::Vec3 c = pom->transform().position();
    const float cilj = igrac->transform().position().x + 1.5f;
    // Each fixed step closes a fifth of the gap to a point 1.5 ahead of the player, so a gap of 1
    // shrinks to 0.8, then 0.64. Height and depth stay as they are, so flaps do not shake the
    // view.
    pom->transform().setPosition({c.x + (cilj - c.x) * 0.2f, c.y, c.z});
}

}  // namespace game
