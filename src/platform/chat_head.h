#pragma once
// The cat on the desktop (a "chat head" on a phone): while the game is in the background she sits
// on the desktop, if the player wants her there. The game says whether it is wanted; the host
// decides when she shows. The desktop's own is in src/desktop (an X11 window shaped like her);
// tests and headless runs record the wish.
#include <vector>

namespace platform {

class ChatHead {
public:
    virtual ~ChatHead() = default;
    virtual void setWanted(bool on) = 0;
    virtual bool wanted() const = 0;
};

class FakeChatHead : public ChatHead {
public:
    void setWanted(bool on) override {
        on_ = on;
        calls.push_back(on);
    }
    bool wanted() const override { return on_; }
    std::vector<bool> calls;

private:
    bool on_ = false;
};

}  // namespace platform
