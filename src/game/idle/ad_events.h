#pragma once
// The one thing the chest prompt needs from the publisher bridge: ask for an ad event. The bridge
// (AndroidTool) is one; tests may provide another as an engine service.
#include <functional>

namespace game {

class PublisherAdEvents {
public:
    // The request kinds travel as their decimal value; the prompt only asks for None.
    static constexpr int kNone = 0;

    virtual ~PublisherAdEvents() = default;
    // Asks the host for an ad event of this kind; `done` runs when the host reports it finished.
    virtual void CallAdEvent(int kind, std::function<void()> done) = 0;
};

}  // namespace game
