// The sponge and the shower in the hand: following the finger, leaning, going back to their
// places, and the foam and bubbles the sponge leaves.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/bathroom/kupatilo.h"
#include "game/frame/sound_service.h"

namespace game {

namespace {
constexpr float kDubinaPrsta = 7.823821f;  // how far in front of the camera the finger holds things
constexpr float kKorak = 0.05f;            // units a frame on the way back; share of a turn a frame
constexpr int kZvukMehurica = 11;

float ugaoKa(float od, float ka, float t) {
    float d = std::fmod(ka - od, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return od + d * t;
}

engine::Vec3 okreniKa(engine::Vec3 od, engine::Vec3 ka, float t) {
    return {ugaoKa(od.x, ka.x, t), ugaoKa(od.y, ka.y, t), ugaoKa(od.z, ka.z, t)};
}

engine::Vec3 priblizi(engine::Vec3 od, engine::Vec3 ka, float najvise) {
    const engine::Vec3 d = ka - od;
    const float l = d.length();
    if (l <= najvise || l == 0) return ka;
    return od + d * (najvise / l);
}

// Foam blobs vary their size in a steady rhythm, a different one on each half of her.
float velicinaPene(int brojac, bool desno) {
    if (desno) return brojac % 5 == 0 ? 0.2f : brojac % 7 == 0 ? 0.3f : 0.4f;
    return brojac % 4 == 0 ? 0.2f : brojac % 6 == 0 ? 0.3f : 0.4f;
}
}  // namespace

engine::Vec3 Kupatilo::prstUSvetu() const {
    const engine::Vec2 p = engine().input().mousePosition();
    return kamera_ ? kamera_->screenToWorldPoint({p.x, p.y, kDubinaPrsta}) : engine::Vec3{p.x, p.y, 0};
}

void Kupatilo::vratiNaMesto(engine::GameObject& o, const Poza& p) {
    engine::Transform& t = o.transform();
    const engine::Vec3 sad = t.position();
    if (!(sad == p.polozaj)) t.setPosition(priblizi(sad, p.polozaj, kKorak));
    const engine::Vec3 r = t.localEulerAngles();
    if (r == p.rotacija) return;
    // A share of the way each frame never quite arrives: the last hundredth of a degree snaps.
    const engine::Vec3 nova = okreniKa(r, p.rotacija, kKorak);
    const engine::Vec3 ostatak = okreniKa(nova, p.rotacija, 1) - nova;
    t.setLocalEulerAngles(ostatak.length() < 0.01f ? p.rotacija : nova);
}

void Kupatilo::vodiTus(engine::Vec3 prst) {
    engine::Transform& t = Tus->transform();
    t.setPosition({prst.x, prst.y, t.position().z});
    t.setLocalEulerAngles(okreniKa(t.localEulerAngles(), prst.x > 0 ? tusDesno : tusLevo, kKorak));
    if (std::fabs(t.position().x) < tusPolaSirine) pozaKupanja();
}

void Kupatilo::vodiSundjer(engine::Vec3 prst) {
    engine::Transform& t = Sundjer->transform();
    t.setPosition({prst.x, prst.y, t.position().z});
    ++brojacPena;
    const bool desno = prst.x > 0;
    const engine::Vec3 nagib = desno ? sundjerDesno : sundjerLevo;
    t.setLocalEulerAngles(okreniKa(t.localEulerAngles(), nagib, kKorak));

    const engine::Vec3 s = t.position();
    const bool uSirini = std::fabs(s.x) < penaPolaSirine;
    const bool uVisini = desno ? (penaDnoDesno < s.y && s.y < penaVrh) : (penaDnoLevo <= s.y && s.y < penaVrh);
    if (!uSirini || !uVisini) return;

    napraviPenu(s, nagib, velicinaPene(brojacPena, desno));
    // Only the right hand's scrubbing clears the air round her.
    if (desno) posaljiMuvama("SmanjiStroku");
    if (brojacPena % 40 == 0) {
        if (ctrlZvuka) ctrlZvuka->PustiZvuk(kZvukMehurica);
        napraviMehurice(prst);
    }
    pozaKupanja();
}

void Kupatilo::napraviPenu(engine::Vec3 gde, engine::Vec3 rotacija, float velicina) {
    if (!pena || !celaMacka) return;
    const engine::Vec3 ps = celaMacka->transform().lossyScale();
    auto deo = [](float v, float s) { return s != 0 ? v / s : v; };
    if (penaRazmak > 0) {
        if (engine::GameObject* stara = pene_.najbliza(gde.xy(), penaRazmak)) {
            engine::Transform& t = stara->transform();
            const float v = std::max(t.lossyScale().x, velicina);
            t.setLocalScale({deo(v, ps.x), deo(v, ps.y), deo(v, ps.z)});
            return;
        }
    }
    engine::GameObject* b = engine().instantiate(*pena, celaMacka);
    if (!b) return;
    engine::Transform& t = b->transform();
    t.setPosition(gde);
    t.setLocalEulerAngles(rotacija - celaMacka->transform().eulerAngles());
    t.setLocalScale({deo(velicina, ps.x), deo(velicina, ps.y), deo(velicina, ps.z)});
    if (!penaSlike.empty()) {
        if (auto* r = b->getComponent<engine::SpriteRenderer>()) {
            r->sprite = penaSlike[static_cast<std::size_t>(brojacPena) % penaSlike.size()];
            r->flipX = (brojacPena / 3) % 2 == 1;
        }
    }
    b->setActive(true);
    pene_.dodaj(b);
}

void Kupatilo::napraviMehurice(engine::Vec3 prst) {
    if (!mehurici) return;
    engine::GameObject* m = engine().instantiate(*mehurici, &gameObject());
    if (!m) return;
    m->transform().setPosition({prst.x, prst.y, -2});
    m->transform().setLocalEulerAngles({});
    m->setActive(true);
}

}  // namespace game
