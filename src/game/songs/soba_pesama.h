#pragma once
// The songs room: six songs played one after another, a menu that folds out to choose one, and
// the cat dancing to them, one of two ways drawn each time the room opens.
#include <array>
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/shared_flags.h"

namespace game {

// On "Glavni" beside the main screen, which opens and leaves the room and hands it the room's
// buttons.
class SobaPesama : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::AudioSource*> Pesmica;  // the six songs
    engine::TextRenderer* ImePesme = nullptr;   // the title of the song playing
    engine::GameObject* StrelicaPadajuci = nullptr;
    engine::Animator* PadajuciAnim = nullptr;  // the menu; "JesteGore" is true while it is folded
    engine::Animator* MackaAnim = nullptr;

    bool MeniCarolsGore = true;  // the menu is folded
    int trenutnaPesma = -1;      // 0..5, -1 none
    int randPesme = 0;           // which way she dances, drawn as the room opens
    bool kojaAnimPesme = false;  // flips with every song chosen
    std::array<int, 6> brojkeZaPesme{51, 52, 53, 54, 55, 60};

    static void describe(engine::Describe<SobaPesama>& d);

    // The room opens: the second song starts and she begins to dance.
    void PokreniCarols();
    // Song k (0..5), unless it is the one playing; a tag other than "prviput" makes her dance
    // a step, and the menu folds either way.
    void PustiPesmu(int k, const std::string& tag);
    // The songs stop following each other and she stands idle.
    void UgasiCarols();
    // The room is left: no song plays on behind it.
    void napusti();
    void toggleMeni();
    void skupiMeni();

    // The title shown for a song's title number.
    static std::string imePesme(int broj);

private:
    void Igraj();
    void setMackaAnimacija(int code);
};

// Marks the songs room as shown while it is active.
class musicEkran : public engine::Component {
public:
    void onEnable() override { KontrolaMackeFlags::MuzickaSoba = true; }
    void onDisable() override { KontrolaMackeFlags::MuzickaSoba = false; }
};

}  // namespace game
