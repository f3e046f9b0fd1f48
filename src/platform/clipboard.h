#pragma once
// The desktop's clipboard, where "Share" puts a short text for the player to paste anywhere.
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool set(const std::string& text) = 0;
};

// Tests and headless runs: keeps the text.
class FakeClipboard : public Clipboard {
public:
    bool set(const std::string& t) override {
        text = t;
        return true;
    }
    std::string text;
};

}  // namespace platform
