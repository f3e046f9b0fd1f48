/*
 * Chooses a thought some seconds after the object is enabled, shows its bubble for a limited time
 * and carries out what a tap asks for. Choosing ends in pokazi, which runs the timed routine, and
 * closing ends in sakrijSve, which resets the shared state. Three names tie the pending work
 * together, for the delayed choice, the display routine and the delayed ad close, so each can be
 * cancelled on its own.
 */
#include "game/bubbles/think_bubbles.h"

#include "engine/core/engine.h"
#include "engine/core/render.h"
#include "game/bubbles/native_ad.h"
#include "game/frame/shared_flags.h"
#include "platform/link_opener.h"

namespace game {

namespace {
constexpr const char* kIzbor = "UpaliBubbleZaSpavacu";
constexpr const char* kPrikaz = "UkljuciBubble";
constexpr const char* kNative = "ZatvoriNativeAd";

// The host bridge as it stands answers that every app is installed.
struct SveInstalirano : AppInstallQuery {
    bool IsAppInstalled(const std::string&) const override { return true; }
};
const SveInstalirano kSveInstalirano;
}  // namespace

void ThinkBubbles::describe(engine::Describe<ThinkBubbles>& d) {
    MACA_FIELDS(d, thinkBubblesGame, konfiguracija, zeljaBubble, zeljaSlika, zeljeKonfiguracija, trajanjeBubble);
    MACA_OPS(d, UgasiSveBubble, UpaliBubbleZaSpavacu, UkljuciBubble);
}

// Read once, when the room that carries the bubbles first opens.
void ThinkBubbles::awake() {
    // The flag is also set by postaviPromocije, so a list given before awake is kept.
    if (!ucitano_) promocije_ = ucitajPromocije(engine(), konfiguracija);
    ucitano_ = true;
    if (!zeljeUcitane_) zelje_ = ucitajZelje(engine(), zeljeKonfiguracija);
    zeljeUcitane_ = true;
}

void ThinkBubbles::onEnable() {
    // onDisable stops the timers but hides nothing, so a bubble left from the last visit is
    // cleared here.
    UgasiSveBubble();
    invoke(kIzbor, kPosleUlaska, [this] { UpaliBubbleZaSpavacu(); });
}

void ThinkBubbles::onDisable() {
    cancelInvoke(kIzbor);
    cancelInvoke(kNative);
    stopRoutine(kPrikaz);
}

const AppInstallQuery* ThinkBubbles::host() const {
    engine::GameObject* k = engine().find("Komunikacija");
    if (!k) return nullptr;
    // The bridge is recognised by interface, not by type name; the first component that implements
    // the query answers.
    for (const auto& c : k->components())
        if (auto* q = dynamic_cast<const AppInstallQuery*>(c.get())) return q;
    // With every app reported installed the choice comes to kBezBubble, unless a native ad is
    // ready, and a wish is shown.
    return &kSveInstalirano;
}

int ThinkBubbles::ProveriBubbleZaEksterneIgre() const { return game::ProveriBubbleZaEksterneIgre(promocije_, host()); }

void ThinkBubbles::UpaliBubbleZaSpavacu() {
    const int i = izaberiBubble(ProveriDaLiImaNativeInterstitial(), KomunikacijaFlags::Chartboost, promocije_, host());
    if (PrikazanBubble) return;
    if (i == kBezBubble) PokaziZelju();
    else UkljuciBubble(i);
}

void ThinkBubbles::UkljuciBubble(int i) {
    if (i < 0 || i >= static_cast<int>(thinkBubblesGame.size()) || !thinkBubblesGame[static_cast<std::size_t>(i)])
        return;
    pokazi(thinkBubblesGame[static_cast<std::size_t>(i)]);
}

void ThinkBubbles::PokaziZelju() {
    if (zelje_.empty() || !zeljaBubble) return;
    const int n = static_cast<int>(zelje_.size());
    int k = engine().random().range(0, n);
    // With three wishes, a repeat of 2 moves on to (2 + 1) % 3 = 0; a single wish may repeat.
    if (n > 1 && k == prethodna_) k = (k + 1) % n;
    sadasnja_ = prethodna_ = k;
    if (zeljaSlika) zeljaSlika->sprite = zelje_[static_cast<std::size_t>(k)].slika;
    pokazi(zeljaBubble);
}

void ThinkBubbles::IspuniZelju() {
    const ZeljaMacke* z = sadasnjaZelja();
    if (!z) return;
    // Read before UgasiSveBubble, which sets sadasnja_ to -1 and so ends the current wish.
    const char* poruka = porukaZaZelju(z->zelja);
    UgasiSveBubble();
    log(std::string("zelja: ") + poruka);
    if (engine().find("Glavni")) engine().send("Glavni", poruka);
}

void ThinkBubbles::pokazi(engine::GameObject* shown) {
    stopRoutine(kPrikaz);
    startRoutine(
        [](ThinkBubbles* self, engine::GameObject* bubble) -> engine::Routine {
            bubble->setActive(true);
            if (self->trajanjeBubble <= 0) co_return;
            co_await engine::wait(self->trajanjeBubble);
            // Not UgasiSveBubble, which would stop this very routine while it is running.
            self->sakrijSve();
        }(this, shown),
        kPrikaz);
}

void ThinkBubbles::sakrijSve() {
    PrikazanBubble = false;
    sadasnja_ = -1;
    for (auto* b : thinkBubblesGame)
        if (b) b->setActive(false);
    if (zeljaBubble) zeljaBubble->setActive(false);
}

void ThinkBubbles::UgasiSveBubble() {
    stopRoutine(kPrikaz);
    sakrijSve();
}

void ThinkBubbles::OtvoriProdavnicu(int app) {
    if (app >= 0 && app < static_cast<int>(promocije_.size())) {
        const std::string& adresa = promocije_[static_cast<std::size_t>(app)].adresa;
        auto* links = engine().service<platform::LinkOpener>();
        if (links && links->open(adresa)) log("otvaram prodavnicu: " + adresa);
        else log("prodavnica se ne otvara: " + adresa);
    }
    UgasiSveBubble();
}

void ThinkBubbles::ZatvoriNativeAd(double delay) {
    auto zatvori = [this] {
        UgasiSveBubble();
        if (auto* izvor = engine().findComponent<NativeAdSource>()) izvor->reload();
    };
    // A newer request replaces a waiting one, so closing at once during the one-second delay
    // reloads the ad once, not twice.
    cancelInvoke(kNative);
    if (delay <= 0) zatvori();
    else invoke(kNative, delay, zatvori);
}

}  // namespace game
