// The main screen's table of buttons against the main scene, and the operations "Glavni" answers
// now that the bedroom's nap and the songs room sit beside the main screen there.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/collider.h"
#include "game/bedroom/spavanje_macke.h"
#include "game/pet/glavni_ekran.h"
#include "game/songs/soba_pesama.h"
#include "harness/test_game.h"

namespace {

struct DugmiciGlavne : ::testing::Test {
    harness::TestGame g;
    void SetUp() override {
        g.scene("glavna");
        g.frames(1);
    }
    std::set<std::string> redovi() {
        std::set<std::string> imena;
        for (const auto& d : game::glavniEkran::dugmici()) imena.emplace(d.ime);
        return imena;
    }
};

TEST_F(DugmiciGlavne, EveryRowOfTheButtonTableIsAButtonOfTheScene) {
    std::set<std::string> vidjeno;
    for (const auto& d : game::glavniEkran::dugmici()) {
        const std::string ime(d.ime);
        EXPECT_TRUE(vidjeno.insert(ime).second) << ime << " has two rows";
        EXPECT_NE(d.radi, nullptr) << ime;
        engine::GameObject* o = g.engine().findIncludingInactive(ime);
        ASSERT_NE(o, nullptr) << ime << " is not in the main scene";
        EXPECT_NE(o->getComponent<engine::Collider>(), nullptr) << ime << " cannot be tapped";
    }
}

// Every tappable thing in the main screen's own rows, rooms and effects is answered by a row,
// but for the few that another component answers.
TEST_F(DugmiciGlavne, EveryButtonOfTheMainScreensRowsAndRoomsHasARow) {
    const std::set<std::string> drugi = {
        "Splash",               // covers the start-up, answers nothing
        "MisliMacke",           // the cat's thought bubbles answer their own taps
        "CloseSviranjeDuggme",  // the piano room closes itself
    };
    const std::set<std::string> redovi = this->redovi();
    std::vector<std::string> bez;
    auto obidji = [&](auto&& self, engine::GameObject& o) -> void {
        if (drugi.count(o.name())) return;
        if (o.getComponent<engine::Collider>() && !redovi.count(o.name())) bez.push_back(o.name());
        for (auto& k : o.children()) self(self, *k);
    };
    for (const char* koren : {"DugmiciDole", "DugmiciLevo", "DugmiciDesno", "SobaIgraDugmici", "SpavanjeRoom",
                              "PesmeSoba", "KlavirDugmici", "Efekti"}) {
        engine::GameObject* o = g.engine().findIncludingInactive(koren);
        ASSERT_NE(o, nullptr) << koren;
        obidji(obidji, *o);
    }
    EXPECT_TRUE(bez.empty()) << ::testing::PrintToString(bez);
}

TEST_F(DugmiciGlavne, EveryOperationOfTheMainScreenIsAnsweredOnceAtGlavni) {
    engine::GameObject* glavni = g.find("Glavni");
    ASSERT_NE(glavni, nullptr);
    auto* ekran = glavni->getComponent<game::glavniEkran>();
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->Spavanje, glavni->getComponent<game::SpavanjeMacke>());
    EXPECT_EQ(ekran->Pesme, glavni->getComponent<game::SobaPesama>());
    EXPECT_NE(ekran->Spavanje, nullptr);
    EXPECT_NE(ekran->Pesme, nullptr);
    for (const char* op : {"UkljuciSobu", "EnergijaSpavacaSobaNaPocetku", "UpaliSvetlo", "UpaliCarolsizHowToPlay",
                           "UpaliPianoizHowToPlay", "UpaliMiniIgriceIzMisli", "HoceDaIgraMiniIgrice", "OblaciczaKlavir",
                           "StartSlushaAnim", "StartSpeak", "ProveriTutorijal", "UpaliOblacicPrviTut",
                           "PoslePaljenjaSvetla", "UkljuciPrethodnu", "PokreniCarols", "UgasiCarols"}) {
        int odgovara = 0;
        for (auto& c : glavni->components())
            if (c->typeInfo() && c->typeInfo()->op(op)) ++odgovara;
        EXPECT_EQ(odgovara, 1) << op;
    }
}

}  // namespace
