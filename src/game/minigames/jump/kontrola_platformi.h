#pragma once
// The endless level: every time she has climbed 5 units the player asks for more, and one
// section of platforms (a staircase, a square, a heart, moving platforms ...) is laid 15 units
// above the previous request, chosen by height from draw tables that bring in the harder kinds
// as she climbs.
#include <string>
#include <vector>

#include "engine/core/registry.h"

namespace game {

class JumpHolder;
class Pudla;

class KontrolaPlatformi : public engine::Component {
public:
    JumpHolder* Obicne = nullptr;
    JumpHolder* Lazne = nullptr;
    JumpHolder* LevoDesno = nullptr;
    JumpHolder* LevoDesno2 = nullptr;
    JumpHolder* Lazne2 = nullptr;
    JumpHolder* GoreDole = nullptr;
    JumpHolder* Prekidaci = nullptr;
    // Kinds nothing lays; kept so that a scene may hold them.
    JumpHolder* Pomeranje = nullptr;
    JumpHolder* Pojavljivanje = nullptr;
    JumpHolder* Nestajajuce = nullptr;
    JumpHolder* KadSkocis = nullptr;
    engine::GameObject* Tutorijal = nullptr;
    std::vector<float> PozicijeX;
    std::vector<float> Pozicije16_9{-2.342651f, -1.405591f, -0.4685303f, 0.4685303f, 1.405591f, 2.342651f};
    Pudla* PudlicaSkripta = nullptr;

    float vreme = -1;
    int PrethodnaPlatforma = 0;
    int prethodnaPrethodna = 0;
    int PomeranjeBrojka = 0, SlovaBrojka = 0, FederSkela = 0;

    static void describe(engine::Describe<KontrolaPlatformi>& d);
    void start() override;

    void Presao5Metra(float h);

    // The kinds of platform a section lays.
    enum class Vrsta { Obicna, Lazna, LevoDesno, LevoDesnoB, LaznaB, GoreDole, Prekidac };
    // The name of the last section laid, for tests and the bot's report.
    const std::string& poslednjiDeo() const { return poslednjiDeo_; }

private:
    bool leti() const;
    float slot(int k) const;
    int r(int min, int maxInclusive);
    void lozi(Vrsta v, float x, float y, int kod = -1);
    void deo(const char* ime);

    // Sections.
    void GenerishiObicneDokLeti(float y0);
    void GenerishiObicne(float y0);
    void GenerishiGusteObicne(float y0);
    void GenerishiNormalObicne(float y0);
    void GenerishiHardObicne(float y0);
    void GenerishiUltraObicne(float y0);
    void GenerishiLazne(float y0);
    void GenerisiLazneSpec1(float y0);
    void GenerishiPrekidaci(float y0);
    void GenerishiPrekidaciRandom(float y0);
    void GenerishiGoreDole(float y0);
    void GenerishiGoreDoleRandom(float y0);
    void GenerishiLevoDesno(float y0);
    void GenerishiLevoDesnoObicne(float y0);
    void GenerishiLevoDesno2(float y0);
    void GenerishiObicnePoslePomeranje(float y0);
    void FederSkelaKorak(float y0);
    // A fixed layout by name (the shapes, the letters, the special sections).
    void raspored(const char* ime, float y0);

    std::string poslednjiDeo_;
};

}  // namespace game
