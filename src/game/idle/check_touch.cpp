/*
 * Runs a single tap-fast panel kept in Instance. Show finds or builds it, resets its state and
 * switches it on; update then drains the meter while TouchCheck fills it. CheckValue must follow
 * TouchCheck, because it is what notices a full enough meter and starts the closing routine.
 * Closing releases the game's mask, runs the stored action and hides the panel.
 */
#include "game/idle/check_touch.h"

#include <string>

#include "engine/core/collider.h"
#include "engine/core/engine.h"
#include "game/idle/ad_events.h"
#include "game/services/android_tool.h"
#include "platform/publisher_sdk.h"

namespace game {

void CheckTouch::describe(engine::Describe<CheckTouch>& d) {
    MACA_FIELDS(d, slider, icon);
    MACA_OPS(d, TouchCheck, CheckValue);
}

void CheckTouch::Show(engine::Engine& e, bool useAd, std::function<void()> action) {
    CheckTouch* panel = Instance;
    if (!panel) {
        engine::GameObject* o = e.instantiate(kSablon);
        panel = o ? o->getComponent<CheckTouch>() : nullptr;
        if (!panel) {
            e.log().write(std::string("CheckTouch: nema sablona ") + kSablon);
            if (o) e.destroy(o);
            return;
        }
        Instance = panel;
    } else if (panel->gameObject().activeSelf()) {
        // Returning here leaves the current showing untouched, and the new call's action is
        // dropped.
        return;
    }
    maska(e, true);
    panel->action = std::move(action);
    panel->postavi(0);
    panel->isGet = false;
    panel->useAd = useAd;
    panel->gameObject().setActive(true);
}

void CheckTouch::awake() {
    Instance = this;
    engine().markDontDestroyOnLoad(gameObject());
}

void CheckTouch::onDestroy() {
    // Only the registered panel clears the pointer, so destroying another copy doesn't lose it.
    // The next Show then builds a fresh one.
    if (Instance == this) Instance = nullptr;
}

// Five taps a second add 0.5 and the drain takes 0.25, so the meter gains about 0.25 a second.
void CheckTouch::update() { postavi(vrednost() - kPrazni * engine().time().unscaledDeltaTime); }

void CheckTouch::TouchCheck() { postavi(vrednost() + kTap); }

void CheckTouch::CheckValue() {
    if (vrednost() < kOtvara || isGet) return;
    if (useAd) {
        isGet = true;
        PublisherAdEvents* ads = engine().service<PublisherAdEvents>();
        // A registered ad service wins; the AndroidTool bridge is used only when the publisher SDK
        // service is present.
        if (!ads && engine().service<platform::PublisherSdk>()) ads = &AndroidTool::single(engine());
        if (ads) ads->CallAdEvent(PublisherAdEvents::kNone, [] {});
        else log("CheckTouch: nema veze sa izdavacem, reklama za kovceg preskocena");
    }
    // Taps during the closing second start closes of their own; the first to end hides the panel,
    // which stops the rest, so the action still runs once.
    startRoutine(zatvori(), "Zatvori");
}

void CheckTouch::postavi(float v) {
    if (slider) slider->setValue(v);
}

engine::Routine CheckTouch::zatvori() {
    co_await engine::waitRealtime(kZatvara);
    maska(engine(), false);
    if (action) action();
    // Hiding comes last because it ends this routine. The panel is thus still on while the action
    // runs, so a Show called from the action is ignored.
    gameObject().setActive(false);
}

void CheckTouch::maska(engine::Engine& e, bool on) {
    // A game's full-screen catcher: while the panel is up, taps meant for it never reach the game.
    engine::GameObject* m = e.find("GameMask");
    if (!m) return;
    if (auto* c = m->getComponent<engine::Collider>()) c->setEnabled(on);
}

}  // namespace game
