#pragma once
// The main scene's controller, on "Glavni": lays out the buttons for the screen's shape, switches
// the cat's rooms, acts on every button of the main screen, restores a cat left asleep, and shows
// the short hint bubbles. The bedroom's nap (bedroom/spavanje_macke.h) and the songs room
// (songs/soba_pesama.h) sit beside it on "Glavni"; it hands them their buttons and tells them
// when their room is shown and left.
//
// It asks the cat for a reaction by the message "PremiumAnimacije" to `SkriptaMacka`, and reads
// her mood from the shared flags the needs model sets.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"

namespace game {

class SobaPesama;
class SpavanjeMacke;
class ZvuciSve;

class glavniEkran : public engine::Component {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(UkljuciPrethodnu, EnergijaSpavacaSobaNaPocetku, UpaliSvetlo)

    // Lists by index; what each index means is fixed (see the scene and the room switch).
    std::vector<engine::GameObject*> DugmiciDole;        // play room, dress-up, kitchen, bathroom, bedroom
    std::vector<engine::GameObject*> DugmiciDoleIznad;   // one highlight per bottom button
    std::vector<engine::GameObject*> DugmiciLevo;        // left column; entry 10 sits apart
    std::vector<engine::GameObject*> DugmiciDesno;       // right column; entries 2 and 4 always hidden
    std::vector<engine::GameObject*> SobePozadine;       // by room number
    std::vector<engine::GameObject*> SobeDugmiciEkrani;  // by room number
    std::vector<engine::GameObject*> AktivnaStanja;      // by room number
    std::vector<engine::GameObject*> SobeTutorijali;     // hint bubbles
    std::vector<engine::GameObject*> Pokloni;            // the three gifts
    std::vector<engine::GameObject*> naocare;            // glasses by stored number
    engine::SpriteRenderer* Odelo = nullptr;             // the outfit drawn over the cat's body
    engine::Animator* MackaAnim = nullptr;
    engine::GameObject* SkriptaMacka = nullptr;  // the object with the cat's touch component
    ZvuciSve* kontrolaZvuka = nullptr;
    SpavanjeMacke* Spavanje = nullptr;  // the bedroom's nap
    SobaPesama* Pesme = nullptr;        // the songs room
    engine::GameObject* MackaCela = nullptr;
    engine::GameObject* splash = nullptr;
    engine::GameObject* Poljubac = nullptr;
    engine::GameObject* poklonKutija = nullptr;
    engine::GameObject* OblacicGladnaMacka = nullptr;
    engine::GameObject* watchVideoEkarn = nullptr;
    engine::GameObject* tryTheseEkran = nullptr;
    engine::GameObject* DressUpEkran = nullptr;
    engine::Camera* HudCamera = nullptr;

    int trenutnaSoba = 0;
    int prethodnaSoba = 0;
    std::string rez;

    static void describe(engine::Describe<glavniEkran>& d);
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

    void PodesiDugmice();
    void UkljuciSobu(int r);
    void EnergijaSpavacaSobaNaPocetku(int e);
    void UpaliSvetlo();
    void UpaliCarolsizHowToPlay();
    void UpaliPianoizHowToPlay();
    void UpaliMiniIgriceIzMisli();
    void HoceDaIgraMiniIgrice();
    void OblaciczaKlavir();
    void StartSlushaAnim();
    void StartSpeak();
    void ProveriTutorijal(int) {}
    void UpaliOblacicPrviTut();
    // The piano room's close button: leaves the room as the back key does.
    void UkljuciPrethodnu();

    // A button of the main screen: the name of the object tapped, and what it does.
    struct Dugme {
        std::string_view ime;
        void (*radi)(glavniEkran&);
    };
    static std::span<const Dugme> dugmici();

    // Plays a button's press animation; only "on" (1) does anything.
    static void AnimateButton(engine::GameObject* button, int on);
    // Which of the three gifts a draw of 0..2 shows.
    static int poklonZaBroj(int r) { return r == 2 ? 1 : r == 1 ? 0 : 2; }

private:
    void dugmeSobe(int room);
    void napustaSobu(int stara, int nova);
    void dugme(const std::string& name);
    void show(const std::vector<engine::GameObject*>& list, int index);
    void setActive(const std::vector<engine::GameObject*>& list, bool on);
    void setActive(engine::GameObject* o, bool on);
    void setActiveAt(const std::vector<engine::GameObject*>& list, int i, bool on);
    void zajednickiReset();
    void macka(int code);  // cat reaction
    void zvuk(int i);
    void zaustaviZvukove();
    void loop(int i, bool on);
    void setMackaAnimacija(int code);
    void prekiniIPusti(int code);
    void zaOdlozeno(const char* name, double delay, std::function<void()> fn);
    bool hoceDaSeIgra() const { return KontrolaMackeFlags::DaliHoceDaSeIgra; }

    // Buttons (glavni_ekran_dugmici.cpp).
    void dugmeMuzika();
    void dugmeKlavir();
    void dugmePoljubac();
    void dugmePoklon();
    void dugmePoklonce();
    void dugmeKovceg();
    void dugmePesma(int k);
    ButtonPress press_;
};

}  // namespace game
