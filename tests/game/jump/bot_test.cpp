// The climb can always be made: a bot that sees only object positions and steers with the arrow
// keys plays seeded runs of three minutes; a run may end on a monster, or on a platform the bot
// simply missed, but never at a take-off with no real platform within a jump above.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "jump_bot.h"
#include "jump_fixture.h"

namespace jump_test {
namespace {

struct Ishod {
    float visina = 0;
    float sekundi = 0;
    bool pala = false, monster = false, bezDosega = false;
    float najveciRazmak = 0;
};

class JumpBot : public JumpFixture, public ::testing::Test {
protected:
    Ishod igraj(uint64_t seed, double sekundi) {
        g.launch();
        g.store().setString("Tutorijal", "aaa");
        g.engine().random().seed(seed);
        g.scene("jump");
        g.frames(1);
        pudla = g.find("kobeGlavni")->getComponent<game::Pudla>();
        jump_bot::Bot bot(g);
        bot.trag_ = std::getenv("MACA_JUMP_DEBUG") != nullptr;
        const int frames = static_cast<int>(sekundi * 60);
        Ishod r;
        const double t0 = g.engine().time().time;
        for (int i = 0; i < frames && !game::Pudla::Mrtav; ++i) {
            bot.frame();
            if (i % 20 == 0) zapamtiUpotrebu();
        }
        zapamtiUpotrebu();
        if (std::getenv("MACA_JUMP_DEBUG") && game::Pudla::Mrtav) {
            for (auto& l : bot.tragovi_) std::printf("%s", l.c_str());
            std::printf("%s", bot.opis().c_str());
            const float camY = g.engine().mainCamera()->transform().position().y;
            for (const char* h : {"HolderObicnePlatforme", "HolderLaznePlatforme", "HolderLevoDesnoPlatforme",
                                  "HolderLevoDesno2Platforme", "HolderLazne2", "HolderGoreDolePlatforme",
                                  "HolderPrekidaciPlatforme", "FederiSve", "MonsteriSve", "StitoviSve"}) {
                int n = 0, ispod = 0;
                for (const auto& c : holder(h)->gameObject().children())
                    if (c->activeSelf()) {
                        ++n;
                        if (c->transform().position().y < camY - 7) ++ispod;
                    }
                std::printf("  %s: %d of %d in use, %d far below; lent %d\n", h, n, holder(h)->velicina(), ispod,
                            holder(h)->pozajmljeno());
            }
        }
        r.visina = pudla->maxVisina;
        r.sekundi = static_cast<float>(g.engine().time().time - t0);
        r.pala = game::Pudla::Mrtav && !pudla->UbioGaMonster;
        r.monster = game::Pudla::Mrtav && pudla->UbioGaMonster;
        r.bezDosega = r.pala && bot.poslednjiBezDosega();
        r.najveciRazmak = bot.najveciRazmak();
        return r;
    }
    void slice(int part, int parts);

    // The most objects each holder had in use at once, and how often one had to lend.
    static constexpr const char* kHolderi[] = {"HolderObicnePlatforme",
                                               "HolderLaznePlatforme",
                                               "HolderLevoDesnoPlatforme",
                                               "HolderLevoDesno2Platforme",
                                               "HolderLazne2",
                                               "HolderGoreDolePlatforme",
                                               "HolderPrekidaciPlatforme",
                                               "FederiSve",
                                               "TrampolineSve",
                                               "EliseSve",
                                               "RaketeSve",
                                               "DupliPoeniSve",
                                               "StitoviSve",
                                               "MonsteriSve"};
    std::map<std::string, int> najvise_, pozajmice_, velicine_;
    void zapamtiUpotrebu() {
        for (const char* h : kHolderi) {
            game::JumpHolder* j = holder(h);
            if (!j) continue;
            najvise_[h] = std::max(najvise_[h], j->uUpotrebi());
            pozajmice_[h] = std::max(pozajmice_[h], j->pozajmljeno());
            velicine_[h] = j->velicina();
        }
    }
};

}  // namespace

// Each test plays a slice of the seeds, so the runs spread over the test machine's cores;
// MACA_JUMP_RUNS sets how many runs in all (200 for the full check, 16 by default).
void JumpBot::slice(int part, int parts) {
    const char* env = std::getenv("MACA_JUMP_RUNS");
    const int runs = env ? std::atoi(env) : 16;
    const char* jedan = std::getenv("MACA_JUMP_SEED");  // one run alone, to look at it
    for (int s = part; s < runs; s += parts) {
        if (jedan && 1000 + s != std::atoi(jedan)) continue;
        const Ishod r = igraj(static_cast<uint64_t>(1000 + s), 180);
        std::printf("jump run %3d: height %7.1f in %5.1f s%s, largest gap %.2f\n", s, r.visina, r.sekundi,
                    r.monster    ? ", a monster"
                        : r.pala ? ", fell"
                                 : "",
                    r.najveciRazmak);
        EXPECT_FALSE(r.bezDosega) << "seed " << 1000 + s << " fell with no platform within a jump above";
        EXPECT_GT(r.visina, 30) << "seed " << 1000 + s;
    }
    for (const char* h : kHolderi) {
        std::printf("jump holder %-26s most in use %3d of %3d, lent %d\n", h, najvise_[h], velicine_[h], pozajmice_[h]);
        EXPECT_EQ(pozajmice_[h], 0) << h << " ran out of free objects";
    }
}

TEST_F(JumpBot, ClimbsWithAPlatformAlwaysWithinAJump0) { slice(0, 4); }
TEST_F(JumpBot, ClimbsWithAPlatformAlwaysWithinAJump1) { slice(1, 4); }
TEST_F(JumpBot, ClimbsWithAPlatformAlwaysWithinAJump2) { slice(2, 4); }
TEST_F(JumpBot, ClimbsWithAPlatformAlwaysWithinAJump3) { slice(3, 4); }

}  // namespace jump_test
