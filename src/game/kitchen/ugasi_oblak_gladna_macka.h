#pragma once
// The hungry-cat cloud, a thought cloud with a fish that shows for two seconds when the cat is
// hungry. While it is up the bedroom's light switch is put away, so that the lamp cannot be
// pressed through the cat's complaint; the switch that was showing comes back after.
#include "engine/core/registry.h"

namespace game {

class ugasiOblakGladnaMacka : public engine::Component {
public:
    engine::GameObject* upaliSvetlo = nullptr;  // the bedroom's light-on switch
    engine::GameObject* ugasiSvetlo = nullptr;  // and its light-off switch
    bool aktivan1 = false;                      // the light-off switch was showing when the cloud came up
    bool aktivan2 = false;                      // the light-on switch was

    static constexpr double kTrajanje = 2.0;

    static void describe(engine::Describe<ugasiOblakGladnaMacka>& d);
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine ugasiSe();
};

}  // namespace game
