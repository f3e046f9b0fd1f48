#pragma once
// The bedroom's own pieces: the room object that shows how many sleep potions are left, and the
// floating Z's over the sleeping cat, which keep her from being touched while they are up.
#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

// On the bedroom room object, "SpavanjeRoom".
class spavacaSoba : public engine::Component {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(PodesiBrojPotiona)

    engine::TextRenderer* kolicinaPotionsTXT = nullptr;

    static void describe(engine::Describe<spavacaSoba>& d);
    void onEnable() override;
    void onDisable() override;
    // Shows the stored potion count; a player who never had the key has the one potion every
    // new game starts with.
    void PodesiBrojPotiona();
};

// On the sleeping "ZZZ" object.
class SpavaZZZ : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
