#pragma once
// The cat's thought bubbles, on an object of the room that carries them: a few seconds after the
// room opens she may think of the native ad, when one is ready, or of another of the maker's
// apps that the player does not have yet. The promoted apps are configuration
// (assets/config/promocije.json); with none configured she keeps her thoughts to herself.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "game/bubbles/izbor_bubble.h"
#include "game/bubbles/promocije.h"

namespace game {

class ThinkBubbles : public engine::Component {
public:
    // A bubble is on screen (its PozicijaBubbles keeps this).
    static inline bool PrikazanBubble = false;

    // 0, 1, 3, 4: the promoted apps' bubbles; 2: the fifth app's, never chosen here; 5: the
    // native ad's.
    std::vector<engine::GameObject*> thinkBubblesGame;
    std::string konfiguracija = "config/promocije.json";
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

    const std::vector<Promocija>& promocije() const { return promocije_; }
    // Apps given here take the place of the configuration file's, which is then not read.
    void postaviPromocije(std::vector<Promocija> apps) {
        promocije_ = std::move(apps);
        ucitano_ = true;
    }

private:
    const AppInstallQuery* host() const;
    void sakrijSve();
    std::vector<Promocija> promocije_;
    bool ucitano_ = false;
};

}  // namespace game
