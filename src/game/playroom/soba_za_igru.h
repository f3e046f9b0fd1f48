#pragma once
// The play room, on its "GameRoom" object: when the room opens the cat goes back to idle and,
// from the third launch on, the room asks the host a few times whether a rewarded video is
// ready and shows the reward chest while one is.
#include "engine/core/registry.h"

namespace game {

class sobaZaIgru : public engine::Component {
public:
    engine::GameObject* kovceg = nullptr;  // the reward chest

    static void describe(engine::Describe<sobaZaIgru>& d);
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;

    void UgasiKovceg();

private:
    void proveriKovceg();  // starts the chest check when this is a third or later launch
};

}  // namespace game
