#pragma once
// The cat's five needs, on "Dugmici": sleep (bedroom), play (play room), style (dress-up),
// food (kitchen) and cleanliness (bathroom), each a level from 0 to 100. They catch up with the
// real time that passed while the game was closed, fall and rise while it runs, show as a
// percentage and a filling icon (meter.h), are saved, and set the cat's mood flags; leaving the
// game is leaving.h.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/render.h"
#include "game/frame/shared_flags.h"
#include "game/needs/leaving.h"
#include "game/needs/meter.h"
#include "game/needs/need.h"

namespace game {

class KontrolaEnergija : public engine::Component, public KontrolaEnergijaFlags {
public:
    // Sent by name from other code.
    MACA_OP_NAMES(PopioPotionSpavacaSoba, IzracnajEnergijuKupatila)

    // Levels. Style and cleanliness only ever move by whole points.
    Need energijaSpavacaSoba;
    Need energijaSobaIgra;
    Need energijaSobaDress;
    Need energijaKuhinja;
    Need energijaKupatilo;

    // What shows them, set in the scene.
    engine::TextRenderer* energijaSpavacaSobaText = nullptr;
    engine::TextRenderer* energijaSobazaIgranjeText = nullptr;
    engine::TextRenderer* energijaSobaDressText = nullptr;
    engine::TextRenderer* energijaKuhinjaText = nullptr;
    engine::TextRenderer* energijaKupatiloText = nullptr;
    engine::SpriteRenderer* spavacaSobaCutof = nullptr;
    engine::SpriteRenderer* sobaZaIgruCutof = nullptr;
    engine::SpriteRenderer* sobaZaDressCutof = nullptr;
    engine::SpriteRenderer* kuhinjaCutof = nullptr;
    engine::SpriteRenderer* kupatiloCutof = nullptr;
    std::vector<engine::GameObject*> ikoniceSpavaca, ikoniceSobaZaIgru, ikoniceDressUpSoba, ikoniceKuhinja,
        ikoniceKupatilo;

    // Step periods in seconds, set in the scene.
    float StepenSmanjivanjaEnergije = 300, StepenPovecanjaEnergije = 30;
    float StepenSmanjivanjaEnergijeSobaIgra = 240, StepenPovecanjaEnergijeSobaIgra = 2;
    float StepenSmanjivanjaEnergijeSobaDress = 600, StepenPovecanjaEnergijeSobaDress = 2;
    float StepenSmanjivanjaEnergijeKuhinja = 120, StepenPovecanjaEnergijeKuhinja = 1;
    float StepenSmanjivanjaEnergijeKupatilo = 300, StepenPovecanjaEnergijeKupatilo = 1;

    // State.
    double timerSpavacaSoba = 0;
    bool jednom = false, jednom3 = false, jednom4 = false, jednom5 = false, jednom6 = false;
    bool jednom1 = true, jednom2 = true;
    bool jednomPosaljiporuku = true;
    bool porukaTraziDaKupa = true;
    bool popioPotion = false;
    int pomKupatilo = 0, staraEnergija = 0;
    bool blokadaPriUlasku = false;
    bool onResume = false;
    bool izIgricaPriUlasku = false;  // the scene was entered from a mini-game
    bool onapppause = false;

    static void describe(engine::Describe<KontrolaEnergija>& d);
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void PopioPotionSpavacaSoba();
    void IzracnajEnergijuKupatila();

    // The start-up procedures: each brings one need up to date for the time away.
    void PodesiSpavacuSobu();
    void PodesiSobuZaIgru();
    void PodesiSobuDress();
    void PodesiKuhinju();
    void PodesiKupatilo();

    void SacuvajVremena();  // the five time stamps, now

private:
    enum class Potreba { San, Igra, Stil, Hrana, Cistoca };  // in the order they catch up
    Need& level(Potreba p);
    Meter meter(Potreba p) const;
    void storeLevel(Potreba p);
    // After a step changed a level: the sleep wish, the meter, the store.
    void afterChange(Potreba p, bool decimals = false);

    int minutesSince(const std::string& key);
    void moodFromCriticalLevels();
    void stepPlay();
    void stepSleep(float dt);
    void stepStyle();
    void stepFood(float dt);
    void stepCleanliness();

    double t_ = 0;  // the timer, rounded, for this frame
    Leaving leaving_;
};

}  // namespace game
