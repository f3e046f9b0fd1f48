/*
 * Ties screens to ads: the small placement components pass their own enabling on to AndroidTool,
 * while the native-ad panel draws from the AdMobNativeAd that put itself in _instanca. An ad that
 * arrives is marked by ucitan, and update() then sets potpunoUcitan, which lets the pictures out,
 * and the shared imaNativeAd. Opening the panel asks Komunikacija for silence and raises the
 * Chartboost flag. Closing it asks the source to reload and then deactivates the panel, and
 * onDisable undoes both.
 */
#include "game/services/reklame.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/frame/shared_flags.h"
#include "game/services/android_tool.h"
#include "game/services/komunikacija.h"

namespace game {

void javiGameStart(engine::Engine& e) { AndroidTool::single(e).CallGameStart(); }
void javiPause(engine::Engine& e) { AndroidTool::single(e).CallPause(); }
void javiBackMain(engine::Engine& e) { AndroidTool::single(e).CallBackMain(); }
void javiSelectLevel(engine::Engine& e) { AndroidTool::single(e).CallSelectLevel(); }
void javiFloatWindow(engine::Engine& e) { AndroidTool::single(e).CallFloatWindow(); }

void ShowBanner::onEnable() {
    AndroidTool& t = AndroidTool::single(engine());
    if (!t.ShieldAddress) t.ShowBanner();
}

void ShowNative::describe(engine::Describe<ShowNative>& d) { MACA_FIELDS(d, notShowOnEnable, firstNotShow); }

// notShowOnEnable wins and leaves firstNotShow untouched. With firstNotShow alone, the first
// showing is skipped and each later one asks for the interstitial, unless ShieldAddress is set.
void ShowNative::onEnable() {
    if (notShowOnEnable) return;
    if (firstNotShow) {
        firstNotShow = false;
        return;
    }
    AndroidTool& t = AndroidTool::single(engine());
    if (!t.ShieldAddress) t.ChaPing();
}

// ---- the native-ad source ------------------------------------------------------------

void AdMobNativeAd::describe(engine::Describe<AdMobNativeAd>& d) { MACA_FIELDS(d, appId, unitId); }

void AdMobNativeAd::awake() {
    _instanca = this;
    // Kept across scene changes, so that _instanca stays valid for panels in later scenes.
    engine().markDontDestroyOnLoad(gameObject());
}

void AdMobNativeAd::start() {
    ucitan = false;
    potpunoUcitan = false;
    RequestNativeAd();
}

void AdMobNativeAd::update() {
    // Hands an ad on once: potpunoUcitan closes this branch until reload() clears both flags.
    if (ucitan && !potpunoUcitan) {
        potpunoUcitan = true;
        KomunikacijaFlags::imaNativeAd = true;
    }
}

void AdMobNativeAd::reload() {
    startRoutine(
        [](AdMobNativeAd* self) -> engine::Routine {
            // Real time, so a stopped game does not hold the reload up. Until the second is over,
            // the old ad stays available to icon() and bigImage(). The flags are cleared before
            // the request so that they describe the new ad only.
            co_await engine::waitRealtime(1.0);
            self->ucitan = false;
            self->potpunoUcitan = false;
            KomunikacijaFlags::imaNativeAd = false;
            self->RequestNativeAd();
        }(this),
        "Ponovo");
}

void AdMobNativeAd::onDestroy() {
    if (_instanca == this) _instanca = nullptr;
}

// ---- the native-ad panel -------------------------------------------------------------

RasporedNativa rasporediNativ(float sirinaPanela, float visinaPlatna, float odnosSlike, bool dijalog) {
    constexpr float kMargina = 20.0f / 100.0f;  // 20 units of a 100-unit canvas, in world units
    RasporedNativa r;
    r.slikaSirina = std::max(0.0f, sirinaPanela - 2 * kMargina);
    const float najvise = dijalog ? 5.0f : 0.4f * visinaPlatna;  // 500 units in dialog mode
    r.slikaVisina = odnosSlike > 0 ? r.slikaSirina / odnosSlike : 0;
    // With a panel 5 wide, a canvas 10 high and no dialog, the limit is 4. A 2:1 picture fits at
    // 4.6 by 2.3; a square one would be 4.6 high, so it is cut to 4 by 4. In dialog mode the limit
    // is 5 and the square keeps 4.6. An unknown ratio, passed as 0, gives height 0 and never gets
    // here.
    if (r.slikaVisina > najvise) {
        r.slikaVisina = najvise;
        r.slikaSirina = najvise * odnosSlike;
    }
    r.tekstSirina = std::max(0.0f, sirinaPanela - 0.6f);
    return r;
}

void native_ad_calculations::describe(engine::Describe<native_ad_calculations>& d) {
    MACA_FIELDS(d, kamera, ikonica, logo, slika, naslov, opis, poziv, sirinaPanela, visinaPlatna, dijalog);
}

void native_ad_calculations::onEnable() {
    zatvara_ = false;
    engine::Engine& e = engine();
    if (Komunikacija* k = Komunikacija::nadji(e)) k->UgasiZvukZaVideoReklame("");
    KomunikacijaFlags::Chartboost = true;
    // May be null when no source is alive; the panel then opens with empty pictures, and the logo,
    // which is tied to the icon, is hidden.
    NativeAdSource* izvor = AdMobNativeAd::_instanca;
    const std::string ik = izvor ? izvor->icon() : std::string();
    if (ikonica) ikonica->sprite = ik;
    if (logo) logo->setActive(!ik.empty());
    if (slika) slika->sprite = izvor ? izvor->bigImage() : std::string();
    if (naslov) naslov->text = KomunikacijaFlags::adtitleFace;
    if (opis) opis->text = KomunikacijaFlags::adDescription;
    if (poziv) poziv->text = KomunikacijaFlags::adCalltoActionFace;
    e.time().timeScale = 1;
    startRoutine(
        [](native_ad_calculations* self) -> engine::Routine {
            // The picture's size is read after this short wait, not at the moment the sprite is
            // assigned, because its proportions decide the whole layout. A missing picture or a
            // zero height counts as ratio 0.
            co_await engine::waitRealtime(0.1);
            const float odnos = self->slika && self->slika->size.y > 0 ? self->slika->size.x / self->slika->size.y : 0;
            self->raspored = rasporediNativ(self->sirinaPanela, self->visinaPlatna, odnos, self->dijalog);
            if (self->slika) self->slika->size = {self->raspored.slikaSirina, self->raspored.slikaVisina};
            if (self->opis) self->opis->maxWidth = self->raspored.tekstSirina;
        }(this),
        "Rasporedi");
}

void native_ad_calculations::zatvori(double posle) {
    zatvara_ = true;
    engine().time().timeScale = 1;
    startRoutine(
        [](native_ad_calculations* self, double p) -> engine::Routine {
            co_await engine::waitRealtime(p);
            if (AdMobNativeAd::_instanca) AdMobNativeAd::_instanca->reload();
            co_await engine::waitRealtime(0.1);
            self->gameObject().setActive(false);
        }(this, posle),
        "Zatvori");
}

void native_ad_calculations::update() {
    if (zatvara_) return;
    engine::Engine& e = engine();
    // The panel covers the game as a full-screen ad does; its own buttons are hit directly.
    auto pogodak = [&]() -> std::string {
        if (!kamera) return {};
        engine::RaycastHit h = e.raycast(kamera->screenPointToRay(e.input().mousePosition()), 30);
        return h ? h.gameObject()->name() : std::string();
    };
    if (e.input().getMouseButtonDown(0)) pritisnut_ = pogodak();
    // Only these two object names count, and the release must hit the same one as the press.
    // Renaming either object in the scene would leave its button dead.
    if (e.input().getMouseButtonUp(0) && !pritisnut_.empty() && pogodak() == pritisnut_ &&
        (pritisnut_ == "ctaButton" || pritisnut_ == "iconButton")) {
        zatvori(1.0);
        return;
    }
    if (e.input().getKeyUp(engine::Key::Back)) zatvori(0.1);
}

// Hidden: the game gets its time and its sound back, and no full-screen ad covers it any more.
void native_ad_calculations::onDisable() {
    // Also reached when something other than zatvori() hides the panel, so the game is released on
    // that path too.
    engine().time().timeScale = 1;
    if (Komunikacija* k = Komunikacija::nadji(engine())) k->UpaliZvukZaVideoReklame("");
    KomunikacijaFlags::Chartboost = false;
}

// ---- download arrows -----------------------------------------------------------------

void downloadStrelice::describe(engine::Describe<downloadStrelice>& d) {
    MACA_FIELDS(d, strelice);
    MACA_OPS(d, PodesiIkonice);
}

// Each character drives the arrow at the same position: 'i' hides it, anything else shows it. With
// two arrows, "iox" hides the first, shows the second and ignores the x.
void downloadStrelice::PodesiIkonice(const std::string& t) {
    // Arrows past the end of a short text keep what they show.
    for (std::size_t i = 0; i < strelice.size() && i < t.size(); ++i)
        if (strelice[i]) strelice[i]->setActive(t[i] != 'i');
}

// ---- the store buttons ---------------------------------------------------------------

void More::describe(engine::Describe<More>& d) { MACA_FIELDS(d, yinSi, keFu, zhuXiao, moreGame, kamera); }

void More::start() {
    AndroidTool& t = AndroidTool::single(engine());
    // The argument order differs from the order of the fields, and all four are plain GameObject
    // pointers, so the compiler would not notice a swap.
    t.AddBtn(yinSi, moreGame, zhuXiao, keFu);
    t.GetPlatform();
}

void More::update() {
    engine::Engine& e = engine();
    press_.pressed(e, kamera, 30);
    // An empty name means no button was released this frame. Buttons are told apart by object name
    // alone, so the four names must differ; with equal names the earlier branch wins.
    const std::string ime = press_.released(e, kamera, 30);
    if (ime.empty()) return;
    if (yinSi && ime == yinSi->name()) YinSi();
    else if (keFu && ime == keFu->name()) KeFu();
    else if (zhuXiao && ime == zhuXiao->name()) ZhuXiao();
    else if (moreGame && ime == moreGame->name()) MoreGame();
}

void More::YinSi() { AndroidTool::single(engine()).YinSiButton(); }
void More::KeFu() { AndroidTool::single(engine()).KeFu(); }
void More::ZhuXiao() { AndroidTool::single(engine()).QuitGame(); }
void More::MoreGame() { AndroidTool::single(engine()).MoreGame(); }

}  // namespace game
