#pragma once
// The cat's thought bubbles, on an object of the room that carries them: a few seconds after the
// room opens she may think of the native ad, when one is ready, or of another of the maker's
// apps that the player does not have yet. The promoted apps are configuration
// (assets/config/promocije.json). With none to show (the desktop has no store) she thinks of
// something she would like to do in this game instead (assets/config/zelje.json), and a tap on
// that bubble takes the player there.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"
#include "game/bubbles/izbor_bubble.h"
#include "game/bubbles/promocije.h"
#include "game/bubbles/zelje.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A bubble is on screen (its PozicijaBubbles keeps this).
#define THINK_BUBBLES_FLAGS(X) X(bool, PrikazanBubble, false)

class ThinkBubbles : public engine::Component {
public:
    MACA_SHARED_FLAGS("ThinkBubbles", THINK_BUBBLES_FLAGS)

    // 0, 1, 3, 4: the promoted apps' bubbles; 2: the fifth app's, never chosen here; 5: the
    // native ad's.
    std::vector<engine::GameObject*> thinkBubblesGame;
    std::string konfiguracija = "config/promocije.json";
    // The bubble of her own wishes, and the picture in it that shows what she wishes for.
    engine::GameObject* zeljaBubble = nullptr;
    engine::SpriteRenderer* zeljaSlika = nullptr;
    std::string zeljeKonfiguracija = "config/zelje.json";
    // How long a thought stays before it fades, in seconds; 0 keeps it until it is tapped.
    double trajanjeBubble = 12;

    static constexpr double kPosleUlaska = 3;  // seconds after the room opens

    static void describe(engine::Describe<ThinkBubbles>& d);
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void UgasiSveBubble();
    void UpaliBubbleZaSpavacu();
    void UkljuciBubble(int i);
    int ProveriBubbleZaEksterneIgre() const;

    // Opens the store page of a promoted app (0-based) through the platform, then the thoughts end.
    void OtvoriProdavnicu(int app);
    // Ends the thoughts and asks the ad source for another native ad, now or after `delay`.
    void ZatvoriNativeAd(double delay);
    // Shows one of her wishes (not the one she had last time, when she has more).
    void PokaziZelju();
    // The wish bubble was tapped: the thoughts end and the main screen takes the player there.
    void IspuniZelju();
    // The wish on screen, or nullptr.
    const ZeljaMacke* sadasnjaZelja() const {
        return sadasnja_ >= 0 && sadasnja_ < static_cast<int>(zelje_.size())
            ? &zelje_[static_cast<std::size_t>(sadasnja_)]
            : nullptr;
    }

    const std::vector<Promocija>& promocije() const { return promocije_; }
    // Apps given here take the place of the configuration file's, which is then not read.
    void postaviPromocije(std::vector<Promocija> apps) {
        promocije_ = std::move(apps);
        ucitano_ = true;
    }
    void postaviZelje(std::vector<ZeljaMacke> wishes) {
        zelje_ = std::move(wishes);
        zeljeUcitane_ = true;
    }

private:
    const AppInstallQuery* host() const;
    void sakrijSve();
    void pokazi(engine::GameObject* bubble);
    std::vector<Promocija> promocije_;
    bool ucitano_ = false;
    std::vector<ZeljaMacke> zelje_;
    bool zeljeUcitane_ = false;
    int sadasnja_ = -1;
    int prethodna_ = -1;
};

}  // namespace game
