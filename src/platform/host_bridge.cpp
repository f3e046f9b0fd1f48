/*
 * Turns the hooks the game calls by name into desktop actions, and posts the answers as messages
 * to one receiver through the mailbox. On attaching, the host reports the network, the reward clip
 * and the microphone permission; after that each hook is handled as it comes. An absent outside
 * service costs only a log line.
 */
#include "platform/host_bridge.h"

namespace platform {

namespace {
constexpr const char* kBridge = "Komunikacija";
}

// The sound-off message is posted only if the player really started, so a refused clip posts
// nothing here. The callback holds the mailbox by reference, so the mailbox must outlive a clip
// that is still playing.
bool playRewardVideo(HostMailbox& mailbox, RewardVideoPlayer* player, std::function<void()> watched) {
    if (!player) return false;
    const bool started = player->play([&mailbox, watched = std::move(watched)](bool toTheEnd) {
        // Posted whether or not the clip was seen to the end, since the sound must come back
        // either way; only the reward depends on toTheEnd. It goes before watched(), so the reward
        // message is posted after it.
        mailbox.post({kBridge, "UpaliZvukZaVideoReklame", ""});
        if (toTheEnd && watched) watched();
    });
    if (started) mailbox.post({kBridge, "UgasiZvukZaVideoReklame", ""});
    return started;
}

void DesktopHost::tell(const std::string& method, const std::string& argument) {
    mailbox_.post({kBridge, method, argument});
}

void DesktopHost::reportNetwork() { tell("ProverioNet", network_.connected() ? "ima" : "nema"); }

void DesktopHost::attached() {
    reportNetwork();
    // The reward clip is always there to be watched.
    tell("ProverioVideoReklame", player_ ? "ima" : "nema");
    // One message goes out per state. Ask leads to the explanation screen, whose answer comes back
    // through call() as PozoviPermisijuMicrophone or OdbioPermisijuMicrophone.
    switch (microphone_.state()) {
        case MicrophonePermission::State::Granted: tell("ImaPermisiju", "microphone"); break;
        case MicrophonePermission::State::Denied: tell("NemaPermisiju", "microphone"); break;
        case MicrophonePermission::State::Ask: tell("PrikaziPrviDijalog", "microphone"); break;
    }
}

// Names are matched exactly, and one that fits no branch is only logged, so a misspelled hook
// shows up in the log and nowhere else.
void DesktopHost::call(const std::string& method, const std::string& argument) {
    if (method == "ProveraInterneta") {
        reportNetwork();
    } else if (method == "PustiVideoReklame") {
        // The callback captures this host, so it must live until the clip ends. A refusal sends
        // the game no message, only the log line.
        if (!playRewardVideo(mailbox_, player_, [this] { tell("OdgledaoVideoReklame"); }))
            log_("host: no reward clip can be shown now");
    } else if (method == "PozoviPermisijuMicrophone") {
        // The player said yes on the explanation screen; there is no system dialog behind it.
        microphone_.answer(true);
        tell("ImaPermisiju", "microphone");
    } else if (method == "OdbioPermisijuMicrophone") {
        microphone_.answer(false);
        tell("NemaPermisiju", "microphone");
    } else if (method == "RateLink" || method == "RateUS") {
        openPage(method, "rate");
    } else if (method == "MoreGamesLink") {
        openPage(method, "moreGames");
    } else if (method == "PrivacyLink") {
        openPage(method, "privacy");
    } else if (method == "FaceLike") {
        openPage(method, "like");
    } else if (method == "FollowUS") {
        openPage(method, "follow");
    } else if (method == "MailUS") {
        openPage(method, "mail");
    } else if (method == "Share") {
        Clipboard* c = services_.clipboard ? services_.clipboard() : nullptr;
        // A missing clipboard and one that refuses the text end in the same log line.
        if (c && c->set(kShareText)) log_("host: Share: the share text is in the clipboard");
        else log_("host: Share: no clipboard to put the text in");
    } else if (method == "PodesiChatHead") {
        // Only the exact text "UpaliHead" turns the wish on; any other argument, even an empty
        // one, turns it off.
        if (ChatHead* h = services_.chatHead ? services_.chatHead() : nullptr) h->setWanted(argument == "UpaliHead");
        log_("host: PodesiChatHead " + argument);
    } else if (method == "Reklame" || method == "PrikaziOstaleReklame") {
        log_("host: " + method + " " + argument + ": no advertisements on the desktop");
    } else {
        log_("host: " + method + (argument.empty() ? std::string() : " " + argument));
    }
}

// A page of the game's configuration, opened by the desktop's opener (https and mailto only,
// never through a shell). A page with no address has no button, so this is only a log line.
void DesktopHost::openPage(const std::string& hook, const std::string& page) {
    const std::string a = services_.address ? services_.address(page) : std::string();
    LinkOpener* l = services_.links ? services_.links() : nullptr;
    // A missing link opener is logged just like a missing address.
    if (a.empty() || !l) {
        log_("host: " + hook + ": no address for \"" + page + "\"");
        return;
    }
    if (!l->open(a)) log_("host: " + hook + ": could not open " + a);
}

}  // namespace platform
