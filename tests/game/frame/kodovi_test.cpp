// The named codes against what the main scene holds: every reaction below the dances has a
// length in the cat's list of durations, and every named sound a place in the sound list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/cat/kontrola_macke.h"
#include "game/frame/kodovi.h"
#include "game/frame/sound_service.h"
#include "harness/test_game.h"

namespace {

TEST(Kodovi, EveryReactionHasOneNameAndALengthInTheScene) {
    std::set<int> codes;
    std::set<std::string> names;
    for (const auto& r : game::kReakcije) {
        EXPECT_TRUE(codes.insert(r.kod).second) << "code " << r.kod << " named twice";
        EXPECT_TRUE(names.insert(r.ime).second) << r.ime << " names two codes";
    }
    harness::TestGame g;
    g.scene("glavna");
    auto* macka = g.find("KontrolaMacke")->getComponent<game::KontrolaMacke>();
    ASSERT_TRUE(macka);
    for (const auto& r : game::kReakcije) {
        if (r.kod >= game::reakcija::Ples) continue;  // the dances and the idle state end by themselves
        SCOPED_TRACE(r.ime);
        ASSERT_LT(static_cast<std::size_t>(r.kod), macka->DuzineAnimacije.size());
        EXPECT_GT(macka->DuzineAnimacije[static_cast<std::size_t>(r.kod)], 0);
    }
}

TEST(Kodovi, EveryNamedSoundIsInTheSoundList) {
    harness::TestGame g;
    g.scene("glavna");
    auto* zvuci = g.find("ZvuciSve")->getComponent<game::ZvuciSve>();
    ASSERT_TRUE(zvuci);
    EXPECT_GT(zvuci->Zvuci.size(), static_cast<std::size_t>(game::zvuk::Napitak));
    for (std::size_t i = 0; i <= static_cast<std::size_t>(game::zvuk::Napitak); ++i) EXPECT_TRUE(zvuci->Zvuci[i]) << i;
}

}  // namespace
