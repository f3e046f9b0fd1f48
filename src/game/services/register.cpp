// The host and publisher bridges, the ad placements and the reward clip.
#include "game/game.h"
#include "game/services/android_tool.h"
#include "game/services/komunikacija.h"
#include "game/services/nagradni_snimak.h"
#include "game/services/reklame.h"
#include "game/services/video_dijalozi.h"

namespace game {

void registerServices(engine::Engine& e) {
    // These statics outlive the objects they point to, so a reset has to clear them. A leftover
    // Instanca, for one, would make NagradniSnimakPlayer::play refuse every new clip.
    e.flags().onReset([] {
        AndroidTool::_single = nullptr;
        NagradniSnimak::Instanca = nullptr;
        AdMobNativeAd::_instanca = nullptr;
    });
    engine::Registry& r = e.registry();
    r.add<Komunikacija>("Komunikacija");
    r.add<AndroidTool>("AndroidTool");
    r.add<NagradniSnimak>("NagradniSnimak");
    r.add<WatchVideoDijalog>("WatchVideoDijalog");
    r.add<WatchedVideoDijalog>("WatchedVideoDijalog");
    // The five moments from here to FloatWindow are one template, Trenutak, filled with different
    // functions. Each is therefore a type of its own and needs its own registration.
    r.add<GameStart>("GameStart");
    r.add<Pause>("Pause");
    r.add<BackMain>("BackMain");
    r.add<SelectLevel>("SelectLevel");
    r.add<FloatWindow>("FloatWindow");
    r.add<ShowBanner>("ShowBanner");
    r.add<ShowNative>("ShowNative");
    r.add<AdMobNativeAd>("AdMobNativeAd");
    r.add<native_ad_calculations>("native_ad_calculations");
    r.add<downloadStrelice>("downloadStrelice");
    r.add<More>("More");
}

}  // namespace game
