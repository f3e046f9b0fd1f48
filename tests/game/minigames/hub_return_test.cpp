// Back from a mini-game to its list, the way a player gets there: a real launch (a new player's
// needs of 35), the list opened from the menu, a game entered and left by one of its own ways out,
// and the needs at the return as low as a long game or a neglected cat leaves them. She lands on
// the list, the play room behind it is opened once, and the list stays until the player closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/store.h"
#include "harness/test_game.h"

namespace {

struct Izlaz {
    const char* dugme;  // the list's button
    const char* scena;
    const char* kako;
    std::function<void(harness::TestGame&)> izadji;
};

void krajPaQuit(harness::TestGame& g) {
    g.tap("Ptica");  // left alone she falls to the ground
    g.wait(3);
    g.tap("Quit");
}

const std::vector<Izlaz>& izlazi() {
    static const std::vector<Izlaz> kIzlazi = {
        {"2Igra", "flappy", "end screen's Quit", krajPaQuit},
        {"2Igra", "flappy", "end screen's back key",
         [](harness::TestGame& g) {
             g.tap("Ptica");
             g.wait(3);
             g.back();
         }},
        {"3Igra", "foodDrop", "pause screen's Quit",
         [](harness::TestGame& g) {
             g.wait(1);
             g.back();
             g.wait(0.2);
             g.tap("Quit");
         }},
        {"1Igra", "jump", "jump pause menu's Quit",
         [](harness::TestGame& g) {
             g.wait(1);
             g.tap("PauzaDugme");
             g.wait(0.3);
             g.tap("Quit");
         }},
        {"IksOks", "8IksOks", "tic-tac-toe's back key", [](harness::TestGame& g) { g.back(); }},
    };
    return kIzlazi;
}

int linije(harness::TestGame& g, const std::string& tekst) {
    const auto log = g.engine().log().sinceMark();
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(tekst) != std::string::npos; }));
}

TEST(HubReturn, WithLowNeedsSheLandsOnTheListAndItStaysUntilClosed) {
    for (int potrebe : {35, 20, 9, 0})
        for (const Izlaz& iz : izlazi()) {
            SCOPED_TRACE(std::string(iz.scena) + " by the " + iz.kako + ", needs at " + std::to_string(potrebe));
            harness::TestGame g;
            g.launch();
            g.wait(1);
            ASSERT_EQ(g.engine().scene().name, "glavna");
            ASSERT_TRUE(g.tap("MoreGamesDugme"));
            g.wait(0.6);
            ASSERT_TRUE(g.find("Ekran4"));
            ASSERT_TRUE(g.tap(iz.dugme));
            g.wait(0.2);
            ASSERT_EQ(g.engine().scene().name, iz.scena);
            // The needs she comes back with (the game's own time counts for nothing here).
            for (const char* k : {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                                  "EnergijaKupatilo"})
                g.store().setInt(k, potrebe);
            iz.izadji(g);
            for (int i = 0; i < 120 && g.engine().scene().name != "glavna"; ++i) g.frames(1);
            ASSERT_EQ(g.engine().scene().name, "glavna");
            g.frames(1);
            EXPECT_TRUE(g.find("Ekran4")) << "she lands on the list";
            for (int i = 0; i < 16 && g.find("Ekran4"); ++i) g.wait(0.5);
            EXPECT_TRUE(g.find("Ekran4")) << "and it stays";
            EXPECT_EQ(linije(g, "Palim sobu"), 1) << "the play room behind it opens once";
            g.back();
            g.frames(2);
            EXPECT_FALSE(g.find("Ekran4")) << "the back key closes it";
            EXPECT_TRUE(g.find("SobaIgra"));
            EXPECT_FALSE(g.host().quit());
        }
}

}  // namespace
