#pragma once
// A player for the jump game that sees only what is on screen, the positions of named objects,
// and steers only with the arrow keys. It aims for the highest platform it can still reach,
// keeps out from under monsters on the way up, and at every take-off notes how far the next
// real platform above is, so a fall can be told apart: its own miss, or a climb that left no
// platform within a jump.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "harness/test_game.h"

namespace jump_bot {

struct Stvar {
    engine::Vec2 p;
    enum Vrsta { Platforma, Lazna, Opruga, Monster, Dobro } vrsta;
    uint64_t id = 0;
    engine::Vec2 v{};  // how it moved since the last frame, per second
};

inline bool imePlatforme(const std::string& n) {
    static const char* imena[] = {"PlatformaDete",           "PlatformaDeteLevo",    "PlatformaDeteGore",
                                  "PlatformaDetePomeranje2", "PlatformaPrekidac",    "PlatformaDetePomeranje",
                                  "PlatformaPojavljivanje",  "PlatformaDeteNestaje", "PlatformaKadSkocis"};
    for (const char* i : imena)
        if (n == i) return true;
    return false;
}

// Everything the bot can see: active objects by name, anywhere in the scene.
inline void pogledaj(const engine::GameObject& o, std::vector<Stvar>& out) {
    if (!o.activeSelf()) return;
    const std::string& n = o.name();
    const engine::Vec3 p = o.transform().position();
    const uint64_t id = o.id();
    if (imePlatforme(n)) out.push_back({{p.x, p.y}, Stvar::Platforma, id});
    else if (n == "PlatformaLazna") out.push_back({{p.x, p.y}, Stvar::Lazna, id});
    else if (n == "Feder" || n == "Odskocna") out.push_back({{p.x, p.y}, Stvar::Opruga, id});
    else if (n == "Monster") out.push_back({{p.x, p.y}, Stvar::Monster, id});
    else if (n == "Raketa" || n == "Elisa" || n == "Stit" || n == "DupliPoeni" || n == "Magnet")
        out.push_back({{p.x, p.y}, Stvar::Dobro, id});
    for (const auto& c : o.children()) pogledaj(*c, out);
}

class Bot {
public:
    static constexpr float kG = 20, kSkok = 13.7f, kBrzina = 3.0f;

    explicit Bot(harness::TestGame& g) : g_(g) {}

