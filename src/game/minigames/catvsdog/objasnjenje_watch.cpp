/*
 * Steps the player through the hints and then switches the game on. The number stanje says which
 * hint is showing: 0 to 2 each swap one hint for the next, and 3 waits for the tap that starts the
 * game. Releases and arrow keys both lead to korak(), while pausing is passed on to the game's
 * controller, which must be linked even though its object is still off.
 */
#include "game/minigames/catvsdog/objasnjenje_watch.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/store/store.h"
#include "game/frame/hit_test.h"
#include "game/minigames/arcade/arcade.h"

namespace game {

namespace {
void pokazi(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void ObjasnjenjeWatch::describe(engine::Describe<ObjasnjenjeWatch>& d) {
    MACA_FIELDS(d, Sredina, Desno, Levo, Tap, Kontrola, kontrola, stanje);
}

void ObjasnjenjeWatch::start() {
    if (auto* w = engine().system<engine::PhysicsWorld>()) w->setGravity({0, -20});
    engine::Store* s = engine().store();
    if (s && s->hasKey(kVidjeno)) {
        // A player who has finished the hints before starts at 3, with Tap showing, so one tap
        // begins the game.
        pokazi(Sredina, false);
        pokazi(Tap, true);
        stanje = 3;
    }
}

void ObjasnjenjeWatch::update() {
    if (arcade::reklamaPreko()) return;
    engine::Engine& e = engine();
    // Under the pause screen the back key is that screen's: it resumes.
    if (e.input().getKeyUp(engine::Key::Back) && !pauzaBila_ && !pauzirano()) pauza();
    // The name under the pointer matters only in the last state, where it tells the pause button
    // from a tap to start. The arrow keys pass an empty name and so can't pause.
    if (e.input().getMouseButtonUp(0)) korak(RaycastFunct(e, e.mainCamera(), e.input().mousePosition(), 30));
    // The keys that play the game also step through its hints.
    else if (e.input().getKeyDown(engine::Key::Left) || e.input().getKeyDown(engine::Key::Right)) korak({});
}

// Remembered for the next frame: if the pause screen closes on a back key before update() runs,
// that same key must not open it again.
void ObjasnjenjeWatch::lateUpdate() { pauzaBila_ = pauzirano(); }

bool ObjasnjenjeWatch::pauzirano() const { return kontrola && kontrola->pauzirano(); }

void ObjasnjenjeWatch::pauza() {
    if (kontrola) kontrola->palimPauzu();
}

void ObjasnjenjeWatch::korak(const std::string& ime) {
    switch (stanje) {
        case 0:
            pokazi(Sredina, false);
            pokazi(Desno, true);
            break;
        case 1:
            pokazi(Desno, false);
            pokazi(Levo, true);
            break;
        case 2:
            pokazi(Levo, false);
            pokazi(Tap, true);
            break;
        default:
            if (ime == "PauzaDugme") {
                if (kontrola) kontrola->PAUSE();
                // The next release then runs case 2, which shows Tap and returns to 3, instead of
                // starting the game. This matters because update() also reads releases made on the
                // pause screen.
                stanje = 2;
                return;
            }
            pokazi(Tap, false);
            pokazi(Kontrola, true);
            // Only the key's presence is tested in start(), so the text stored has no meaning
            // there.
            if (engine::Store* s = engine().store()) s->setString(kVidjeno, "aa");
            gameObject().setActive(false);
            return;
    }
    stanje += 1;
}

}  // namespace game
