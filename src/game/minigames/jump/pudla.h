#pragma once
// The jump game's player, "kobeGlavni": steering and the screen wrap, bounces on every kind of
// platform, what each pickup and monster does to her, the score and height, the end of a run
// with its statistics, pause and resume, and the revive. Her camera and the death line follow
// her with two small components of their own.
#include <string>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/physics.h"
#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "engine/core/shared_flags.h"
#include "game/frame/sound_service.h"

namespace engine {
class Animator;
}

namespace game {

class KontrolaPlatformi;

// Read by the pause button, the death line, the recyclers and the bones.
#define PUDLA_FLAGS(X)        \
    X(float, PoeniBroj, 0.0f) \
    X(bool, Mrtav, false)     \
    X(bool, ZmajKoske, false)

class Pudla : public engine::Component, public SoundList {
public:
    MACA_SHARED_FLAGS("Pudla", PUDLA_FLAGS)

    engine::TextRenderer* ScoreText = nullptr;
    engine::TextRenderer* HighScoreText = nullptr;
    engine::TextRenderer* PoeniText = nullptr;
    engine::TextRenderer* VisinaText = nullptr;
    engine::GameObject* HUD = nullptr;
    engine::GameObject* PauzaEkran = nullptr;
    engine::GameObject* GameOverEkran = nullptr;
    engine::GameObject* ManjaPudla = nullptr;
    engine::GameObject* HoverManja = nullptr;
    engine::GameObject* Stit = nullptr;
    engine::GameObject* MagnetEff = nullptr;
    engine::GameObject* MagnetColl = nullptr;
    engine::GameObject* DupliEff = nullptr;
    engine::GameObject* ElisaGame = nullptr;
    engine::GameObject* Zmaj1 = nullptr;
    std::vector<engine::AudioSource*> Zvuci;
    KontrolaPlatformi* Kontrola = nullptr;
    int BrojkaPudlica = 0;

    float moveDirection = 0;
    float moveSpeed = 0;
    float Granica = 0;
    float PozicijaPrethodnaPlatforma = -10;
    float PozicijaZaPravljenje = 0;
    float maxVisina = 0;
    float vreme = 0;
    float PocetnoVreme = 0, KrajnjeVreme = 0;
    bool UbioGaMonster = true;
    engine::Vec2 BrzinaVel{};
    bool PokupljenStit = false, Magnet = false, Dupli = false;
    bool ElisaUkljucena = false, RaketaAktivna = false, FederAktivan = false, OdskocnaAktivna = false;
    bool ElisaZvukTraje = false, RaketaZvukTraje = false;
    bool Ozivljavanje = false;
    float DuzinaStit = 5, DuzinaMagnet = 5, DuzinaDupli = 5, DuzinaElisa = 5, DuzinaRaketa = 5;
    std::vector<float> DuzineSTITOVI{5, 6, 7, 8, 9}, DuzineMAGNETI{5, 6, 7, 8, 9}, DuzineDUPLI{5, 6, 7, 8, 9},
        DuzineELISE{5, 6, 7, 8, 9}, DuzineRAKETE{5, 6, 7, 8, 9};

    static void describe(engine::Describe<Pudla>& d);
    const std::vector<engine::AudioSource*>& sounds() const override { return Zvuci; }

    void onEnable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onApplicationPause(bool paused) override;

    void LeftMove() { moveDirection = -1; }
    void RightMove() { moveDirection = 1; }
    void StopMove() { moveDirection = 0; }
    void Pauziraj();
    void Odpauziraj();
    void Ozivi();
    void PovecajPoene(int n);
    void PoginuoSiSkroz();
    void PustiPozadinsku(int n);
    // The timed effects of the pickups.
    void StitPokupljen();
    void MagnetPokupljen();
    void DupliPokupljen();
    void PrekiniStit();
    void PrekiniMagnet();
    void PrekiniDupli();
    // A bone met by the magnet's field counts as met by her.
    void DotakaoKosku(engine::GameObject& koska);

    // Any of the four flights carries her: monsters and springs cannot touch her then.
    bool leti() const { return ElisaUkljucena || RaketaAktivna || FederAktivan || OdskocnaAktivna; }
    engine::Rigidbody2D* telo() const { return body_; }

private:
    bool odskok(const engine::GameObject& other, float vy) const;
    void skoci(float vy);
    void zvuk(int i);
    void loop(int i, bool on);
    void udarioMonstera(engine::GameObject& monster);
    void platforma(engine::GameObject& p, const std::string& n);
    void setBox(bool on);
    engine::Routine Feder();
    engine::Routine Odskocna();
    engine::Routine Raketa();
    engine::Routine Elisa();
    engine::Routine Trepni(engine::GameObject* o, float w);
    engine::Routine Lebdi();

    engine::Rigidbody2D* body_ = nullptr;
    engine::Collider* box_ = nullptr;
    engine::Animator* slika_ = nullptr;
    int64_t nastavljeno_ = -1;  // the frame of the last resume
};

// The on-screen left and right buttons, and on a computer the arrow keys and A / D.
class JumpingMove : public engine::Component {
public:
    engine::GameObject* LeftButton = nullptr;
    engine::GameObject* RightButton = nullptr;
    Pudla* Igrac = nullptr;
    float direction = 0;
    bool isLeftPressed = false, isRightPressed = false;

    static void describe(engine::Describe<JumpingMove>& d);
    void update() override;

private:
    void pritisnuo(const std::string& name, int finger);
    void pustio(int finger);
    struct Prst {
        int finger;
        bool left;
    };
    std::vector<Prst> prsti_;
    bool keyLeft_ = false, keyRight_ = false;
    float javljeno_ = 0;
};

// The camera only rises with her; the background layer behind it scrolls at half speed.
class Prati : public engine::Component {
public:
    engine::GameObject* Igrac = nullptr;
    engine::GameObject* Paralax = nullptr;
    float prethodnaPoz = 0;
    static void describe(engine::Describe<Prati>& d);
    void start() override;
    void lateUpdate() override;
};

// The death line rises with the camera, six units below it, and never goes down by itself.
class PratiKameruEnd : public engine::Component {
public:
    engine::GameObject* Kamera = nullptr;
    static void describe(engine::Describe<PratiKameruEnd>& d);
    void lateUpdate() override;
};

// The magnet's field: a wide area round her that draws bones in. It follows her and hands its
// bones to her; nothing else it meets counts, or it would stomp monsters from afar.
class MagnetPolje : public engine::Component {
public:
    Pudla* Igrac = nullptr;
    static void describe(engine::Describe<MagnetPolje>& d);
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
