#pragma once
// Cat-vs-dog's instructions before the first game: the rule, the right side, the left side, and
// "tap to start". Once they have been seen to the end, later games show only the last hint.
#include "engine/core/registry.h"
#include "game/minigames/catvsdog/kontrola_watch_out.h"

namespace game {

class ObjasnjenjeWatch : public engine::Component {
public:
    engine::GameObject* Sredina = nullptr;  // the rule, in the middle
    engine::GameObject* Desno = nullptr;
    engine::GameObject* Levo = nullptr;
    engine::GameObject* Tap = nullptr;
    engine::GameObject* Kontrola = nullptr;  // the game, switched on when the hints end
    KontrolaWatchOut* kontrola = nullptr;
    int stanje = 0;

    static constexpr const char* kVidjeno = "tutWatch";

    static void describe(engine::Describe<ObjasnjenjeWatch>& d);
    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    void pauza();
    bool pauzirano() const;
    bool pauzaBila_ = false;  // the pause screen was up when this frame began
    void korak(const std::string& ime);
};

}  // namespace game
