#pragma once
// The foam blobs the sponge has left on the cat in this visit, kept so that the room need not
// search the whole scene every frame, and so that rubbing one spot again builds the foam there
// up instead of piling blob on blob (which would cost a frame more than it shows).
#include <vector>

#include "engine/core/object.h"

namespace game {

class PenaNaMacki {
public:
    static constexpr const char* kTag = "penatag";

    void dodaj(engine::GameObject* blob);
    // The blob whose centre lies nearest p, if one lies within `razmak`: a sponge rubbing that
    // close to it builds it up rather than laying a new blob on it.
    engine::GameObject* najbliza(engine::Vec2 p, float razmak);
    // Blobs that are still foam (not rinsed off or gone).
    int broj();
    // The blobs' contact areas: on only while the water runs.
    void kontakti(bool ukljuceni);
    void zaboravi() { pene_.clear(); }

private:
    static bool jePena(engine::GameObject* o);
    void procisti();
    std::vector<engine::WeakObject> pene_;
};

}  // namespace game
