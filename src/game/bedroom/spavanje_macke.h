#pragma once
// The cat's nap in the bedroom: the lamp switched off puts a tired cat to sleep under floating
// Z's, or she shows why she will not sleep; switched on it wakes her, groggy if she was not
// rested. A full sleep need wakes her in the dark, a potion fills it, and a cat left asleep when
// the game was closed is found asleep (or just awake) at the next start.
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"

namespace game {

class ZvuciSve;

// On "Glavni" beside the main screen, which hands it the bedroom's buttons and tells it when the
// bedroom is shown and left.
class SpavanjeMacke : public engine::Component {
public:
    // Set in the scene.
    engine::GameObject* SkriptaMacka = nullptr;  // the object with the cat's touch component
    ZvuciSve* kontrolaZvuka = nullptr;
    std::vector<engine::GameObject*> SijalicaOnOFF;   // the lamp's icons: 0 lit room, 1 dark room
    engine::GameObject* SpavanjeGame = nullptr;       // the Z's over the sleeping cat
    engine::GameObject* OblacicLampa = nullptr;       // the hint to switch the lamp off
    engine::GameObject* OblacicLampaBudna = nullptr;  // the hint to switch it on: she has woken
    engine::GameObject* RukaLampa = nullptr;          // the hand pointing at the lamp
    engine::GameObject* OblacicGladnaMacka = nullptr;
    engine::GameObject* watchVideoEkarn = nullptr;  // offered when no potion is left
    engine::GameObject* zvezdicePotion = nullptr;
    engine::Color Tamna{0.32f, 0.34f, 0.55f, 1};  // the dark room's ambient light

    bool Svetlo = false;             // true = the bedroom is dark
    bool vracaSeSaSpavanja = false;  // she has just woken: the next light on shows her stretch
    bool DaLiSpavaMacka = false;     // the last lamp press put her to sleep

    static void describe(engine::Describe<SpavanjeMacke>& d);

    // The bedroom's buttons.
    void Lampa();   // "DugmeSpavanje"
    void Potion();  // "DugmePotion"
    void Krevet();  // "Krevet"

    // The room switch. The bedroom is shown: a lit room has no Z's; true when it is lit.
    bool otvori();
    // The bedroom is left: a nap ends with it.
    void napusti();
    // Any other room: lit, and nobody asleep in it.
    void osvetli();
    // The lamp's icons.
    void lampa(bool lit);

    // A full sleep need wakes her; the room stays dark until the player uses the lamp.
    void probudiUTami();
    // At start-up, with the cat left asleep and her sleep need now at e.
    void vratiUspavanu(int e);
    // A moment after the lights come on, a hungry cat says so.
    void PoslePaljenjaSvetla();

private:
    void macka(int code);  // a reaction of the cat
    void dodir(bool on);   // the cat's touches
    void zvuk(int i);
    void loop(int i, bool on);
    void upaliZZZ();
    void ugasiZZZ();
    void ugasiSvetloBezSna();
    void sakrijGladnuPosle();  // the hungry bubble goes 2 s later
};

}  // namespace game