    // One frame of play: look, decide, hold or let go of the keys, step.
    void frame() {
        engine::GameObject* cat = g_.find("kobeGlavni");
        if (!cat) return;
        const engine::Vec3 c = cat->transform().position();
        // Physics steps at 50 a second, frames at 60: a frame without a step shows no motion,
        // and then the fall speeds up as it would have.
        if (imaPrethodnu_) {
            if (c.y != prethodnaY_) vy_ = (c.y - prethodnaY_) / 0.02f;
        }
        imaPrethodnu_ = true;

        stvari_.clear();
        for (const auto& r : g_.engine().roots()) pogledaj(*r, stvari_);
        // Moving platforms: how far each moved since the last frame (a jump to a new place, when
        // a holder lays it again, is not motion).
        std::unordered_map<uint64_t, engine::Vec2> sada;
        for (Stvar& s : stvari_) {
            sada[s.id] = s.p;
            auto it = bilo_.find(s.id);
            if (it != bilo_.end()) {
                const engine::Vec2 d{s.p.x - it->second.x, s.p.y - it->second.y};
                if (std::fabs(d.x) < 0.5f && std::fabs(d.y) < 0.5f) s.v = {d.x * 60, d.y * 60};
            }
        }
        bilo_.swap(sada);
        if (granica_ == 0) {
            if (const engine::Camera* cam = g_.engine().mainCamera()) granica_ = -cam->screenToWorldPoint({0, 0, 0}).x;
        }

        // A take-off: falling one frame, rising fast the next.
        if (prethodnaVy_ < 0 && vy_ > 5) poleteo({c.x, c.y}, vy_);
        prethodnaVy_ = vy_;
        prethodnaY_ = c.y;

        float cilj = izaberi({c.x, c.y});
        // On the way up a monster overhead is the one danger: get out from under it first.
        if (vy_ > 0) {
            const float apex = c.y + vy_ * vy_ / (2 * kG);
            for (const Stvar& s : stvari_) {
                if (s.vrsta != Stvar::Monster || s.p.y < c.y - 0.3f || s.p.y > apex + 0.9f) continue;
                const float dx = wrapDx(c.x, s.p.x);
                if (std::fabs(dx) < 1.25f) cilj = c.x - (dx >= 0 ? 1.5f : -1.5f);
            }
        }
        drzi(cilj, c.x);
        if (trag_) {
            char b[200];
            std::snprintf(b, sizeof b, "f%lld cat (%.2f,%.2f) vy %.1f target x %.2f (plat y %.2f) L%d R%d\n",
                          static_cast<long long>(g_.engine().time().frameCount), c.x, c.y, vy_, cilj, ciljY_, levo_,
                          desno_);
            tragovi_.push_back(b);
            if (std::getenv("MACA_JUMP_ALL"))
                for (const Stvar& s : stvari_)
                    if (std::fabs(s.p.y - c.y) < 5) {
                        std::snprintf(b, sizeof b, "    %d (%.2f, %.2f)\n", static_cast<int>(s.vrsta), s.p.x, s.p.y);
                        tragovi_.push_back(b);
                    }
            if (tragovi_.size() > 150) tragovi_.erase(tragovi_.begin());
        }
        g_.frames(1);
    }

    // Height gaps met at take-offs: the largest one, and whether the last take-off had none.
    float najveciRazmak() const { return najveci_; }
    bool poslednjiBezDosega() const { return bezDosega_; }
    int poleteanja() const { return poleteanja_; }
    // What it saw last, for a report on a fall.
    std::string opis() const {
        std::string out;
        char b[160];
        engine::GameObject* cat = g_.find("kobeGlavni");
        const engine::Vec3 c = cat ? cat->transform().position() : engine::Vec3{};
        std::snprintf(b, sizeof b, "cat (%.2f, %.2f) vy %.1f last take-off y %.2f\n", c.x, c.y, vy_, zadnjiPolet_);
        out += b;
        for (const Stvar& s : stvari_)
            if (std::fabs(s.p.y - c.y) < 6) {
                std::snprintf(b, sizeof b, "  %d at (%.2f, %.2f)\n", static_cast<int>(s.vrsta), s.p.x, s.p.y);
                out += b;
            }
        return out;
    }

private:
    float wrapDx(float from, float to) const {
        float dx = to - from;
        const float w = 2 * granica_;
        if (w > 0) {
            if (dx > granica_) dx -= w;
            else if (dx < -granica_) dx += w;
        }
        return dx;
    }

    void poleteo(engine::Vec2 c, float vy) {
        ++poleteanja_;
        zadnjiPolet_ = c.y;
        const float visina = vy * vy / (2 * kG);
        float razmak = 1e9f;
        for (const Stvar& s : stvari_)
            if (s.vrsta == Stvar::Platforma && s.p.y > c.y - 0.2f) razmak = std::min(razmak, s.p.y - (c.y - 0.55f));
        if (razmak > 1e8f) razmak = 0;  // nothing above at all counts below
        // A spring or trampoline where she stands makes a higher jump possible.
        float doseg = visina;
        for (const Stvar& s : stvari_)
            if (s.vrsta == Stvar::Opruga && std::fabs(s.p.x - c.x) < 0.9f && std::fabs(s.p.y - c.y) < 1.2f)
                doseg = std::max(doseg, 21.0f * 21.0f / (2 * kG));
        najveci_ = std::max(najveci_, razmak > doseg ? razmak : std::min(razmak, visina));
        // She lands on a platform she has risen clear of, her centre 0.85 above it; she takes off
        // 0.6 to 0.85 above her own: an ordinary jump reaches about 4.4 units higher.
        bezDosega_ = razmak > doseg - 0.3f;
        bool imaIznad = false;
        for (const Stvar& s : stvari_)
            if (s.vrsta == Stvar::Platforma && s.p.y > c.y) imaIznad = true;
        if (!imaIznad) bezDosega_ = true;
    }

