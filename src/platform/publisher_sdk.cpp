#include "platform/publisher_sdk.h"

#include "platform/host_bridge.h"

namespace platform {

void DesktopPublisherSdk::call(const std::string& method, const std::string& argument) {
    if (method == "GameVideo1" && argument == "0") {
        // An ad event that pays nothing (the chest prompt's): the desktop shows no ads.
        log_("sdk: GameVideo1 0: no advertisement on the desktop");
        answer("AdSuccessCallBack", argument);
    } else if (method == "GameVideo1") {
        const std::string type = argument;
        if (!playRewardVideo(mailbox_, player_, [this, type] { answer("AdSuccessCallBack", type); }))
            log_("sdk: no reward clip can be shown now");
    } else if (method == "GetMicrophone") {
        answer("MicrophoneCallBack", microphone_.state() == MicrophonePermission::State::Granted ? "1" : "0");
    } else if (method == "JudgeChannel") {
        answer("SetPlatform", "NONE");
    } else if (method == "Version") {
        answer("SetVersion", "Other");
    } else if (method == "QuitGame") {
        log_("sdk: QuitGame");
        if (quit_) quit_();
    } else {
        // Banners, interstitials, the store's pages and the lifecycle reports: nothing to show.
        log_("sdk: " + method + (argument.empty() ? std::string() : " " + argument));
    }
}

}  // namespace platform
