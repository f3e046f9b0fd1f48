/*
 * Carries messages between the game and the host app. Messages from the host set flags, mute the
 * sound or raise the permission dialogs; calls from the game go out as a method name with one
 * text. One instance serves the whole run: awake either keeps its object across scene loads or
 * hands its loader and dialogs to the instance already there. The ad calls share two pieces of
 * state: vremePrikazaReklame, which spaces them out, and pozvaneReklame, which marks a coming
 * pause as the ad's own.
 */
#include "game/services/komunikacija.h"

#include "engine/core/audio_system.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "game/bubbles/native_ad.h"
#include "game/talking/prva_scena.h"
#include "platform/host_bridge.h"

namespace game {

// The quoted names are what scenes and senders use, so renaming a method must leave its text as it
// is.
void Komunikacija::describe(engine::Describe<Komunikacija>& d) {
    d.field("prvascena", &Komunikacija::prvascena);
    d.field("blokadazbogChartboost", &Komunikacija::blokadazbogChartboost);
    d.field("loader", &Komunikacija::loader);
    d.field("nativeAdReklama", &Komunikacija::nativeAdReklama);
    d.field("mikrofonEkranAndroid", &Komunikacija::mikrofonEkranAndroid);
    d.field("mikrofonEkranAndroid2", &Komunikacija::mikrofonEkranAndroid2);
    d.field("vremePrikazaReklame", &Komunikacija::vremePrikazaReklame);

    d.op("ProverioNet", &Komunikacija::ProverioNet);
    d.op("ChartboostPrikazan", &Komunikacija::ChartboostPrikazan);
    d.op("ChartboostSklonjen", &Komunikacija::ChartboostSklonjen);
    d.op("ReklamaPrikazana", &Komunikacija::ReklamaPrikazana);
    d.op("ProverioVideoReklame", &Komunikacija::ProverioVideoReklame);
    d.op("ImaSamoAdMobVideo", &Komunikacija::ImaSamoAdMobVideo);
    d.op("UgasiZvukZaVideoReklame", &Komunikacija::UgasiZvukZaVideoReklame);
    d.op("UpaliZvukZaVideoReklame", &Komunikacija::UpaliZvukZaVideoReklame);
    d.op("OdgledaoVideoReklame", &Komunikacija::OdgledaoVideoReklame);
    d.op("ImaPermisiju", &Komunikacija::ImaPermisiju);
    d.op("NemaPermisiju", &Komunikacija::NemaPermisiju);
    d.op("PrikaziPrviDijalog", &Komunikacija::PrikaziPrviDijalog);
    d.op("PrikaziDrugiDijalog", &Komunikacija::PrikaziDrugiDijalog);
    d.op("RazneFunkcije", &Komunikacija::RazneFunkcije);

    d.op("Reklame", &Komunikacija::Reklame);
    d.op("PrikaziOstaleReklame", &Komunikacija::PrikaziOstaleReklame);
    d.op("PustiVideoReklame", &Komunikacija::PustiVideoReklame);
    d.op("ProveriVideoReklame", &Komunikacija::ProveriVideoReklame);
    d.op("FlurryDogadjaj", &Komunikacija::FlurryDogadjaj);
    d.op("SkorZaFlappy", &Komunikacija::SkorZaFlappy);
    d.op("SkorZaFoodDrop", &Komunikacija::SkorZaFoodDrop);
    d.op("WatchOutScore", &Komunikacija::WatchOutScore);
    d.op("ScorezaCatSpikes", &Komunikacija::ScorezaCatSpikes);
    d.op("ScorezaJump", &Komunikacija::ScorezaJump);
    d.op("SkorZaMastermind", &Komunikacija::SkorZaMastermind);
    d.op("SkloniChartboost", &Komunikacija::SkloniChartboost);
    d.op("ObrisiStareNotif", &Komunikacija::ObrisiStareNotif);
    d.op("ProveraInterneta", &Komunikacija::ProveraInterneta);
    d.op("ProveriStrelice", &Komunikacija::ProveriStrelice);
    d.op("PodesiChatHead", &Komunikacija::PodesiChatHead);
    d.op("RateLink", &Komunikacija::RateLink);
    d.op("MoreGamesLink", &Komunikacija::MoreGamesLink);
    d.op("PrivacyLink", &Komunikacija::PrivacyLink);
    d.op("FaceLike", &Komunikacija::FaceLike);
    d.op("FollowUS", &Komunikacija::FollowUS);
    d.op("Share", &Komunikacija::Share);
    d.op("MailUS", &Komunikacija::MailUS);
    d.op("RateUS", &Komunikacija::RateUS);
    d.op("PozoviPermisijuMicrophone", &Komunikacija::PozoviPermisijuMicrophone);
    d.op("OdbioPermisijuMicrophone", &Komunikacija::OdbioPermisijuMicrophone);
    d.op("GoToSettingsMicrophone", &Komunikacija::GoToSettingsMicrophone);
    d.op("PozoviPermisijuExternalStorage", &Komunikacija::PozoviPermisijuExternalStorage);
    d.op("GoToSettingsExternalStorage", &Komunikacija::GoToSettingsExternalStorage);
    d.op("ProveriPermisijuExternalStorage", &Komunikacija::ProveriPermisijuExternalStorage);
}

// Found by the object's name, so renaming the object breaks every caller; null when the object or
// its component is missing.
Komunikacija* Komunikacija::nadji(engine::Engine& e) {
    engine::GameObject* o = e.find("Komunikacija");
    return o ? o->getComponent<Komunikacija>() : nullptr;
}

platform::HostBridge* Komunikacija::host() const { return engine().service<platform::HostBridge>(); }

void Komunikacija::kuka(const std::string& metod, const std::string& arg) {
    // Without a host the call is silently dropped, so game code need not ask whether one is there.
    if (auto* h = host()) h->call(metod, arg);
}

// The method name serves both the log line and the host call, with the score sent as decimal text.
void Komunikacija::skor_(const char* metod, int skor) {
    log(std::string(metod) + " " + std::to_string(skor));
    kuka(metod, std::to_string(skor));
}

void Komunikacija::awake() {
    // The first scene loaded again (as a mini-game's exit may) brings a second bridge: the one
    // of the run takes over its screens and loader, and the newcomer stands aside.
    for (Komunikacija* k : engine().findComponents<Komunikacija>())
        if (k != this) {
            // Must come before the newcomer is switched off and awake returns: its fields are the
            // only link to the objects of the scene just loaded.
            k->preuzmi(*this);
            gameObject().setActive(false);
            return;
        }
    engine().markDontDestroyOnLoad(gameObject());
    // The first scene's objects go when the main scene loads; only weak handles are kept.
    loader_ = loader;
    ekran1_ = mikrofonEkranAndroid;
    ekran2_ = mikrofonEkranAndroid2;
    // Reached only by the instance that stays; a newcomer has returned above.
    if (prvascena) prvascena->PodesiNaPocetku();
}

void Komunikacija::start() {
    kuka("EkranUvekUpaljen");  // the screen never sleeps while the game runs
    if (auto* h = host()) h->attached();
    zakaziLoader();
}

void Komunikacija::zakaziLoader() {
    startRoutine(
        [](Komunikacija* self) -> engine::Routine {
            // The wait is only the latest moment: an answer about the microphone can raise the
            // loader earlier, and raising it again just repeats setActive(true).
            co_await engine::wait(kLoaderPosle);
            self->upaliLoader();
        }(this),
        "UpaliLoader");
}

// Replaces the handles whose objects went with the old scene, then starts the wait anew for the
// new loader.
void Komunikacija::preuzmi(const Komunikacija& novi) {
    loader_ = novi.loader;
    ekran1_ = novi.mikrofonEkranAndroid;
    ekran2_ = novi.mikrofonEkranAndroid2;
    zakaziLoader();
}

void Komunikacija::upaliLoader() {
    // The handle is read only now, so a loader replaced during the wait is the one shown, and one
    // that has gone is skipped.
    if (engine::GameObject* l = loader_.get()) l->setActive(true);
}

// ---- from the host -----------------------------------------------------------------

void Komunikacija::ProverioNet(const std::string& ima) { ImaNet = ima == "ima"; }

// The flag and the blocking object change together, here and in ChartboostSklonjen; the flag is
// kept even when the scene has no such object.
void Komunikacija::ChartboostPrikazan(const std::string&) {
    Chartboost = true;
    if (blokadazbogChartboost) blokadazbogChartboost->setActive(true);
}

void Komunikacija::ChartboostSklonjen(const std::string&) {
    Chartboost = false;
    if (blokadazbogChartboost) blokadazbogChartboost->setActive(false);
}

void Komunikacija::ReklamaPrikazana(const std::string&) {
    // The spacing of ads counts from the moment the host reports one shown.
    vremePrikazaReklame = static_cast<float>(engine().time().realtimeSinceStartup());
}

// Only the exact text "ima" means yes; any other answer clears the flag.
void Komunikacija::ProverioVideoReklame(const std::string& ima) { imaVideoReklame = ima == "ima"; }

void Komunikacija::ImaSamoAdMobVideo(const std::string& ima) { imaAdMobVideo = ima == "ima"; }

void Komunikacija::UgasiZvukZaVideoReklame(const std::string&) {
    // Sets the listener's volume, not that of single sounds, so one call covers them all; its
    // counterpart below sets it back to 1.
    if (auto* a = engine().system<engine::AudioSystem>()) a->setListenerVolume(0);
}

void Komunikacija::UpaliZvukZaVideoReklame(const std::string&) {
    if (auto* a = engine().system<engine::AudioSystem>()) a->setListenerVolume(1);
}

void Komunikacija::OdgledaoVideoReklame(const std::string&) {
    // The potion is saved before the screen is told, so a screen that reads the count on this
    // message sees the new one: 2 is already 3. Without KontrolaEkrana the potion still counts.
    if (engine::Store* s = engine().store()) s->setInt("kolicinaPotoins", s->getInt("kolicinaPotoins") + 1);
    if (engine().find("KontrolaEkrana")) engine().send("KontrolaEkrana", "UpaliOdgledaoVideo");
}

// Gate for the four permission messages: an unknown permission is logged under the message's name,
// and the caller then does nothing.
bool Komunikacija::jeMikrofon(const std::string& permisija, const char* poruka, Komunikacija& k) {
    if (permisija == "microphone") return true;
    k.log(std::string(poruka) + ": nepoznata dozvola \"" + permisija + "\"");
    return false;
}

void Komunikacija::ImaPermisiju(const std::string& permisija) {
    if (jeMikrofon(permisija, "ImaPermisiju", *this)) upaliLoader();
}

void Komunikacija::NemaPermisiju(const std::string& permisija) {
    // A refusal goes on to the loader just as a grant does, so the game starts without the
    // microphone too.
    if (jeMikrofon(permisija, "NemaPermisiju", *this)) upaliLoader();
}

void Komunikacija::PrikaziPrviDijalog(const std::string& permisija) {
    if (!jeMikrofon(permisija, "PrikaziPrviDijalog", *this)) return;
    // The dialog belongs to the first scene; once that is gone the handle gives null and the
    // message has no effect.
    if (engine::GameObject* e = ekran1_.get()) e->setActive(true);
}

void Komunikacija::PrikaziDrugiDijalog(const std::string& permisija) {
    if (!jeMikrofon(permisija, "PrikaziDrugiDijalog", *this)) return;
    if (engine::GameObject* e = ekran2_.get()) e->setActive(true);
}

// ---- from the game -----------------------------------------------------------------

bool Komunikacija::razmakProsao() const {
    // Uses real time, so the interval runs on while the game is paused.
    return engine().time().realtimeSinceStartup() - vremePrikazaReklame >= kRazmakReklama;
}

void Komunikacija::Reklame(const std::string& mesto) {
    // Too soon after the last ad, the request is dropped, not put off. Reklame does not restart
    // the interval itself; ReklamaPrikazana does when the ad is shown.
    if (!razmakProsao()) return;
    // Set before the host is called, so it already stands if the ad pauses the app at once.
    if (ImaNet) pozvaneReklame = true;
    auto* h = host();
    if (h) h->call("Reklame", mesto);
    // Where no ad comes up, nothing pauses the app for it: the flag must not stay set, or the
    // player's next real pause would skip planning the reminders.
    if (!h || !h->adFollowsRequest()) pozvaneReklame = false;
}

void Komunikacija::PrikaziOstaleReklame(const std::string& mesto) {
    if (!razmakProsao()) return;
    if (ImaNet) pozvaneReklame = true;
    // Here the interval restarts with the request itself, so a Reklame that follows directly is
    // held back even if no ad was shown.
    vremePrikazaReklame = static_cast<float>(engine().time().realtimeSinceStartup());
    auto* h = host();
    if (h) h->call("PrikaziOstaleReklame", mesto);
    if (!h || !h->adFollowsRequest()) pozvaneReklame = false;
    // Shown whether or not there is a host or a network, once the interval has passed.
    if (nativeAdReklama) nativeAdReklama->setActive(true);
}

// There is no interval check here, so a video can be asked for right after another ad.
void Komunikacija::PustiVideoReklame() {
    if (ImaNet) pozvaneReklame = true;
    auto* h = host();
    if (h) h->call("PustiVideoReklame", "");
    if (!h || !h->adFollowsRequest()) pozvaneReklame = false;
}

void Komunikacija::ProveriVideoReklame() {}

// The game:: prefix is needed: the member hides the free function of the same name, and without it
// the method would call itself for ever.
bool Komunikacija::ProveriDaLiImaNativeInterstitial() const { return game::ProveriDaLiImaNativeInterstitial(); }

void Komunikacija::PodesiChatHead(const std::string& kako) {
    // Only these two words reach the host; a misspelt one is logged and goes no further.
    if (kako != "UpaliHead" && kako != "UgasiHead") {
        log("PodesiChatHead: \"" + kako + "\" nije ni UpaliHead ni UgasiHead");
        return;
    }
    kuka("PodesiChatHead", kako);
}

void Komunikacija::FlurryDogadjaj(const std::string& dogadjaj) { kuka("FlurryDogadjaj", dogadjaj); }

}  // namespace game