    // Where to be: the x of the best landing within reach, or of a pickup worth taking.
    float izaberi(engine::Vec2 c) {
        const float apex = c.y + (vy_ > 0 ? vy_ * vy_ / (2 * kG) : 0);
        float najbolji = -1e9f, x = c.x;
        for (const Stvar& s : stvari_) {
            if (s.vrsta != Stvar::Platforma && s.vrsta != Stvar::Opruga) continue;
            const float top = s.p.y + 0.55f;  // where her centre is when she stands on it
            // She must rise clear of a platform's area to come down on it: one she only gets into
            // at the top of her jump lets her fall through.
            if (s.p.y + 0.95f > apex) continue;
            if (vy_ <= 0 && top > c.y) continue;
            // time until she comes down to that height
            const float pad = c.y - top;
            const float disk = vy_ * vy_ + 2 * kG * pad;
            if (disk < 0) continue;
            const float t = (vy_ + std::sqrt(disk)) / kG;
            // where a sliding platform will be by then (it turns at the ends of its run)
            const float px = s.p.x + s.v.x * std::min(t, 0.6f);
            const float dx = wrapDx(c.x, px);
            if (std::fabs(dx) > kBrzina * t + 0.3f) continue;
            float vrednost = top + (s.vrsta == Stvar::Opruga ? 3.0f : 0.0f) - 0.15f * std::fabs(dx);
            if (opasno(c, s.p.x, apex) || opasno(c, c.x + dx * 0.5f, apex)) vrednost -= 50;
            if (std::getenv("MACA_JUMP_ALL"))
                std::printf("   cand (%.2f,%.2f) v %.2f t %.2f dx %.2f\n", s.p.x, s.p.y, vrednost, t, dx);
            if (vrednost > najbolji) {
                najbolji = vrednost;
                x = c.x + dx;
                ciljY_ = s.p.y;
            }
        }
        return x;
    }

    // A monster between her and the top of her jump, in the column she would rise through.
    bool opasno(engine::Vec2 c, float x, float apex) const {
        if (vy_ <= 0) return false;
        for (const Stvar& s : stvari_)
            if (s.vrsta == Stvar::Monster && s.p.y > c.y - 0.2f && s.p.y < apex + 0.5f &&
                std::fabs(wrapDx(x, s.p.x)) < 1.0f)
                return true;
        return false;
    }

    void drzi(float cilj, float x) {
        const float dx = cilj - x;
        const bool levo = dx<-0.12f, desno = dx> 0.12f;
        engine::Input& in = g_.engine().input();
        if (levo != levo_) {
            if (levo) in.keyDown(engine::Key::Left);
            else in.keyUp(engine::Key::Left);
            levo_ = levo;
        }
        if (desno != desno_) {
            if (desno) in.keyDown(engine::Key::Right);
            else in.keyUp(engine::Key::Right);
            desno_ = desno;
        }
    }

    harness::TestGame& g_;
    std::vector<Stvar> stvari_;
    std::unordered_map<uint64_t, engine::Vec2> bilo_;
    float granica_ = 0;
    float prethodnaY_ = 0, vy_ = 0, prethodnaVy_ = 0;
    bool imaPrethodnu_ = false;
    bool levo_ = false, desno_ = false;
    float najveci_ = 0;
    bool bezDosega_ = false;
    int poleteanja_ = 0;
    float zadnjiPolet_ = 0;
    float ciljY_ = 0;

public:
    bool trag_ = false;
    std::vector<std::string> tragovi_;
};

}  // namespace jump_bot
