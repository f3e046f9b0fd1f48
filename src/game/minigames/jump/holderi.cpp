/*
 * Object pools of the jump game, with the rules for what lands on top of a fresh platform. A
 * request reaches NamestiNaPoziciji directly or as text; uzmi picks a child, which is switched
 * off, moved and switched on again. A child's active flag is the pool's whole record of what is
 * free, so nothing has to be handed back. An ordinary platform then passes its item code and
 * position to zaKod, which may ask a second pool for an object slightly higher up.
 */
#include "game/minigames/jump/holderi.h"

#include <limits>
#include <sstream>

#include "engine/core/animation.h"
#include "engine/core/engine.h"

namespace game {

namespace {

// `p` is a copy, so raising it by `gore` leaves the caller's position alone. A holder that was not
// assigned simply yields no item.
void postavi(JumpHolder* h, engine::Vec3 p, float gore) {
    if (!h) return;
    p.y += gore;
    h->NamestiNaPoziciji(p);
}

}  // namespace

void JumpHolder::describe(engine::Describe<JumpHolder>& d) {
    d.field("Sablon", &JumpHolder::Sablon);
    d.field("Broj", &JumpHolder::Broj);
    d.op("NamestiNaPoziciji", &JumpHolder::NamestiNaPozicijiTekst);
}

void JumpHolder::NamestiNaPozicijiTekst(const std::string& xyKod) {
    std::istringstream in(xyKod);
    float x = 0, y = 0;
    // Without a third number the stream is already at its end and this -1 survives, a code for
    // which zaKod lays nothing.
    int kod = -1;
    if (!(in >> x >> y)) {
        log("JumpHolder: " + name() + ": \"" + xyKod + "\" is not \"x y\" or \"x y code\"");
        return;
    }
    in >> kod;
    NamestiNaPoziciji({x, y, 0}, kod);
}

// Copies are switched off as they are made, which is what marks them free for uzmi. The first one
// that cannot be made ends the filling, so the pool may hold fewer than `Broj`.
void JumpHolder::awake() {
    if (Sablon.empty() || Broj <= 0) return;
    for (int i = 0; i < Broj; ++i) {
        engine::GameObject* o = engine().instantiate(Sablon, &gameObject());
        if (!o) break;
        std::string n = o->name();
        // The suffix is 7 characters long: "Ball(Clone)" becomes "Ball". The size test keeps a
        // name that is only the suffix from ending up empty.
        if (n.size() > 7 && n.ends_with("(Clone)")) o->setName(n.substr(0, n.size() - 7));
        o->setActive(false);
    }
}

int JumpHolder::uUpotrebi() const {
    int n = 0;
    for (const auto& c : gameObject().children()) n += c->activeSelf() ? 1 : 0;
    return n;
}

engine::GameObject* JumpHolder::uzmi(bool poslednji) {
    const auto& ch = gameObject().children();
    if (ch.empty()) return nullptr;
    for (const auto& c : ch)
        if (!c->activeSelf()) return c.get();
    // Each borrowing is counted, but only the first is logged, so a pool that stays full does not
    // flood the log.
    if (pozajmljeno_++ == 0) log("JumpHolder: " + name() + " je pun, pomeram platformu koja se jos koristi");
    if (poslednji) return ch.back().get();
    engine::GameObject* najniza = ch.front().get();
    float y = std::numeric_limits<float>::max();
    for (const auto& c : ch) {
        const float cy = c->transform().position().y;
        // The strict comparison keeps the earlier child on a tie: heights 7, 3, 3 give the second
        // child.
        if (cy < y) {
            y = cy;
            najniza = c.get();
        }
    }
    return najniza;
}

engine::GameObject* JumpHolder::NamestiNaPoziciji(engine::Vec3 p, int) {
    engine::GameObject* o = uzmi(false);
    if (!o) return nullptr;
    o->setActive(false);  // a borrowed object starts afresh, as a free one would
    o->transform().setPosition(p);
    o->setActive(true);
    return o;
}

void HolderObicnePlatforme::describe(engine::Describe<HolderObicnePlatforme>& d) {
    d.field("PomociIMonsteriHolder", &HolderObicnePlatforme::PomociIMonsteriHolder);
}

// Repeats the base steps instead of calling them because a full pool must give up its last child
// here, not its lowest. The item comes after the platform and uses the same `p`.
engine::GameObject* HolderObicnePlatforme::NamestiNaPoziciji(engine::Vec3 p, int kod) {
    engine::GameObject* o = uzmi(true);
    if (!o) return nullptr;
    o->setActive(false);
    o->transform().setPosition(p);
    o->setActive(true);
    if (PomociIMonsteriHolder) PomociIMonsteriHolder->zaKod(kod, p);
    return o;
}

engine::GameObject* HolderLevoDesno2Platforme::NamestiNaPoziciji(engine::Vec3 p, int kod) {
    engine::GameObject* o = JumpHolder::NamestiNaPoziciji(p, kod);
    if (!o) return nullptr;
    std::vector<engine::Animation*> anims;
    o->getComponentsInChildren(anims, true);
    for (engine::Animation* a : anims) {
        const float r = engine().random().range(0.02f, 0.04f);
        // Switching the object on has reset its speed, so the reached speed comes from the map,
        // and from the animation itself only the first time. The step goes away from zero to keep
        // the direction: 1 with a draw of 0.03 becomes 1.03, and -1 becomes -1.03.
        auto it = brzine_.find(a->gameObject().id());
        const float s = it == brzine_.end() ? a->speed() : it->second;
        a->setSpeed(s > 0 ? s + r : s - r);
        brzine_[a->gameObject().id()] = a->speed();
    }
    return o;
}

void HolderPrekidaciPlatforme::describe(engine::Describe<HolderPrekidaciPlatforme>& d) {
    d.field("naGore", &HolderPrekidaciPlatforme::naGore);
    d.op("PromeniStanje", &HolderPrekidaciPlatforme::PromeniStanje);
}

// Each end is left within the same call that finds it, so no position is held for two calls. From
// 0 going up the calls give 1, 2, 1, 0, 1; the turns happen on the third and fifth.
void HolderPrekidaciPlatforme::PromeniStanje() {
    int& s = StanjePrekidaci;
    if (naGore) {
        if (s < 2) {
            ++s;
        } else {
            s = 1;
            naGore = false;
        }
    } else {
        if (s >= 1) {
            --s;
        } else {
            s = 1;
            naGore = true;
        }
    }
}

void GenerishiPomociIMonstere::describe(engine::Describe<GenerishiPomociIMonstere>& d) {
    d.field("FederiHolder1", &GenerishiPomociIMonstere::FederiHolder1);
    d.field("TrampolineHolder1", &GenerishiPomociIMonstere::TrampolineHolder1);
    d.field("EliseHolder1", &GenerishiPomociIMonstere::EliseHolder1);
    d.field("RaketeHolder1", &GenerishiPomociIMonstere::RaketeHolder1);
    d.field("DupliHolder1", &GenerishiPomociIMonstere::DupliHolder1);
    d.field("StitoviHolder1", &GenerishiPomociIMonstere::StitoviHolder1);
    d.field("MonsteriHolder1", &GenerishiPomociIMonstere::MonsteriHolder1);
    d.field("KoskeHolder", &GenerishiPomociIMonstere::KoskeHolder);
    d.field("MagnetiHolder1", &GenerishiPomociIMonstere::MagnetiHolder1);
}

// Codes 1 to 20 draw a row from 0 to kod - 1, while 21 and up name one row: 29 is row 8 and 30 is
// row 9. Code 1 can only give row 0, which lays nothing, and -1 matches no branch.
void GenerishiPomociIMonstere::zaKod(int kod, engine::Vec3 p) {
    if (kod == -2) PostaviFeder(p);
    else if (kod == 0) PostaviNesto(p);
    else if (kod >= 1 && kod <= 20) PostaviTacnoProcenat(engine().random().range(0, kod), p);
    else if (kod >= 21) PostaviTacnoProcenat(kod - 21, p);
}

// The winning numbers stay at 30 to 60 while the range grows with height. That is 31 chances in
// 200 below 100, but 31 in 1300 from 1500 up.
void GenerishiPomociIMonstere::PostaviNesto(engine::Vec3 p) {
    const float y = p.y;
    const int n = y < 100 ? 200
        : y < 200         ? 250
        : y < 400         ? 300
        : y < 600         ? 450
        : y < 800         ? 600
        : y < 1000        ? 750
        : y < 1100        ? 850
        : y < 1300        ? 900
        : y < 1500        ? 1000
                          : 1300;
    const int r = engine().random().range(0, n);
    if (r >= 30 && r <= 39) postavi(FederiHolder1, p, 0.35f);
    else if (r >= 40 && r <= 47) postavi(EliseHolder1, p, 0.3f);
    else if (r >= 48 && r <= 51) postavi(TrampolineHolder1, p, 0.22f);
    else if (r >= 52 && r <= 57) postavi(RaketeHolder1, p, 0.4f);
    else if (r >= 58 && r <= 60) postavi(DupliHolder1, p, 0.3f);
}

// The same idea for a single row: a limit of 24 is certain below 400, where `n` is at most 20, and
// falls to 25 in 80 from 1100 up. A limit of 4 starts at 5 in 10.
void GenerishiPomociIMonstere::PostaviTacnoProcenat(int index, engine::Vec3 p) {
    const float y = p.y;
    const int n = y < 100 ? 10
        : y < 200         ? 15
        : y < 400         ? 20
        : y < 600         ? 30
        : y < 800         ? 40
        : y < 1000        ? 50
        : y < 1100        ? 60
                          : 80;
    const int r = engine().random().range(0, n);
    switch (index) {
        case 1:
            if (r <= 24) postavi(FederiHolder1, p, 0.35f);
            break;
        case 2:
            if (r <= 4) postavi(TrampolineHolder1, p, 0.22f);
            break;
        case 3:
            if (r <= 2) postavi(EliseHolder1, p, 0.3f);
            break;
        case 5:
            if (r <= 4) postavi(RaketeHolder1, p, 0.4f);
            break;
        case 7:
            if (r <= 1) postavi(DupliHolder1, p, 0.3f);
            break;
        case 8:
            if (r <= 24) postavi(StitoviHolder1, p, 0.3f);
            break;
        case 9:
            if (r <= 24) postavi(MonsteriHolder1, p, 0.5f);
            break;
        default: break;  // bones, mega size and magnets are never laid here
    }
}

void GenerishiPomociIMonstere::PostaviFeder(engine::Vec3 p) { postavi(FederiHolder1, p, 0.35f); }

}  // namespace game
