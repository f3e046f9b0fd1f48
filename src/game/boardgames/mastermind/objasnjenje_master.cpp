/*
 * Plays a sound and switches its own object off when Back is released, or when a finger lifts
 * after a press seen since onEnable.
 */
#include "game/boardgames/mastermind/objasnjenje_master.h"

#include "engine/core/engine.h"
#include "game/frame/sound_service.h"

namespace game {

void ObjashnjenjeMaster::update() {
    engine::Input& in = engine().input();
    if (in.getMouseButtonDown(0)) pritisnut_ = true;
    if ((pritisnut_ && in.getMouseButtonUp(0)) || in.getKeyUp(engine::Key::Back)) {
        engine().send("ZvuciMaster", ZvuciMaster::Op::PustiZvuk, 1);
        gameObject().setActive(false);
    }
}

}  // namespace game
