#pragma once
// The jump game's pools. Nothing is created or destroyed while she climbs: each kind of
// platform and pickup has a holder whose children are ready objects, all off at start; laying
// one takes the first free child, moves it into place and switches it on, and it switches
// itself off again once it has dropped out of sight below the camera.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/registry.h"
#include "engine/core/shared_flags.h"

namespace game {

class GenerishiPomociIMonstere;

class JumpHolder : public engine::Component {
public:
    // The holder fills itself when it wakes: `Broj` copies of the prefab `Sablon`, next to any
    // children the scene gives it.
    std::string Sablon;
    int Broj = 0;

    static void describe(engine::Describe<JumpHolder>& d);
    void awake() override;

    // Takes a free object, puts it at `p` and switches it on; null only for an empty holder.
    virtual engine::GameObject* NamestiNaPoziciji(engine::Vec3 p, int kodPredmeta = -1);
    // The same as a message, for scripts: "x y" or "x y code".
    void NamestiNaPozicijiTekst(const std::string& xyKod);
    int uUpotrebi() const;
    int velicina() const { return transform().childCount(); }
    // Times a full holder had to move an object still in use.
    int pozajmljeno() const { return pozajmljeno_; }

protected:
    // The first free child; when every one is in use, the one lowest on screen (the nearest to
    // dropping out of sight anyway), or with `poslednji` the last child, as ordinary platforms do.
    engine::GameObject* uzmi(bool poslednji);
    int pozajmljeno_ = 0;
};

// Ordinary platforms; a full holder moves its last platform, and each platform laid may get a
// pickup or a monster on top (the item code).
class HolderObicnePlatforme : public JumpHolder {
public:
    GenerishiPomociIMonstere* PomociIMonsteriHolder = nullptr;
    static void describe(engine::Describe<HolderObicnePlatforme>& d);
    engine::GameObject* NamestiNaPoziciji(engine::Vec3 p, int kodPredmeta = -1) override;
};

class HolderLaznePlatforme : public JumpHolder {};
class HolderLevoDesnoPlatforme : public JumpHolder {};
class HolderGoreDolePlatforme : public JumpHolder {};

// The B holders: every time one of their platforms is laid again it moves a little faster.
class HolderLevoDesno2Platforme : public JumpHolder {
public:
    engine::GameObject* NamestiNaPoziciji(engine::Vec3 p, int kodPredmeta = -1) override;

private:
    // An animation starts at its own speed each time its object is switched on; the speed a
    // platform has reached is kept here.
    std::unordered_map<uint64_t, float> brzine_;
};
class HolderLazne2 : public HolderLevoDesno2Platforme {};

// Switch platforms share one state: landing on any of them slides them all one step along
// their three positions, 0, 1, 2, 1, 0, ...
#define HOLDER_PREKIDACI_PLATFORME_FLAGS(X) X(int, StanjePrekidaci, 0)

class HolderPrekidaciPlatforme : public JumpHolder {
public:
    MACA_SHARED_FLAGS("HolderPrekidaciPlatforme", HOLDER_PREKIDACI_PLATFORME_FLAGS)
    bool naGore = true;
    static void describe(engine::Describe<HolderPrekidaciPlatforme>& d);
    void PromeniStanje();
};

// Pickups and monsters.
class HolderPomoci : public JumpHolder {};

// Puts pickups and monsters on ordinary platforms; they get rarer the higher she climbs.
class GenerishiPomociIMonstere : public engine::Component {
public:
    JumpHolder* FederiHolder1 = nullptr;
    JumpHolder* TrampolineHolder1 = nullptr;
    JumpHolder* EliseHolder1 = nullptr;
    JumpHolder* RaketeHolder1 = nullptr;
    JumpHolder* DupliHolder1 = nullptr;
    JumpHolder* StitoviHolder1 = nullptr;
    JumpHolder* MonsteriHolder1 = nullptr;
    JumpHolder* KoskeHolder = nullptr;
    JumpHolder* MagnetiHolder1 = nullptr;

    static void describe(engine::Describe<GenerishiPomociIMonstere>& d);
    // A pickup drawn by the platform's height, or nothing (most of the time).
    void PostaviNesto(engine::Vec3 p);
    // The pickup of row `index` of the fixed-chance table, if its draw comes up.
    void PostaviTacnoProcenat(int index, engine::Vec3 p);
    void PostaviFeder(engine::Vec3 p);

    // What each item code does to a platform just laid at `p`.
    void zaKod(int kod, engine::Vec3 p);
};

}  // namespace game
