#pragma once
// A pool of reusable objects: the children of its object. Taking one gives the first inactive
// child; when every child is busy, `kadNemaSlobodnog` says what happens:
//   "nista"  - nothing is handed out (and the log says so once): the game skips that spawn;
//   "novi"   - a new child is cloned from `sablon` (or from the first child), up to `najvise`
//              children in all;
//   "najstariji" - the child taken longest ago is taken back and handed out again.
// A child is free while it is inactive: the game hands one back by switching it off.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace game {

class BazenObjekata : public engine::Component {
public:
    std::string kadNemaSlobodnog = "nista";
    engine::GameObject* sablon = nullptr;
    int najvise = 64;

    static void describe(engine::Describe<BazenObjekata>& d);
    void awake() override;

    // A free child, still inactive (place it, then switch it on), or null.
    engine::GameObject* Uzmi();
    // A free child chosen at random with the engine's random source, or null when none is free
    // (the same rule as Uzmi when every child is busy).
    engine::GameObject* UzmiNasumicno();
    void Vrati(engine::GameObject* o);  // switches it off
    int slobodnih() const;
    int ukupno() const;

private:
    engine::GameObject* kadSuSviZauzeti();
    engine::GameObject* zapamti(engine::GameObject* o);
    std::vector<uint64_t> izdati_;  // ids handed out, oldest first
    bool rekaoDaJePrazan_ = false;
};

}  // namespace game
