#pragma once
// The piano room, on its room object: a keyboard for as many fingers as touch it, with the cat
// standing behind it. A key sounds when a finger comes down on it or slides onto it, and stays
// lit while some finger (or a held computer key) is on it; every note throws two coloured notes
// into the air and lets the cat bob for a moment.
#include <string>
#include <vector>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/piano/prsti_na_dirkama.h"

namespace game {

class SviranjeSoba : public engine::Component {
public:
    engine::GameObject* celaMacka = nullptr;  // the whole cat, brought up behind the piano
    std::vector<engine::Color> gradientPar;   // the note particles' colours, spread over 0..1
    engine::ParticleSystem* parLevo = nullptr;
    engine::ParticleSystem* parDesno = nullptr;
    engine::GameObject* HolderPiano = nullptr;  // scaled to the screen's width
    // Key k at position k - 1: its released and its pressed look, and its note.
    std::vector<engine::GameObject*> NoteNeaktivne;
    std::vector<engine::GameObject*> NoteAktivne;
    std::vector<engine::AudioSource*> Note;
    // The main screen's button bars, hidden while the piano is open.
    std::vector<engine::GameObject*> DugmiciGlavni;
    std::vector<engine::GameObject*> DugmiciGlavniIznad;
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* Slushanje = nullptr;      // the listening object of the talking cycle
    engine::GameObject* kontrolaMacke = nullptr;  // the cat's touch object; she plays no tricks here
    engine::Animator* KucheAnim = nullptr;
    // Where the cat stands while the room is open (world); she goes back home when it closes.
    engine::Vec3 pozicijaMacke{0, 0, 2};

    int anim = 100;  // her pose here: 100 or 101

    // How long one note lets her move.
    static constexpr double kPoskok = 0.461;
    // Ratio of width to height the keyboard is drawn for: 9:16 shows it at scale 1.
    static constexpr float kOdnos = 0.5625f;
    static constexpr float kNajsiri = 0.75f;  // the widest ratio it follows

    static void describe(engine::Describe<SviranjeSoba>& d);
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Sounds key n (1 and up): the note from the start, the cat's bob, two particles.
    void PustiNotu(int n);
    int brojDirki() const { return static_cast<int>(NoteNeaktivne.size()); }
    // Key n shows lit: a finger or a computer key holds it.
    bool upaljena(int n) const;

    // The keyboard's scale for a screen: its width over 9:16's, so it fills the width. A screen
    // wider than 3:4 keeps 3:4's scale: the keyboard grows taller as it grows wider, and beyond
    // that it would hide the cat and outgrow the room's picture.
    static float razmera(engine::Vec2 screen);
    // The key number in a hit object's name ("Nota12" → 12), or 0 for anything else.
    static int brojIzImena(const std::string& name);

private:
    void prsti();
    void tastatura();
    void osvetli();
    void zatvori();
    void zaustaviMacku();
    void sakrij(const std::vector<engine::GameObject*>& list);

    PrstiNaDirkama prsti_;
    // Taken when the room opens: on leaving the scene the room closes after some of these
    // objects are already gone, and it must not reach for them then.
    std::vector<engine::WeakObject> vracaSe_;
    engine::WeakObject macka_, animObjekat_, kontrola_;
};

}  // namespace game
