/*
 * Gives the platforms, bones, clouds and sky of the climb their own behaviour. Most of it hangs on
 * the camera's height: pictures that leave the view below it either switch their pooled object off
 * or ask their parent, through the `IdiGore` message, to move up and be met again. Bones wait for
 * the player's message, then vanish at once or fly to her over several frames. `Pudla::Mrtav`,
 * which is set in a pause as well as after a death, holds back the recycling of platforms and
 * clouds.
 */
#include "game/minigames/jump/platforme.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animation_animator.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "game/minigames/jump/holderi.h"
#include "game/minigames/jump/pudla.h"

namespace game {

namespace {

float kameraY(engine::Engine& e) {
    const engine::Camera* c = e.mainCamera();
    return c ? c->transform().position().y : 0.0f;
}

}  // namespace

void PrekidacPlatforma::describe(engine::Describe<PrekidacPlatforma>& d) {
    d.field("Pozicije", &PrekidacPlatforma::Pozicije);
    d.field("Kontra", &PrekidacPlatforma::Kontra);
    d.op("PromeniStanje", &PrekidacPlatforma::PromeniStanje);
}

// Moves at most 0.2 local units a frame, and the last step is whatever remains. With the default
// positions, going from -1.8 to 0 takes about 9 frames. `Kontra` mirrors the state, so state 0
// heads for the third position while state 1 stays in the middle for both kinds.
void PrekidacPlatforma::update() {
    if (Pozicije.size() < 3) return;
    int s = std::clamp(HolderPrekidaciPlatforme::StanjePrekidaci, 0, 2);
    if (Kontra) s = 2 - s;
    engine::Vec3 p = transform().localPosition();
    const float cilj = Pozicije[static_cast<std::size_t>(s)];
    const float korak = std::clamp(cilj - p.x, -0.2f, 0.2f);
    if (korak == 0) return;
    p.x += korak;
    transform().setLocalPosition(p);
}

void PrekidacPlatforma::PromeniStanje() {
    if (engine::GameObject* holder = gameObject().parent()) holder->sendMessage("PromeniStanje");
}

// A picture also goes invisible by leaving the view at the side or top, so the camera must be
// above it before the pooled grandparent is switched off. Without the `Mrtav` test a pause could
// take platforms away.
void ObicnaSprite::onBecameInvisible() {
    if (Pudla::Mrtav) return;
    if (kameraY(engine()) <= transform().position().y) return;
    engine::GameObject* p = gameObject().parent();
    engine::GameObject* pooled = p ? p->parent() : nullptr;
    if (pooled) pooled->setActive(false);
}

// Unlike `ObicnaSprite` there is no height test: leaving the view in any direction switches the
// object off while the run is live.
void Platt::onBecameInvisible() {
    if (Pudla::Mrtav) return;
    gameObject().setActive(false);
}

void OblakSprite::onBecameInvisible() {
    if (Pudla::Mrtav) return;
    if (kameraY(engine()) <= transform().position().y) return;
    if (engine::GameObject* p = gameObject().parent()) p->sendMessage("IdiGore");
}

void PozadinskiDelovi::onBecameInvisible() {
    if (transform().position().y >= kameraY(engine())) return;
    if (engine::GameObject* p = gameObject().parent()) p->sendMessage("IdiGore");
}

void Oblak::describe(engine::Describe<Oblak>& d) {
    d.field("Pomak", &Oblak::Pomak);
    d.op("IdiGore", &Oblak::IdiGore);
}

void Oblak::IdiGore() {
    engine::Vec3 p = transform().localPosition();
    p.y += Pomak;
    transform().setLocalPosition(p);
}

// ---- bones ---------------------------------------------------------------------------------------

void Koska::describe(engine::Describe<Koska>& d) {
    d.op("PokupioTe", &Koska::PokupioTe);
    d.op("PokupioTeBezMagnet", &Koska::PokupioTeBezMagnet);
}

// Bones are reused, so a flight cut short by switching the bone off must not go on when it is
// shown again.
void Koska::onEnable() {
    PokupioTeBre = false;
    BezierTime = 0;
}

void Koska::uzeta() {
    PokupioTeBre = false;
    if (engine::GameObject* p = gameObject().parent()) {
        // The holder may be a group of the climb; the bone holder proper sits above it.
        for (engine::GameObject* o = p; o; o = o->parent())
            if (o->getComponent<SveKoske>()) {
                // The nearest holder hears of the bone once; holders further up are not told.
                o->sendMessage("PovecajBrojKoski");
                break;
            }
    }
    gameObject().setActive(false);
}

void Koska::PokupioTeBezMagnet() { uzeta(); }

void Koska::PokupioTe(engine::GameObject* kuche) {
    // Its first swing takes it out of the field and back in: a bone on its way keeps its curve
    // rather than start over each time, which could keep it from ever arriving.
    if (!kuche || PokupioTeBre) return;
    Kuche = kuche;
    const engine::Vec3 me = transform().position();
    const engine::Vec3 k = kuche->transform().position();
    StartX = me.x;
    StartY = me.y;
    EndX = k.x;
    EndY = k.y;
    BezierTime = 0;
    PokupioTeBre = true;
}

void Koska::update() {
    if (!PokupioTeBre || !Kuche) return;
    // `BezierTime` runs from 0 to 1, so a flight lasts at most about 0.77 s (1 / 1.3), or 0.27 s
    // (1 / 3.7) while she flies upward fast herself.
    BezierTime += engine().time().deltaTime * (Pudla::ZmajKoske ? 3.7f : 1.3f);
    const engine::Vec3 k = Kuche->transform().position();
    // The curve ends on her: a frame that steps past its end has brought the bone to her, where
    // starting the curve again would let a fast bone miss her time after time.
    if (BezierTime >= 1) {
        transform().setPosition({k.x, k.y, 0});
        uzeta();
        return;
    }
    EndX = k.x;
    EndY = k.y;
    // The control point lies behind the start, on the side away from her, which makes the swing.
    // With a start of 0 and her at 4 it is -2: at t = 0.25 the bone is at -0.5, at t = 0.5 back at
    // 0, and at t = 1 on her. The end is refreshed each frame while the start stays fixed.
    ControllX = StartX + (StartX - EndX) * 0.5f;
    ControllY = StartY + (StartY - EndY) * 0.5f;
    const float t = BezierTime, u = 1 - t;
    CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
    CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
    transform().setPosition({CurveX, CurveY, 0});
    if (std::fabs(CurveX - k.x) < 0.15f && std::fabs(CurveY - k.y) < 0.15f) uzeta();
}

void SveKoske::describe(engine::Describe<SveKoske>& d) { d.op("PovecajBrojKoski", &SveKoske::PovecajBrojKoski); }

void GrupaKoski::describe(engine::Describe<GrupaKoski>& d) {
    d.field("Pomak", &GrupaKoski::Pomak);
    d.op("IdiGore", &GrupaKoski::IdiGore);
}

void GrupaKoski::lateUpdate() {
    // Its pieces sit within 2 units of the group's point; 6 units under the camera's centre
    // they are all out of sight.
    if (transform().position().y + 2 < kameraY(engine()) - 6) IdiGore();
}

void GrupaKoski::IdiGore() {
    engine::Vec3 p = transform().localPosition();
    p.y += Pomak;
    transform().setLocalPosition(p);
    // Each child goes off and then on, so taken bones return and those still showing pass through
    // `onEnable` as well.
    for (const auto& c : gameObject().children()) {
        c->setActive(false);
        c->setActive(true);
    }
}

// ---- the sky ---------------------------------------------------------------------------------------

void NeboJump::describe(engine::Describe<NeboJump>& d) {
    d.field("Visine", &NeboJump::Visine);
    d.field("Boje", &NeboJump::Boje);
    d.field("Zvezde", &NeboJump::Zvezde);
    d.field("Oblaci", &NeboJump::Oblaci);
    d.field("ZvezdeOd", &NeboJump::ZvezdeOd);
    d.field("ZvezdeDo", &NeboJump::ZvezdeDo);
}

// Expects `Visine` in ascending order and uses as many entries as both lists have. Heights outside
// the range take the first or last colour. Between 0 and 100, a height of 25 gives t = 0.25, so a
// red going from 1 to 0.6 comes out as 0.9.
engine::Color NeboJump::boja(float y) const {
    const std::size_t n = std::min(Visine.size(), Boje.size());
    if (n == 0) return {0.75f, 0.9f, 0.97f, 1};
    if (y <= Visine[0]) return Boje[0];
    for (std::size_t i = 1; i < n; ++i) {
        if (y > Visine[i]) continue;
        const float t = (y - Visine[i - 1]) / std::max(1e-3f, Visine[i] - Visine[i - 1]);
        const engine::Color& a = Boje[i - 1];
        const engine::Color& b = Boje[i];
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    }
    return Boje[n - 1];
}

// `poslednja_` starts far below any real height, so this call passes the threshold and the sky has
// its colour from the outset.
void NeboJump::start() { lateUpdate(); }

void NeboJump::providnost(engine::GameObject* o, float a) {
    if (!o) return;
    std::vector<engine::SpriteRenderer*> sprites;
    o->getComponentsInChildren(sprites, true);
    for (auto* s : sprites) s->color.a = a;
}

void NeboJump::lateUpdate() {
    const float y = transform().position().y;
    // Stars cost nothing by day: off until the sky darkens, then two tiles scrolling at half
    // the climb's speed, one above the other, always covering the view.
    if (Zvezde && Zvezde->activeSelf()) {
        // The offset wraps every 20 units of climb. At y = 30 half the height is 15, the remainder
        // 5, and the two tiles sit at -5 and 5.
        const float pomak = -std::fmod(y * 0.5f, 10.0f);
        int k = 0;
        for (const auto& c : Zvezde->children()) {
            engine::Vec3 p = c->transform().localPosition();
            p.y = pomak + 10.0f * static_cast<float>(k++);
            c->transform().setLocalPosition(p);
        }
    }
    if (std::fabs(y - poslednja_) < 0.25f) return;  // the colours change slowly
    poslednja_ = y;
    if (auto* cam = gameObject().getComponent<engine::Camera>()) cam->backgroundColor = boja(y);
    // With the defaults, y = 525 gives t = 0.5: stars at half strength and clouds at 0.65. From
    // 700 up the clouds stay at 0.3 rather than vanish.
    const float t = std::clamp((y - ZvezdeOd) / std::max(1.0f, ZvezdeDo - ZvezdeOd), 0.0f, 1.0f);
    if (Zvezde) {
        Zvezde->setActive(t > 0.01f);
        providnost(Zvezde, t);
    }
    providnost(Oblaci, 1 - 0.7f * t);
}

void PonoviAnimaciju::describe(engine::Describe<PonoviAnimaciju>& d) { d.field("Stanje", &PonoviAnimaciju::Stanje); }

void PonoviAnimaciju::onEnable() {
    if (auto* a = gameObject().getComponent<engine::Animator>()) {
        // A trigger left unused from the object's last time in play could otherwise fire as soon
        // as the resting state starts.
        for (const char* t : {"Pukni", "Skocio"}) a->resetTrigger(t);
        if (!Stanje.empty()) a->play(Stanje);
    }
}

}  // namespace game
