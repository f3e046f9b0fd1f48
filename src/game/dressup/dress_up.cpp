#include "game/dressup/dress_up.h"

#include <limits>

#include "engine/core/animation.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/frame/kodovi.h"

namespace game {

using F = KontrolaMackeFlags;

void dressUp::describe(engine::Describe<dressUp>& d) {
    MACA_FIELDS(d, ctrlZvuka, Efekti, Linije, Tacke, SkriptaMacka, Naocare, Odelo, HudCamera, iskre);
    MACA_OPS(d, PromeniNaocare, PromeniOdelo);
}

// The needs model stops the style need falling while the room is shown, and raises it once
// something has been changed during this visit.
void dressUp::onEnable() {
    F::DaLiJeUDressUPSoba = true;
    F::DaLiJePromenioJednuKombinaciju = false;
}

void dressUp::onDisable() { F::DaLiJeUDressUPSoba = false; }

void dressUp::start() {
    if (engine::Store* s = engine().store()) BrojTrenutneNaocare = s->getInt("naocare", 0);
}

void dressUp::update() {
    engine::Engine& e = engine();
    if (e.input().getMouseButtonDown(0)) {
        rez = press_.pressed(e, HudCamera, 30);
        if (rez.find("Duggme") != std::string::npos) {
            zvuk(zvuk::DugmeOdece);
            if (engine::GameObject* b = e.find(rez))
                if (auto* a = b->getComponent<engine::Animation>()) a->play("click_Button", 2.0f);
        }
    }
    if (e.input().getMouseButtonUp(0) && rez.find("Duggme") != std::string::npos) {
        const std::string pusteno = press_.released(e, HudCamera, 30);
        if (pusteno == "NaocareDuggme") {
            zvuk(zvuk::Klik);
            PromeniNaocare();
        } else if (pusteno == "SkinDuggme") {
            zvuk(zvuk::Klik);
            PromeniOdelo();
        }
    }
}

// After the frame's updates and animation, so a string stays tied to a swinging ornament.
void dressUp::lateUpdate() {
    for (std::size_t i = 0; i < Linije.size() && i < Tacke.size(); ++i) {
        engine::LineRenderer* l = Linije[i];
        if (!l || !Tacke[i] || l->positions.empty()) continue;
        const engine::Vec3 p = Tacke[i]->transform().position();
        l->positions[0] = l->useWorldSpace ? p : l->transform().inverseTransformPoint(p);
    }
}

void dressUp::PromeniNaocare() {
    pokaziIskre(0);
    const int n = static_cast<int>(Naocare.size());
    if (BrojTrenutneNaocare < -1) BrojTrenutneNaocare = -1;
    if (BrojTrenutneNaocare >= n) BrojTrenutneNaocare = n - 1;  // a damaged count wraps, not overflows
    ++BrojTrenutneNaocare;
    if (BrojTrenutneNaocare >= n) {
        BrojTrenutneNaocare = -1;
        if (n > 0 && Naocare[n - 1]) Naocare[n - 1]->setActive(false);
    }
    for (int i = 0; i < n; ++i)
        if (Naocare[i]) Naocare[i]->setActive(i == BrojTrenutneNaocare);
    if (engine::Store* s = engine().store()) s->setInt("naocare", BrojTrenutneNaocare);
    posleIzmene();
}

void dressUp::PromeniOdelo() {
    pokaziIskre(1);
    engine::Store* s = engine().store();
    const int bilo = s ? s->getInt("odelo", 0) : BrojTrenutnoOdelo;
    BrojTrenutnoOdelo = bilo == kPoslednjeOdelo || bilo == std::numeric_limits<int>::max() ? 0 : bilo + 1;
    if (Odelo) {
        // An outfit without a picture leaves her body bare rather than keeping the old one.
        const std::string slika = slikaOdela(BrojTrenutnoOdelo);
        Odelo->sprite = engine().resources().exists(slika) ? slika : std::string();
    }
    if (s) s->setInt("odelo", BrojTrenutnoOdelo);
    posleIzmene();
}

void dressUp::posleIzmene() {
    F::DaLiJePromenioJednuKombinaciju = true;
    if (SkriptaMacka) engine().send(SkriptaMacka->name(), "PremiumAnimacije", 18);
}

// A sparkle effect is shown; one that throws particles throws a fresh burst each time, since
// it is already on after the first change.
void dressUp::pokaziIskre(int efekat) {
    if (efekat < 0 || efekat >= static_cast<int>(Efekti.size()) || !Efekti[efekat]) return;
    engine::GameObject* e = Efekti[efekat];
    e->setActive(true);
    if (auto* ps = e->getComponent<engine::ParticleSystem>()) ps->emit(iskre);
}

void dressUp::zvuk(int i) {
    if (ctrlZvuka) ctrlZvuka->PustiZvuk(i);
}

}  // namespace game
