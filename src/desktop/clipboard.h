#pragma once
// The desktop's clipboard, through SFML (which owns the selection while the game runs).
#include "platform/clipboard.h"

namespace desktop {

class SystemClipboard : public platform::Clipboard {
public:
    bool set(const std::string& text) override;
};

}  // namespace desktop
