/*
 * Hands out the object's children for reuse, with the active switch as the only mark of whether
 * one is taken. Both ways of taking look for inactive children first and turn to kadSuSviZauzeti()
 * when there are none. What they hand out passes through zapamti(), which keeps the order of use
 * for the "najstariji" rule. The caller gets an inactive object and must switch it on, or the next
 * request may give out the same one.
 */
#include "game/minigames/arcade/bazen_objekata.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace game {

void BazenObjekata::describe(engine::Describe<BazenObjekata>& d) {
    d.custom("kadNemaSlobodnog", "\"nista\", \"novi\" or \"najstariji\"",
             [](BazenObjekata& b, const engine::json& j, engine::LoadContext& ctx) {
                 if (!j.is_string()) ctx.fail("expected \"nista\", \"novi\" or \"najstariji\"");
                 const std::string v = j.get<std::string>();
                 if (v != "nista" && v != "novi" && v != "najstariji")
                     ctx.fail("expected \"nista\", \"novi\" or \"najstariji\", not \"" + v + "\"");
                 b.kadNemaSlobodnog = v;
             });
    MACA_FIELDS(d, sablon, najvise);
}

void BazenObjekata::awake() {
    // The loader refuses unknown words, but the field is public and can also be set from code;
    // such a value falls back to handing out nothing extra.
    if (kadNemaSlobodnog != "nista" && kadNemaSlobodnog != "novi" && kadNemaSlobodnog != "najstariji")
        kadNemaSlobodnog = "nista";
}

int BazenObjekata::ukupno() const { return static_cast<int>(gameObject().children().size()); }

int BazenObjekata::slobodnih() const {
    int n = 0;
    for (auto& c : gameObject().children())
        if (!c->activeSelf() && !c->destroyed()) ++n;
    return n;
}

engine::GameObject* BazenObjekata::zapamti(engine::GameObject* o) {
    if (!o) return nullptr;
    if (kadNemaSlobodnog == "najstariji") {
        // Each id stands in the list once. With 4, 7, 9 listed, handing out 4 again gives 7, 9, 4.
        izdati_.erase(std::remove(izdati_.begin(), izdati_.end(), o->id()), izdati_.end());
        izdati_.push_back(o->id());
    }
    return o;
}

engine::GameObject* BazenObjekata::Uzmi() {
    for (auto& c : gameObject().children())
        if (!c->activeSelf() && !c->destroyed()) return zapamti(c.get());
    return kadSuSviZauzeti();
}

engine::GameObject* BazenObjekata::UzmiNasumicno() {
    std::vector<engine::GameObject*> free;
    for (auto& c : gameObject().children())
        if (!c->activeSelf() && !c->destroyed()) free.push_back(c.get());
    if (free.empty()) return kadSuSviZauzeti();
    // The upper bound is exclusive: three free children give index 0, 1 or 2.
    const int i = engine().random().range(0, static_cast<int>(free.size()));
    return zapamti(free[static_cast<std::size_t>(i)]);
}

void BazenObjekata::Vrati(engine::GameObject* o) {
    if (o) o->setActive(false);
}

engine::GameObject* BazenObjekata::kadSuSviZauzeti() {
    // Busy and free children both count towards the limit: with najvise at 64, a pool of 63 still
    // grows and one of 64 does not.
    if (kadNemaSlobodnog == "novi" && ukupno() < najvise) {
        engine::GameObject* t = sablon;
        if (!t && !gameObject().children().empty()) t = gameObject().children().front().get();
        if (t) {
            engine::GameObject* o = engine().instantiate(*t, &gameObject());
            if (o) {
                // A clone is switched off so that it reaches the caller in the same state as a
                // free child.
                o->setActive(false);
                return o;
            }
        }
    } else if (kadNemaSlobodnog == "najstariji") {
        while (!izdati_.empty()) {
            // Ids are kept instead of pointers because a child may have been destroyed since it
            // was handed out. Such an id, or one whose object now hangs elsewhere, is dropped and
            // the next oldest is tried; every pass removes one, so the loop ends.
            engine::GameObject* o = engine().byId(izdati_.front());
            izdati_.erase(izdati_.begin());
            if (o && !o->destroyed() && o->parent() == &gameObject()) {
                o->setActive(false);
                return zapamti(o);
            }
        }
    }
    // Reached under any rule once nothing could be supplied; the flag keeps a game that asks every
    // frame from filling the log.
    if (!rekaoDaJePrazan_) {
        rekaoDaJePrazan_ = true;
        log("pool " + gameObject().path() + " has no free object");
    }
    return nullptr;
}

}  // namespace game
