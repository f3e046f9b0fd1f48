#pragma once
// The cat herself, on "KontrolaMacke". Touches on her body become reactions (a code on her
// animator's "MackaAnimacija" and a sound); the fourth hit on the head makes her angry; a belly
// held still purrs; a cat who is not willing to play refuses and then shows what she needs.
// The rooms and the main screen ask for a reaction through PremiumAnimacije. In the kitchen she
// is fed: food dragged from a plate to her mouth (kontrola_macke_hrana.cpp).
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/registry.h"
#include "game/cat/materijal_macke.h"
#include "game/cat/svajp.h"
#include "game/frame/shared_flags.h"

namespace game {

class ZvuciSve;

class KontrolaMacke : public engine::Component, public KontrolaMackeFlags {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(PremiumAnimacije, OmoguciKlik, OnemoguciKlik, PodesiDaLiJePrljava)

    // Set in the scene.
    engine::Animator* MackaAnim = nullptr;
    std::vector<float> DuzineAnimacije;  // seconds each reaction plays, by its code
    ZvuciSve* ctrlZvuka = nullptr;
    engine::GameObject* Muve = nullptr;                // the flies round a dirty cat
    engine::GameObject* OblacicGladnaMacka = nullptr;  // the hungry bubble
    engine::GameObject* SlushanjeObjekat = nullptr;    // the talking cycle's listening object
    // Feeding, set in the scene.
    engine::GameObject* UstaTacka = nullptr;        // the point at her mouth food is measured against
    engine::GameObject* HolderHranaSve = nullptr;   // the kitchen's plates, its children 0, 1 and 2
    engine::GameObject* efekatPapricica = nullptr;  // the hot pepper's fire puffs
    engine::GameObject* MackaMat = nullptr;         // her body: the sprites whose material is tinted

    // State.
    bool mozeanimacija = true;     // touches on the body may start reactions
    bool MozeSlushanje = false;    // no reaction is running: the talking cycle may listen
    bool Spavanje = false;         // she lies asleep, so idle is not put back
    bool PoceoSwipe = false;       // a swipe began on empty space
    bool PoceoGlavu = false;       // a touch began on the head
    bool PoceoStomak = false;      // the belly is being stroked
    bool drziPristisnuto = false;  // the finger that pressed the belly is still down
    engine::Vec2 PozicijaMisPocetna{};
    engine::Vec2 PozicijaMisKrajnja{};
    float Sirina = 0;                       // screen width in pixels, taken when the component starts
    std::string rez;                        // the name hit at press
    int udaranjeBrojac = 0;                 // hits on the head since she was last angry
    bool jednomPustiDaNecedaSeIgra = true;  // a refusal may start
    int brojac = 0;                         // timed reactions played

    // Feeding state.
    engine::GameObject* Hrana1 = nullptr;  // the food item in the hand (or gliding back)
    bool PoceoHrana = false;               // a food item is held
    bool VratiHranu = false;               // the item let go glides back
    engine::Vec3 PocetnaPozHrana{};        // where it glides back to
    float OtvaranjeHrana = 0;              // how far the mouth is open, 0..1
    bool necevisedaJede = false;           // she takes no more food
    bool animacijaDaNeceDaJede = true;     // the refusal may play on the next lift
    int pojedenaHrana = 0;                 // bites eaten since she last slept
    bool trakaSaHranom = true;             // the food belt is in use: plates are not refilled
    bool KaCrveno = false;                 // her colour is going toward red
    bool KaBelo = false;                   // and back toward white

    static void describe(engine::Describe<KontrolaMacke>& d);
    void start() override;
    void update() override;

    // Operations, also by name.
    void PremiumAnimacije(int code);
    void PustiAnimaciju(int code);         // a timed reaction: the code, then idle after its duration
    void PustiAnimacijuKadNeceDaSeIgra();  // the refusal, then the reason
    void Cekaj(float seconds);             // the wait-then-idle routine; one at a time
    void OmoguciKlik();
    void OnemoguciKlik();
    void PodesiDaLiJePrljava();  // the flies show when the stored cleanliness is 50 or less
    void UgashenoSnimanje();
    void PustiLoop(int i);
    void ZaustaviLoop(int i);

private:
    // Touches (kontrola_macke_dodir.cpp).
    void pritisak();
    void pustanje();
    void tapNa(const std::string& name);
    void Glava();
    void ZavrshiSwipe();
    void PocniStomak();
    void PoceoStomak1();
    void ZavrsiStomak();
    void vertikalno();
    bool svajpPrekoMacke(const std::string& ulevo, const std::string& udesno);
    Svajp svajp() const { return ispitajSvajp(PozicijaMisPocetna, PozicijaMisKrajnja, Sirina); }
    std::string pogodak();  // the cat ray through the pointer
    engine::Routine proveriSwipeStomaka();
    engine::Routine krajMazenja();
    engine::Routine ljutnja();
    engine::Routine tapGlava();
    engine::Routine tapStomak(int varijanta);
    engine::Routine vertikalniSvajp();

    // Feeding (kontrola_macke_hrana.cpp).
    void pocniHranu();              // a food item lifted
    void drziHranu();               // every frame: the item under the finger, or gliding back
    void otvoriUsta(float koliko);  // 0 shut .. 1 wide open
    void pustiHranu();              // the finger lets the item go
    void PojediHranu();
    void napuniTanjir();    // the plate the bite came from brings another food
    void zaboraviObroke();  // a cat going to sleep forgets her meals
    void bojaMacke();       // every frame: the pepper's tint
    engine::Routine odbijHranu();
    engine::Routine promeniBoju();
    MaterijalMacke materijal_;

    // Reactions and sounds (kontrola_macke.cpp).
    void kod(int code);  // the animator's code, no timer
    float duzina(int code) const;
    void zvuk(int i);                       // stop all but the flies, then play i
    void zvukPosle(int i, double seconds);  // stop all now, play i after the delay
    void sakrijSlushanje();
    engine::Routine cekajRutina(double seconds);
    engine::Routine zvukPosleRutina(int i, double seconds);
    engine::Routine razlogOdbijanja();

    // Dispatcher pieces (premium_animacije.cpp).
    void zaspi(int code);
    // She is awake again: a lie-down still on its way to the sleeping pose is called off.
    void probudi();
    engine::Routine legniPaSpavaj();
    engine::Routine spavajOdmah();
};

}  // namespace game
