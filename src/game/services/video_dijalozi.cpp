#include "game/services/video_dijalozi.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "game/services/android_tool.h"
#include "game/services/nagradni_snimak.h"
#include "game/frame/kodovi.h"

namespace game {

void VideoDijalog::onEnable() {
    KontrolaMackeFlags::aktivnidodatniekrani = true;
    engine().time().timeScale = 0;
}

void VideoDijalog::onDisable() {
    engine().time().timeScale = 1;
    KontrolaMackeFlags::aktivnidodatniekrani = false;
}

void VideoDijalog::klik() {
    if (pustiZvuk) pustiZvuk->PustiZvuk(zvuk::Klik);
}

void VideoDijalog::update() {
    engine::Engine& e = engine();
    press_.pressed(e, HUDCamera, 30);
    const std::string ime = press_.released(e, HUDCamera, 30);
    if (!ime.empty()) dugme(ime);
}

// After every update, so that the back key that closes the dialog is not also the main
// screen's way out of the game.
void VideoDijalog::lateUpdate() {
    // A back key that ended a reward clip this frame was the clip's.
    if (NagradniSnimak::Instanca) return;
    if (gameObject().activeSelf() && engine().input().getKeyUp(engine::Key::Back)) zatvori();
}

void WatchVideoDijalog::describe(engine::Describe<WatchVideoDijalog>& d) { opisi(d); }

void WatchVideoDijalog::dugme(const std::string& ime) {
    if (ime == "WatchDuggme") {
        klik();
        // The callback stays with the bridge: a video watched after the dialog was closed
        // still pays (the dialog's object stays in the scene).
        AndroidTool::single(engine()).CallAdEvent(AndroidToolEnum::VideoClick, this,
                                                  [this](const std::string&) { Isplati(); });
    } else if (ime == "WatchVideoCloseDuggme") {
        klik();
        zatvori();
    }
}

void WatchVideoDijalog::Isplati() {
    engine::Engine& e = engine();
    if (engine::Store* s = e.store()) s->setInt("kolicinaPotoins", s->getInt("kolicinaPotoins") + 1);
    log("WatchVideoDijalog: +1 potion");
    if (engine::GameObject* soba = e.find("SpavanjeRoom")) soba->sendMessage("PodesiBrojPotiona");
    zatvori();
}

void WatchedVideoDijalog::describe(engine::Describe<WatchedVideoDijalog>& d) { opisi(d); }

void WatchedVideoDijalog::dugme(const std::string& ime) {
    if (ime == "OKDuggme") {
        zatvori();
    } else if (ime == "WatchVideoCloseDuggme") {
        klik();
        zatvori();
    }
}

}  // namespace game
