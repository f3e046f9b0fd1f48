#pragma once
// The cat herself, on "KontrolaMacke". Touches on her body become reactions (a code on her
// animator's "MackaAnimacija" and a sound); the fourth hit on the head makes her angry; a belly
// held still purrs; a cat who is not willing to play refuses and then shows what she needs.
// The rooms and the main screen ask for a reaction through PremiumAnimacije.
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/registry.h"
#include "game/cat/svajp.h"
#include "game/frame/shared_flags.h"

namespace game {

class ZvuciSve;

class KontrolaMacke : public engine::Component, public KontrolaMackeFlags {
public:
    // Set in the scene.
    engine::Animator* MackaAnim = nullptr;
    std::vector<float> DuzineAnimacije;  // seconds each reaction plays, by its code
    ZvuciSve* ctrlZvuka = nullptr;
    engine::GameObject* Muve = nullptr;               // the flies round a dirty cat
    engine::GameObject* OblacicGladnaMacka = nullptr;  // the hungry bubble
    engine::GameObject* SlushanjeObjekat = nullptr;    // the talking cycle's listening object

    // State.
    bool mozeanimacija = true;  // touches on the body may start reactions
    bool MozeSlushanje = false;  // no reaction is running: the talking cycle may listen
    bool Spavanje = false;       // she lies asleep, so idle is not put back
    bool PoceoSwipe = false;     // a swipe began on empty space
    bool PoceoGlavu = false;     // a touch began on the head
    bool PoceoStomak = false;    // the belly is being stroked
    bool drziPristisnuto = false;  // the finger that pressed the belly is still down
    engine::Vec2 PozicijaMisPocetna{};
    engine::Vec2 PozicijaMisKrajnja{};
    float Sirina = 0;  // screen width in pixels, taken when the component starts
    std::string rez;   // the name hit at press
    int udaranjeBrojac = 0;  // hits on the head since she was last angry
    bool jednomPustiDaNecedaSeIgra = true;  // a refusal may start
    int brojac = 0;  // timed reactions played

    static void describe(engine::Describe<KontrolaMacke>& d);
    void start() override;
    void update() override;

    // Operations, also by name.
    void PremiumAnimacije(int code);
    void PustiAnimaciju(int code);  // a timed reaction: the code, then idle after its duration
    void PustiAnimacijuKadNeceDaSeIgra();  // the refusal, then the reason
    void Cekaj(float seconds);  // the wait-then-idle routine; one at a time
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
    Svajp svajp() const { return ispitajSvajp(PozicijaMisPocetna, PozicijaMisKrajnja, Sirina); }
    std::string pogodak();  // the cat ray through the pointer
    engine::Routine proveriSwipeStomaka();
    engine::Routine krajMazenja();
    engine::Routine ljutnja();
    engine::Routine tapGlava();
    engine::Routine tapStomak(int varijanta);
    engine::Routine vertikalniSvajp();

    // Feeding's hooks: a food item lifted, and a cat going to sleep forgets her meals.
    void pocniHranu() {}
    void zaboraviObroke() {}

    // Reactions and sounds (kontrola_macke.cpp).
    void kod(int code);  // the animator's code, no timer
    float duzina(int code) const;
    void zvuk(int i);  // stop all but the flies, then play i
    void zvukPosle(int i, double seconds);  // stop all now, play i after the delay
    void sakrijSlushanje();
    engine::Routine cekajRutina(double seconds);
    engine::Routine zvukPosleRutina(int i, double seconds);
    engine::Routine razlogOdbijanja();

    // Dispatcher pieces (premium_animacije.cpp).
    void zaspi(int code);
    engine::Routine legniPaSpavaj();
    engine::Routine spavajOdmah();
};

}  // namespace game
