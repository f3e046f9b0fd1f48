#pragma once
// The bathroom, on its room object "KupatiloSoba". The player scrubs the cat with the sponge,
// which leaves foam wherever it rubs her, then rinses the foam off with the hand shower. A wash
// is complete when the sponge was used and no foam is left once the shower is put down: she is
// happy, stops asking for a bath and the needs model raises her cleanliness.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/collider.h"
#include "engine/core/registry.h"
#include "game/bathroom/pena_na_macki.h"
#include "game/frame/shared_flags.h"

namespace game {

class KontrolaMacke;
class ZvuciSve;

class Kupatilo : public engine::Component, public KontrolaMackeFlags {
public:
    // Set in the scene.
    ZvuciSve* ctrlZvuka = nullptr;
    std::vector<engine::GameObject*> deloviTutorijala;  // 0 and 1 point at the sponge, 2 at the shower
    engine::GameObject* Tus = nullptr;                  // the hand shower; its animation "Tus" is a pulsing hint
    engine::GameObject* Sundjer = nullptr;              // the sponge; its animation "sundjer" is a pulsing hint
    engine::GameObject* vodaTus = nullptr;              // the shower's water, shown while the shower is held
    engine::GameObject* pena = nullptr;                 // the foam blob template (tag "penatag")
    engine::GameObject* celaMacka = nullptr;            // foam hangs here so that it moves with her
    KontrolaMacke* SkriptaMacka = nullptr;
    engine::GameObject* mehurici = nullptr;  // the soap bubbles template

    // Where on the screen she is, for this scene's camera and her place in the room (world
    // units): the sponge makes foam inside this box, and the shower over her starts her bath pose.
    float penaPolaSirine = 0.3f;
    float penaDnoDesno = 0.0f;  // the right half's floor is open (y > it), the left's closed (y >= it)
    float penaDnoLevo = 0.1f;
    float penaVrh = 1.4f;
    float tusPolaSirine = 0.3f;
    // Rubbing this close to a blob builds that blob up instead of laying a new one on it
    // (0: every frame's blob is kept, however they pile up).
    float penaRazmak = 0.0f;
    // How the sponge and the shower lean, by the half of the screen the finger is on.
    engine::Vec3 sundjerDesno{349, 254, 68}, sundjerLevo{352, 289, 80};
    engine::Vec3 tusDesno{0, 22, 337}, tusLevo{0, 22, 22};
    // Pictures the foam blobs take in turn; empty keeps the template's.
    std::vector<std::string> penaSlike;

    // State.
    std::string rez;                  // the last hit-test's name
    bool poceoTus = false;            // the shower is held
    bool poceoSundjer = false;        // the sponge is held
    bool animacijaJednom = true;      // the bath pose may start
    int brojacPena = 0;               // frames of scrubbing, for as long as the scene lives
    bool koristioSundjer = false;     // the sponge was used in this wash
    bool vecKoristioSundjer = false;  // the first sponge release of this wash has been reported

    static void describe(engine::Describe<Kupatilo>& d);
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The foam on her now (blobs being rinsed away no longer count).
    int brojPena() { return pene_.broj(); }

private:
    struct Poza {
        engine::Vec3 polozaj{};   // world position
        engine::Vec3 rotacija{};  // Euler degrees
    };

    void uzmiSundjer();
    void uzmiTus();
    void pustiSundjer();
    void pustiTus();
    void vodiTus(engine::Vec3 prst);
    void vodiSundjer(engine::Vec3 prst);
    void vratiNaMesto(engine::GameObject& o, const Poza& p);
    void napraviPenu(engine::Vec3 gde, engine::Vec3 rotacija, float velicina);
    void napraviMehurice(engine::Vec3 prst);
    void pozaKupanja();
    void sakrijSaveteOd(std::size_t prvi, std::size_t doKraja);
    void prikaziSavet(std::size_t i);
    void pulsiraj(engine::GameObject* o, const char* klip);
    void zaustaviPulsiranje(engine::GameObject* o, const char* klip);
    void posaljiMuvama(const char* poruka);
    void macka(int kod);
    engine::Vec3 prstUSvetu() const;
    // While the water runs her own contact areas (and the sponge's) step aside, so that the
    // drops reach the foam on her instead of ending on her fur; the foam's own areas count
    // only then.
    void vodaTece(bool tece);

    engine::Camera* kamera_ = nullptr;  // the main camera, which sees her and the room
    engine::WeakObject muve_;           // the flies' object, once found
    Poza mirTus_, mirSundjer_;
    bool imaMir_ = false;
    PenaNaMacki pene_;
    // The areas switched off while the water runs, with their objects.
    std::vector<std::pair<engine::WeakObject, engine::Collider*>> skloniliSmo_;
};

}  // namespace game
