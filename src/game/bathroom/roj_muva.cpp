#include "game/bathroom/roj_muva.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace game {

namespace {
constexpr float kDolazak = 0.3f;   // seconds a new fly takes to show fully
constexpr float kOdlazak = 0.5f;   // and an old one to fade out
constexpr float kZujanje = 0.05f;  // the little zigzag of its flight, world units
}  // namespace

void RojMuva::describe(engine::Describe<RojMuva>& d) {
    MACA_FIELDS(d, brzina, zivot, krug, slike, slojIspred, slojIza);
}

void RojMuva::onEnable() {
    muve_.assign(slike.size(), Muva{});
    visak_ = 0;
    for (auto* s : slike)
        if (s) s->gameObject().setActive(false);
}

int RojMuva::brojMuva() const {
    return static_cast<int>(std::count_if(muve_.begin(), muve_.end(), [](const Muva& m) { return m.leti; }));
}

void RojMuva::pusti(Muva& m) {
    m.leti = true;
    m.starost = 0;
    m.ugao = slucajno(0, 2 * engine::kPi);
    m.brzinaUgla = slucajno(1.8f, 3.4f) * (slucajno(0, 1) < 0.5f ? -1.0f : 1.0f);
    m.poluSirina = krug.x * slucajno(0.55f, 1.0f);
    m.visina = krug.y * slucajno(-0.8f, 0.9f);
    m.nagib = slucajno(0.15f, 0.45f);
    m.zuj = slucajno(0, 2 * engine::kPi);
}

void RojMuva::update() {
    const float dt = engine().time().deltaTime;
    if (muve_.size() != slike.size()) muve_.resize(slike.size());
    if (brzina > 0 && zivot > 0) {
        visak_ += brzina * dt;
        for (auto& m : muve_) {
            if (visak_ < 1) break;
            if (m.leti) continue;
            pusti(m);
            visak_ -= 1;
        }
        visak_ = std::min(visak_, 1.0f);  // a full swarm does not save up flies for later
    }
    for (std::size_t i = 0; i < muve_.size(); ++i) {
        Muva& m = muve_[i];
        if (!m.leti) continue;
        m.starost += dt;
        m.ugao += m.brzinaUgla * dt;
        m.zuj += 23.0f * dt;
        if (m.starost >= zivot) m.leti = false;
        postavi(i, m);
    }
}

void RojMuva::postavi(std::size_t i, const Muva& m) {
    engine::SpriteRenderer* s = slike[i];
    if (!s) return;
    engine::GameObject& o = s->gameObject();
    if (!m.leti) {
        o.setActive(false);
        return;
    }
    const engine::Vec3 c = transform().position();
    const float x = m.poluSirina * std::cos(m.ugao) + kZujanje * std::sin(m.zuj * 1.3f);
    const float y = m.visina + m.nagib * std::sin(m.ugao) + kZujanje * std::cos(m.zuj);
    o.transform().setPosition({c.x + x, c.y + y, c.z});
    // The lower half of a round passes in front of her, the upper half behind.
    const std::string& sloj = std::sin(m.ugao) < 0 ? slojIspred : slojIza;
    if (s->sortingLayer != sloj) s->sortingLayer = sloj;
    s->color.a = std::clamp(std::min(m.starost / kDolazak, (zivot - m.starost) / kOdlazak), 0.0f, 1.0f);
    if (!o.activeSelf()) o.setActive(true);
}

}  // namespace game
