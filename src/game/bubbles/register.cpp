// The thought bubbles over the cat: promotions and the native ad.
#include "game/bubbles/native_bubble.h"
#include "game/bubbles/pozicija_bubbles.h"
#include "game/bubbles/think_bubbles.h"
#include "game/game.h"

namespace game {

void registerBubbles(engine::Engine& e) {
    ThinkBubbles::registerFlags(e.flags());
    engine::Registry& r = e.registry();
    r.add<ThinkBubbles>("ThinkBubbles");
    r.add<PozicijaBubbles>("PozicijaBubbles");
    r.add<NativeBubble>("NativeBubble");
}

}  // namespace game
