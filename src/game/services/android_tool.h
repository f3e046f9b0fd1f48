#pragma once
// The game's bridge to its publisher's SDK, on the object "AndroidObj": made on first use and
// kept for the whole run. It calls the SDK by method name (ads, the microphone permission, the
// store's buttons, moments of the game's life) and hears its answers as named messages. Once a
// start it looks up where the player is by IP address; when that fails or the player is in one
// of a few cities, banners and native ads stay off for the run (the shield).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/idle/ad_events.h"

namespace platform {
class PublisherSdk;
class WebGet;
struct WebReply;
}  // namespace platform

namespace game {

// The request kinds; the decimal value travels to and from the SDK.
enum class AndroidToolEnum { None = 0, VideoClick = 1, KillAll = 2, TP = 3, NBWeapon = 4, Respawn = 5, Microphone = 6 };
// The stores the game is sold in.
enum class Platform { NONE = 0, OPPO = 1, VIVO = 2, HUAWEI = 3, HONOR = 4, XIAOMI = 5 };

std::optional<AndroidToolEnum> androidToolEnumIzTeksta(const std::string& s);  // "1" or "VideoClick"
std::optional<Platform> platformaIzImena(const std::string& s);                // "OPPO" ...

// Where the lookup service lives. Read from assets/config/ip_lookup.json ("adresa", shipped
// empty: no request at all, and the shield stays on); a host may provide its own.
struct IpLookupConfig {
    std::string adresa;  // "https://host[:port]"; the path is always "/getIp"
};

class AndroidTool : public engine::Component, public PublisherAdEvents {
public:
    // A callback stays with the component that gave it: once that component is gone, an
    // answer for it is reported and dropped instead of running into freed memory.
    using Povratni = std::function<void(const std::string& odgovor)>;

    static inline AndroidTool* _single = nullptr;
    static constexpr int kTimeoutMs = 2000;
    static constexpr const char* kPutanja = "/getIp";

    bool ShieldAddress = false;
    std::string GetjsonText;
    const std::array<std::string, 5> PinBiAddress{"北京市", "上海市", "广州市", "深圳市", "东莞市"};
    bool useZiTanChest = false;
    bool useZiTanYuanSheng = false;
    Platform currentPlatform = Platform::NONE;
    // Registered by the settings panel, which a scene load takes away: weak handles.
    engine::WeakObject hideBtn, moreBtn, quitBtn, kefuBtn;

    static void describe(engine::Describe<AndroidTool>& d);
    // The one instance, made the first time it is asked for.
    static AndroidTool& single(engine::Engine& e);
    void onDestroy() override;

    // ---- game -> SDK ----
    void CallAdEvent(AndroidToolEnum type, engine::Component* vlasnik, Povratni callback);
    // For those that live through the whole run (the chest prompt): no owner to outlive.
    void CallAdEvent(int kind, std::function<void()> done) override;
    void GetMicrophone(engine::Component* vlasnik, Povratni callback);
    void ChaPing();
    void ShowBanner() { poziv("ShowBanner"); }
    void Ad3Func() { poziv("BtnChaPing"); }
    void KeFu() { poziv("KeFu"); }
    void MoreGame() { poziv("MoreGame"); }
    void QuitGame() { poziv("QuitGame"); }
    void YinSiButton() { poziv("Hide"); }
    void ExitCallBack() { poziv("U3DToAndroidExit"); }
    void TimerAD() { poziv("TimerAD"); }
    void DeleteAllAD() { poziv("DeleteAllAD"); }
    void IniVersion() { poziv("Version"); }
    void GetPlatform() { poziv("JudgeChannel"); }
    void CallSelectLevel() { poziv("OnSelectLevel"); }
    void CallPause() { poziv("OnPause"); }
    void CallGameOver() { poziv("OnGameOver"); }
    void CallBackMain() { poziv("OnBackMain"); }
    void CallGameStart() { poziv("OnGameStart"); }
    void CallFloatWindow() { poziv("OnFloatWindow"); }
    void CallZiTanChest() { poziv("OnZiTanChest"); }
    void CallZiTanYuanSheng() { poziv("OnZiTanYuanSheng"); }
    // The settings panel's store buttons (privacy, more games, quit, customer service).
    void AddBtn(engine::GameObject* hide, engine::GameObject* more, engine::GameObject* quit, engine::GameObject* kefu);

    // ---- SDK -> game ----
    void AdSuccessCallBack(const std::string& s);
    void MicrophoneCallBack(const std::string& s);
    void AdChestCallBack(const std::string& s);
    void AdZiTanChestCallBack(const std::string& s);
    void AdZiTanYuanShengCallBack(const std::string& s);
    void SetPlatform(const std::string& s);
    void SetVersion(const std::string& s);
    void ShowBaoXiang(const std::string&);
    void ShowYS(const std::string&) { ChaPing(); }
    void ShowYuanSheng(const std::string&) { ChaPing(); }

    // The walk over a lookup reply: true when it was the expected JSON (the shield is then
    // decided by the cities), false when it was not (the caller turns the shield on).
    bool procitajOdgovor(const std::string& json);
    bool lookupRunning() const { return isRoutineRunning("IpLookup"); }

private:
    struct Pozvani {
        bool saVlasnikom = false;
        engine::WeakObject vlasnik;
        Povratni fn;
    };
    void upisi(AndroidToolEnum type, engine::Component* vlasnik, Povratni fn);
    void pozovi(AndroidToolEnum type, const std::string& s);
    void poziv(const std::string& metod, const std::string& arg = {});
    void pokreniPretragu();
    void primeni(const platform::WebReply& r);
    void podesiDugmad();
    IpLookupConfig podesavanja() const;

    platform::PublisherSdk* jo_ = nullptr;
    std::shared_ptr<const platform::WebReply> odgovor_;  // the lookup under way
    std::map<AndroidToolEnum, std::optional<Pozvani>> actions_;
};

}  // namespace game
