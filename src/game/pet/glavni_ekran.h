#pragma once
// The main scene's controller, on "Glavni": lays out the buttons for the screen's shape, switches
// the cat's rooms, acts on every button of the main screen, restores a cat left asleep, runs the
// bedroom lamp and the potion, plays the songs room, and shows the short hint bubbles.
//
// It asks the cat for a reaction by the message "PremiumAnimacije" to `SkriptaMacka`, and reads
// her mood from the shared flags the needs model sets.
#include <array>
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/hit_test.h"
#include "game/frame/shared_flags.h"

namespace game {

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
    std::vector<engine::GameObject*> rukaPokazivac;      // pointing hands; 5 is the lamp's
    std::vector<engine::GameObject*> SijalicaOnOFF;      // 0 lit room, 1 dark room
    std::vector<engine::GameObject*> Pokloni;            // the three gifts
    std::vector<engine::GameObject*> naocare;            // glasses by stored number
    engine::SpriteRenderer* Odelo = nullptr;             // the outfit drawn over the cat's body
    std::vector<engine::AudioSource*> Pesmica;           // the six songs
    engine::TextRenderer* ImePesme = nullptr;
    engine::GameObject* StrelicaPadajuci = nullptr;
    engine::Animator* PadajuciAnim = nullptr;
    engine::Animator* MackaAnim = nullptr;
    engine::GameObject* SkriptaMacka = nullptr;  // the object with the cat's touch component
    ZvuciSve* kontrolaZvuka = nullptr;
    engine::GameObject* MackaCela = nullptr;
    engine::GameObject* SpavanjeGame = nullptr;
    engine::GameObject* splash = nullptr;
    engine::GameObject* Poljubac = nullptr;
    engine::GameObject* poklonKutija = nullptr;
    engine::GameObject* zvezdicePotion = nullptr;
    engine::GameObject* OblacicGladnaMacka = nullptr;
    engine::GameObject* watchVideoEkarn = nullptr;
    engine::GameObject* tryTheseEkran = nullptr;
    engine::GameObject* DressUpEkran = nullptr;
    engine::Camera* HudCamera = nullptr;
    engine::Color Tamna{0.32f, 0.34f, 0.55f, 1};

    int trenutnaSoba = 0;
    int prethodnaSoba = 0;
    bool Svetlo = false;  // true = the bedroom is dark
    bool vracaSeSaSpavanja = false;
    bool DaLiSpavaMacka = false;
    std::string rez;
    bool MeniCarolsGore = true;
    int trenutnaPesma = -1;
    int randPesme = 0;
    bool kojaAnimPesme = false;
    std::array<int, 6> brojkeZaPesme{51, 52, 53, 54, 55, 60};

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
    void PoslePaljenjaSvetla();
    // The piano room's close button: leaves the room as the back key does.
    void UkljuciPrethodnu();

    // Songs room.
    void PokreniCarols();
    void PustiPesmu(int k, const std::string& tag);
    void UgasiCarols();

    // Plays a button's press animation; only "on" (1) does anything.
    static void AnimateButton(engine::GameObject* button, int on);
    // Which of the three gifts a draw of 0..2 shows.
    static int poklonZaBroj(int r) { return r == 2 ? 1 : r == 1 ? 0 : 2; }
    // The title shown for a song's title number.
    static std::string imePesme(int broj);

private:
    void dugmeSobe(int room);
    void napustaSobu(int stara, int nova);
    void dugme(const std::string& name);
    void show(const std::vector<engine::GameObject*>& list, int index);
    void setActive(const std::vector<engine::GameObject*>& list, bool on);
    void setActive(engine::GameObject* o, bool on);
    void setActiveAt(const std::vector<engine::GameObject*>& list, int i, bool on);
    void lampa(bool lit);  // the lamp icons: lit room or dark room
    void zajednickiReset();
    void macka(int code);  // cat reaction
    void zvuk(int i);
    void zaustaviZvukove();
    void loop(int i, bool on);
    void setMackaAnimacija(int code);
    void dugmeSpavanje();
    void upaliZZZ();
    void dugmePotion();
    void ugasiSvetloBezSna();
    void prekiniIPusti(int code);
    void zaOdlozeno(const char* name, double delay, std::function<void()> fn);
    void toggleMeni();
    void skupiMeni();
    void Igraj();
    bool hoceDaSeIgra() const { return KontrolaMackeFlags::DaliHoceDaSeIgra; }
    ButtonPress press_;
};

// Marks the songs room as shown while it is active.
class musicEkran : public engine::Component {
public:
    void onEnable() override { KontrolaMackeFlags::MuzickaSoba = true; }
    void onDisable() override { KontrolaMackeFlags::MuzickaSoba = false; }
};

}  // namespace game
