#pragma once
// Developer aid: releasing S saves a picture of the screen at three times its resolution.
#include <string>

#include "engine/core/registry.h"

namespace game {

class ScreenShot : public engine::Component {
public:
    void awake() override;
    void start() override;
    void update() override;
    std::string folder() const;

private:
    bool duplicate_ = false;
};

}  // namespace game
