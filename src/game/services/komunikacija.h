#pragma once
// The game's end of its channel to the host it runs in, on the object "Komunikacija": made in
// the first scene and kept for the whole run. The host tells it of the network, ads shown and
// hidden, a rewarded video watched and the microphone permission; the game asks it for ads,
// reports events and scores and opens links. Behind it sits the platform's HostBridge (the
// desktop, or a fake in tests); the shared ad state lives in KomunikacijaFlags.
#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/bubbles/izbor_bubble.h"
#include "game/frame/shared_flags.h"

namespace platform {
class HostBridge;
}

namespace game {

class prvaScena;

class Komunikacija : public engine::Component, public KomunikacijaFlags, public AppInstallQuery {
public:
    // Set in the first scene. The loader and the microphone screens belong to that scene and go
    // with it; the blocker and the native-ad panel are kept with this object.
    prvaScena* prvascena = nullptr;
    engine::GameObject* blokadazbogChartboost = nullptr;
    engine::GameObject* loader = nullptr;
    engine::GameObject* nativeAdReklama = nullptr;
    engine::GameObject* mikrofonEkranAndroid = nullptr;
    engine::GameObject* mikrofonEkranAndroid2 = nullptr;
    float vremePrikazaReklame = -30;  // real time of the last ad shown

    static constexpr float kRazmakReklama = 30;  // seconds between ads
    static constexpr float kLoaderPosle = 3;

    static void describe(engine::Describe<Komunikacija>& d);
    void awake() override;
    void start() override;

    // ---- from the host ----
    void ProverioNet(const std::string& ima);
    void ChartboostPrikazan(const std::string&);
    void ChartboostSklonjen(const std::string&);
    void ReklamaPrikazana(const std::string&);
    void ProverioVideoReklame(const std::string& ima);
    void ImaSamoAdMobVideo(const std::string& ima);
    void UgasiZvukZaVideoReklame(const std::string&);
    void UpaliZvukZaVideoReklame(const std::string&);
    void OdgledaoVideoReklame(const std::string&);
    void ImaPermisiju(const std::string& permisija);
    void NemaPermisiju(const std::string& permisija);
    void PrikaziPrviDijalog(const std::string& permisija);
    void PrikaziDrugiDijalog(const std::string& permisija);
    void RazneFunkcije(const std::string&) {}

    // ---- from the game ----
    void Reklame(const std::string& mesto);
    void PrikaziOstaleReklame(const std::string& mesto);
    void PustiVideoReklame();
    void ProveriVideoReklame();
    bool ProveriDaLiImaNativeInterstitial() const;
    void FlurryDogadjaj(const std::string& dogadjaj);
    void SkorZaFlappy(int skor) { skor_("SkorZaFlappy", skor); }
    void SkorZaFoodDrop(int skor) { skor_("SkorZaFoodDrop", skor); }
    void WatchOutScore(int skor) { skor_("WatchOutScore", skor); }
    void ScorezaCatSpikes(int skor) { skor_("ScorezaCatSpikes", skor); }
    void ScorezaJump(int skor) { skor_("ScorezaJump", skor); }
    void SkorZaMastermind(int skor) { skor_("SkorZaMastermind", skor); }
    void SkloniChartboost() { kuka("SkloniChartboost"); }
    void ObrisiStareNotif() { kuka("ObrisiStareNotif"); }
    void ProveraInterneta() { kuka("ProveraInterneta"); }
    void ProveriStrelice() { kuka("ProveriStrelice"); }
    // "UpaliHead" / "UgasiHead": whether the cat may sit on the desktop while the game is away.
    void PodesiChatHead(const std::string& kako);
    void RateLink() { kuka("RateLink"); }
    void MoreGamesLink() { kuka("MoreGamesLink"); }
    void PrivacyLink() { kuka("PrivacyLink"); }
    void FaceLike() { kuka("FaceLike"); }
    void FollowUS() { kuka("FollowUS"); }
    void Share() { kuka("Share"); }
    void MailUS() { kuka("MailUS"); }
    void RateUS() { kuka("RateUS"); }
    void PozoviPermisijuMicrophone() { kuka("PozoviPermisijuMicrophone"); }
    // The first microphone screen's close button: the player said no. A phone asks its system
    // again behind the screen; the desktop has no system dialog, so the answer is the button.
    void OdbioPermisijuMicrophone() { kuka("OdbioPermisijuMicrophone"); }
    void GoToSettingsMicrophone() { kuka("GoToSettingsMicrophone"); }
    void PozoviPermisijuExternalStorage() { kuka("PozoviPermisijuExternalStorage"); }
    void GoToSettingsExternalStorage() { kuka("GoToSettingsExternalStorage"); }
    void ProveriPermisijuExternalStorage() { kuka("ProveriPermisijuExternalStorage"); }
    bool CheckMicPermision() const { return false; }
    bool IsAppInstalled(const std::string&) const override { return true; }

    // The bridge of the running game, or null (a scene opened directly has none).
    static Komunikacija* nadji(engine::Engine& e);

private:
    platform::HostBridge* host() const;
    void kuka(const std::string& metod, const std::string& arg = {});
    void skor_(const char* metod, int skor);
    void upaliLoader();
    void zakaziLoader();
    void preuzmi(const Komunikacija& novi);
    bool razmakProsao() const;
    static bool jeMikrofon(const std::string& permisija, const char* poruka, Komunikacija& k);

    engine::WeakObject loader_, ekran1_, ekran2_;
};

}  // namespace game
