// The cat's thought bubbles: which one she thinks of, the configuration of promoted apps, and
// the bubbles hung in the bedroom as the scene file for them says, tapped as a player would.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/scene_loader.h"
#include "engine/store/store.h"
#include "game/bubbles/izbor_bubble.h"
#include "game/bubbles/native_ad.h"
#include "game/bubbles/promocije.h"
#include "game/bubbles/think_bubbles.h"
#include "game/bubbles/zelje.h"
#include "game/frame/shared_flags.h"
#include "game/frame/store_keys.h"
#include "game/needs/kontrola_energija.h"
#include "harness/test_game.h"
#include "platform/link_opener.h"
#include "../glavna_fixture.h"

namespace {

using game::Promocija;

// Answers from a plain set, so a case decides which packages count as installed without any engine
// or device behind it.
struct Installed : game::AppInstallQuery {
    std::set<std::string> paketi;
    bool IsAppInstalled(const std::string& p) const override { return paketi.count(p) > 0; }
};

// Numbering starts at 1 while the list starts at 0: apps(4)[2] is rs.maca.app3, the one
// PromoDugme3 opens in the bedroom tests.
std::vector<Promocija> apps(int n) {
    std::vector<Promocija> out;
    for (int i = 1; i <= n; ++i)
        out.push_back({"rs.maca.app" + std::to_string(i), "https://store.example/app" + std::to_string(i)});
    return out;
}

// ---- the choice -------------------------------------------------------------------------

struct Choice {
    // Doubles as the test's name once the generator below has cleaned it, so two cases must not
    // end up with the same text; gtest refuses duplicate names.
    const char* what;
    bool nativeReady, chartboost;
    int appCount;
    // False hands izaberiBubble a null query, and then the installed set plays no part in the
    // case.
    bool bridge;
    std::set<std::string> installed;
    // The number of the expected ThinkBubble object, or -1 for none. It is not the app's position:
    // the first app has bubble 0, the second 3, the fourth 1, and the third, without a bridge, 4.
    int bubble;
};
// gtest finds this overload by argument type and prints the case's description on a failure
// instead of its raw bytes.
void PrintTo(const Choice& p, std::ostream* os) { *os << p.what; }

class ChoosingABubble : public ::testing::TestWithParam<Choice> {};

TEST_P(ChoosingABubble, PicksTheNativeAdOrTheFirstAppNotInstalled) {
    const Choice& c = GetParam();
    Installed host;
    host.paketi = c.installed;
    EXPECT_EQ(game::izaberiBubble(c.nativeReady, c.chartboost, apps(c.appCount), c.bridge ? &host : nullptr), c.bubble);
}

// With five apps configured this set leaves only app5 uninstalled, and the expected -1 shows that
// the search ends after the fourth. In the case without a bridge the same set must change nothing.
const std::set<std::string> kFirstFour{"rs.maca.app1", "rs.maca.app2", "rs.maca.app3", "rs.maca.app4"};

// The order of precedence is native ad, then promoted apps. A full-screen ad suppresses only the
// native one: with both flags set the choice falls through to the first app, bubble 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosingABubble,
    ::testing::Values(
        Choice{"native ad ready", true, false, 4, true, {}, 5},
        Choice{"native ad under a full-screen ad", true, true, 4, true, {}, 0},
        Choice{"first app not installed", false, false, 4, true, {}, 0},
        Choice{"second app not installed", false, false, 4, true, {"rs.maca.app1"}, 3},
        Choice{"fourth app not installed", false, false, 4, true, {"rs.maca.app1", "rs.maca.app2", "rs.maca.app3"}, 1},
        Choice{"all four installed, the fifth is never asked", false, false, 5, true, kFirstFour, -1},
        Choice{"empty configuration", false, false, 0, true, {}, -1},
        Choice{"empty configuration, no bridge", false, false, 0, false, {}, -1},
        Choice{"no bridge: the third app", false, false, 4, false, kFirstFour, 4},
        Choice{"no bridge and no third app", false, false, 2, false, {}, -1}),
    [](const auto& info) {
        std::string n = info.param.what;
        // gtest allows only letters, digits and underscores in a parameter name. The cast matters
        // because isalnum is undefined for a negative char.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(NativeAdReady, NeedsTheLoadedFlagAndAllThreeTexts) {
    using N = game::KomunikacijaNativeAd;
    // These fields are static and outlive the test, which is why the last line puts them back.
    N::imaNativeAd = true;
    N::adtitleFace = "Title";
    N::adCalltoActionFace = "Get";
    // The flag and two of the texts are set here, so the missing description alone must make the
    // answer false.
    N::adDescription = "";
    EXPECT_FALSE(game::ProveriDaLiImaNativeInterstitial());
    N::adDescription = "About";
    EXPECT_TRUE(game::ProveriDaLiImaNativeInterstitial());
    // All three texts are still filled in, so this isolates the flag.
    N::imaNativeAd = false;
    EXPECT_FALSE(game::ProveriDaLiImaNativeInterstitial());
    N::adtitleFace = N::adCalltoActionFace = N::adDescription = "";
}

// ---- the configuration -----------------------------------------------------------------------

TEST(PromotedApps, TheShippedConfigurationIsValidAndEmpty) {
    harness::TestGame g;
    EXPECT_TRUE(game::ucitajPromocije(g.engine(), "config/promocije.json").empty());
    // A failed load also gives an empty list; only the silent log tells a valid empty file from a
    // broken one.
    EXPECT_FALSE(g.logged("promocije"));
}

TEST(PromotedApps, AppsAreReadInOrder) {
    std::string why;
    auto list = game::procitajPromocije(R"(// comments are allowed
        {"aplikacije": [{"paket": "a.b", "adresa": "https://x/a"}, {"paket": "c.d", "adresa": "https://x/c"}]})",
                                        &why);
    // The parser returns an optional-like result, so this must stop the test before the list is
    // dereferenced below.
    ASSERT_TRUE(list) << why;
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].paket, "c.d");
    EXPECT_EQ((*list)[1].adresa, "https://x/c");
}

// The cases go from the outside in: cut-off JSON, a wrong root, a wrong type for the list, then
// entries with a missing, empty or non-text field, and last an entry that is no object.
TEST(PromotedApps, ABadFileIsRefusedWithItsFault) {
    for (const char* text : {"{", "[]", R"({"aplikacije": {}})", R"({"aplikacije": [{"adresa": "https://x"}]})",
                             R"({"aplikacije": [{"paket": "", "adresa": "https://x"}]})",
                             R"({"aplikacije": [{"paket": "a.b", "adresa": 3}]})", R"({"aplikacije": ["a.b"]})"}) {
        // Declared inside the loop so that a message from the previous case cannot satisfy the
        // check for this one.
        std::string why;
        EXPECT_FALSE(game::procitajPromocije(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(PromotedApps, AMissingFileWritesOneLineAndGivesNoApps) {
    harness::TestGame g;
    g.engine().log().mark();
    EXPECT_TRUE(game::ucitajPromocije(g.engine(), "config/nema_ga.json").empty());
    EXPECT_TRUE(g.logged("promocije: config/nema_ga.json"));
}

// Button numbers count from 1 and list positions from 0, so PromoDugme5 means position 4. The
// whole suffix has to be a positive number: "0" and "2x" both give -1, as does a name with no
// number.
TEST(PromotedApps, ButtonsNameTheirApp) {
    EXPECT_EQ(game::dugmePromocije(3), "PromoDugme3");
    EXPECT_EQ(game::promocijaZaDugme("PromoDugme1"), 0);
    EXPECT_EQ(game::promocijaZaDugme("PromoDugme5"), 4);
    for (const char* other : {"PromoDugme", "PromoDugme0", "PromoDugme2x", "Image", "DugmeSobaIgra"})
        EXPECT_EQ(game::promocijaZaDugme(other), -1) << other;
}

// ---- opening a store page ---------------------------------------------------------------------

TEST(LinkOpener, OnlySecureWebAddressesAreOpened) {
    platform::FakeLinkOpener links;
    EXPECT_TRUE(links.open("https://play.google.com/store/apps/details?id=rs.maca.app1"));
    // The scheme has to be lower-case https at the very start, a host must follow it, and a space
    // or line break anywhere refuses the address.
    for (const char* bad :
         {"http://store.example/app", "javascript:alert(1)", "file:///etc/passwd", "https://", "https:///etc/passwd",
          "https://a b", "https://x\n", "HTTPS://x", "market://details?id=x", "-https://x", ""})
        EXPECT_FALSE(links.open(bad)) << bad;
    EXPECT_EQ(links.opened.size(), 1u);
    // One entry for each address in the loop, the empty one included: a refusal is recorded, not
    // dropped.
    EXPECT_EQ(links.refused.size(), 11u);
}

// The address holds a semicolon and spaces on purpose. As one argv element it reaches xdg-open
// whole, where a shell command line would split it.
TEST(LinkOpener, TheDesktopPassesTheAddressAsTheOnlyArgument) {
    const auto argv = platform::DesktopLinkOpener::command("https://x/a;rm -rf ~");
    ASSERT_EQ(argv.size(), 2u);
    EXPECT_EQ(argv[0], "xdg-open");
    EXPECT_EQ(argv[1], "https://x/a;rm -rf ~");
}

// ---- the bubbles in the bedroom --------------------------------------------------------------

// A host bridge that knows which apps are installed.
class FakeBridge : public engine::Component, public game::AppInstallQuery {
public:
    // Empty by default, so a bridge just created reports every app as not installed.
    std::set<std::string> paketi;
    bool IsAppInstalled(const std::string& p) const override { return paketi.count(p) > 0; }
};

// A native-ad source with a loaded picture, counting the requests for another ad.
class FakeAdSource : public game::NativeAdSource {
public:
    std::string icon() const override { return ""; }
    std::string bigImage() const override { return "art/ui/minigames.svg"; }
    void reload() override { ++reloads; }
    // Grows by one for each ad closed, whichever button closed it.
    int reloads = 0;
};

struct BedroomBubbles : ::testing::Test {
    harness::TestGame g;
    // Borrowed from the scene, which owns the component; valid only while the scene opened in
    // SetUp is loaded.
    game::ThinkBubbles* misli = nullptr;

    void SetUp() override {
        glavna_fixture::otvori(g);
        hangInBedroom();
        g.wait(0.6);
    }
    // The ad fields are static and would survive the game object. Left set, they would make the
    // next test choose bubble 5 over its promoted apps.
    void TearDown() override {
        using N = game::KomunikacijaNativeAd;
        N::imaNativeAd = false;
        N::adtitleFace = N::adCalltoActionFace = N::adDescription = "";
    }
    // The bubbles hang in the bedroom.
    void hangInBedroom() {
        // The search includes inactive objects because the player has not entered the bedroom yet
        // when SetUp runs.
        engine::GameObject* o = g.engine().findIncludingInactive("/SpavanjeRoom/MisliMacke");
        ASSERT_TRUE(o);
        misli = o->getComponent<game::ThinkBubbles>();
        ASSERT_TRUE(misli);
    }
    // Each call creates another object, so call it once per test, before the three seconds are up,
    // and reach it later through find. A test that never calls it runs without a bridge.
    FakeBridge& bridge() {
        engine::GameObject& o = g.engine().createObject("Komunikacija");
        return g.engine().addComponent<FakeBridge>(o);
    }
    void enterBedroom() { ASSERT_TRUE(g.tap("DugmeSpavacaSoba")); }
    // Looks at bubbles 0 to 5 only, the ad and the promotions. The wish bubble, ThinkBubble6, is
    // not counted, so -1 does not mean that she thinks of nothing.
    int shownBubble() {
        int shown = -1;
        for (int i = 0; i < 6; ++i)
            if (g.find("ThinkBubble" + std::to_string(i))) {
                EXPECT_EQ(shown, -1) << "two bubbles at once";
                shown = i;
            }
        return shown;
    }
    platform::FakeLinkOpener& links() { return g.host().recordedLinks(); }
};

TEST_F(BedroomBubbles, AsShippedSheThinksOfSomethingOfThisGameThreeSecondsIn) {
    enterBedroom();
    g.wait(2.9);
    EXPECT_FALSE(g.find("ThinkBubble6"));
    g.wait(0.2);
    EXPECT_TRUE(misli->promocije().empty());
    EXPECT_FALSE(g.logged("promocije"));  // both files were read, and they are fine
    EXPECT_FALSE(g.logged("zelje"));
    // No ad and no promotion is available, which is what lets the wish bubble take the turn.
    EXPECT_EQ(shownBubble(), -1);
    ASSERT_TRUE(g.find("ThinkBubble6"));
    ASSERT_TRUE(misli->sadasnjaZelja());
    EXPECT_EQ(
        g.find("ZeljaDugme")->transform().find("Ikona")->gameObject().getComponent<engine::SpriteRenderer>()->sprite,
        misli->sadasnjaZelja()->slika);
    EXPECT_TRUE(game::ThinkBubbles::PrikazanBubble);
}

// Twelve rounds give a repeat that happens only now and then a chance to show.
TEST_F(BedroomBubbles, SheDoesNotWishForTheSameThingTwiceInARow) {
    enterBedroom();
    g.wait(3.1);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(misli->sadasnjaZelja());
        // Copied before the next choice replaces the current wish.
        const std::string last = misli->sadasnjaZelja()->slika;
        // The shown thought has to go first: a choice made while one is up shows nothing new, and
        // the picture would stay the same.
        misli->UgasiSveBubble();
        misli->UpaliBubbleZaSpavacu();
        ASSERT_TRUE(misli->sadasnjaZelja());
        EXPECT_NE(misli->sadasnjaZelja()->slika, last);
    }
}

struct WishCase {
    game::Zelja zelja;
    const char* opens;  // the object shown once the player is there
};
void PrintTo(const WishCase& p, std::ostream* os) { *os << p.opens; }

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TappingAWish : public BedroomBubbles, public ::testing::WithParamInterface<WishCase> {};

TEST_P(TappingAWish, TakesThePlayerToWhatSheWishesFor) {
    // With a single wish in the list the choice is certain.
    misli->postaviZelje({{GetParam().zelja, "art/ui/play.svg"}});
    enterBedroom();
    g.wait(3.1);
    ASSERT_TRUE(g.tap("ZeljaDugme"));
    g.wait(0.5);
    // A plain find does not return a hidden object; this checks that the bubble still exists and
    // is merely switched off.
    EXPECT_FALSE(g.engine().findIncludingInactive("ThinkBubble6")->activeInHierarchy());
    EXPECT_FALSE(game::ThinkBubbles::PrikazanBubble);
    EXPECT_TRUE(g.find(GetParam().opens)) << GetParam().opens;
}

// The object names are distinct and already valid as test names, so they need no cleaning.
std::string wishName(const ::testing::TestParamInfo<WishCase>& i) { return i.param.opens; }

INSTANTIATE_TEST_SUITE_P(Wishes, TappingAWish,
                         ::testing::Values(WishCase{game::Zelja::Igrice, "Ekran4"},
                                           WishCase{game::Zelja::Pesme, "PesmeSoba"},
                                           WishCase{game::Zelja::Klavir, "KlavirSoba"}),
                         wishName);

TEST_F(BedroomBubbles, AWishForAGameIsRefusedByACatWhoWillNotPlay) {
    misli->postaviZelje({{game::Zelja::Igrice, "art/ui/minigames.svg"}});
    enterBedroom();
    g.wait(3.1);
    // Lowered only after the wish is up, so the refusal is decided at the tap. The two frames let
    // the flag checked below follow the new value.
    g.find("Dugmici")->getComponent<game::KontrolaEnergija>()->energijaKuhinja = 5;  // hungry
    g.frames(2);
    ASSERT_FALSE(game::KontrolaMackeFlags::DaliHoceDaSeIgra);
    ASSERT_TRUE(g.tap("ZeljaDugme"));
    g.wait(0.5);
    EXPECT_FALSE(g.find("Ekran4"));
    EXPECT_TRUE(g.find("SpavanjeRoom"));
    EXPECT_TRUE(g.logged("**************** 13"));
}

// Each case carries a fragment its message must contain, so a list refused for the wrong reason
// fails too.
TEST(Wishes, ABrokenListIsRefusedWithItsFault) {
    struct Bad {
        const char* text;
        const char* fault;
    };
    const Bad cases[] = {
        {"[]", "expected"},
        {R"({"zelje": [{"zelja": "ples", "slika": "art/x.svg"}]})", "unknown wish \"ples\""},
        {R"({"zelje": [{"zelja": "klavir"}]})", "slika"},
        {R"({"zelje": [{"zelja": "klavir", "slika": ""}]})", "slika"},
        {"{", "not JSON"},
    };
    for (const Bad& b : cases) {
        std::string why;
        EXPECT_FALSE(game::procitajZelje(b.text, &why)) << b.text;
        EXPECT_NE(why.find(b.fault), std::string::npos) << why;
    }
    // The fault pointer may be null when the caller does not want the message.
    const auto ok = game::procitajZelje(R"({"zelje": [{"zelja": "pesme", "slika": "art/ui/songs.svg"}]})", nullptr);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 1u);
    EXPECT_EQ((*ok)[0].zelja, game::Zelja::Pesme);
}

TEST_F(BedroomBubbles, ThreeSecondsInSheThinksOfTheFirstAppNotInstalled) {
    misli->postaviPromocije(apps(4));
    // app1 is installed, so the second app is chosen, and that one has bubble 3.
    bridge().paketi = {"rs.maca.app1"};
    enterBedroom();
    g.wait(2.9);
    EXPECT_EQ(shownBubble(), -1);
    g.wait(0.2);
    EXPECT_EQ(shownBubble(), 3);
    EXPECT_TRUE(game::ThinkBubbles::PrikazanBubble);
    // A second choice while she thinks shows nothing new.
    g.find("Komunikacija")->getComponent<FakeBridge>()->paketi.clear();
    // With nothing installed any more, a fresh choice would give bubble 0; staying at 3 proves
    // that the call was ignored.
    misli->UpaliBubbleZaSpavacu();
    EXPECT_EQ(shownBubble(), 3);
    // The thought fades after a while.
    g.wait(misli->trajanjeBubble);
    // The bubble had already been up for about 0.1 s, so waiting its full duration passes the end.
    EXPECT_EQ(shownBubble(), -1);
    EXPECT_FALSE(game::ThinkBubbles::PrikazanBubble);
}

TEST_F(BedroomBubbles, LeavingWithinThreeSecondsCancelsTheThought) {
    misli->postaviPromocije(apps(4));
    enterBedroom();
    g.wait(2);
    g.tap("DugmeSobaIgra");
    g.wait(1.5);
    enterBedroom();
    g.wait(2);  // 5.5 s since she first came in, 2 since she came back
    EXPECT_EQ(shownBubble(), -1);
    // The second visit counts its own three seconds: 2 s were too few, 3.1 s are enough. The first
    // visit's count, stopped at 2 s, adds nothing.
    g.wait(1.1);
    EXPECT_EQ(shownBubble(), 4);  // no bridge here: the third app
}

TEST_F(BedroomBubbles, TappingAPromotionOpensItsStorePageAndEndsTheThought) {
    misli->postaviPromocije(apps(4));
    enterBedroom();
    g.wait(3.1);
    // Without a bridge the third app is chosen. Its button carries the app's number, 3, not the
    // bubble's, 4.
    ASSERT_EQ(shownBubble(), 4);
    ASSERT_TRUE(g.tap("PromoDugme3"));
    // Comparing the whole list also proves that one tap opens the page only once.
    EXPECT_EQ(links().opened, std::vector<std::string>{"https://store.example/app3"});
    EXPECT_EQ(shownBubble(), -1);
    EXPECT_TRUE(g.find("SpavanjeRoom"));  // the room itself stays
    EXPECT_FALSE(game::KontrolaMackeFlags::AktivanSettingsEkran);
}

TEST_F(BedroomBubbles, AStoreAddressThatIsNotHttpsIsRefused) {
    auto list = apps(3);
    list[2].adresa = "market://details?id=rs.maca.app3";
    misli->postaviPromocije(list);
    enterBedroom();
    g.wait(3.1);
    ASSERT_TRUE(g.tap("PromoDugme3"));
    EXPECT_TRUE(links().opened.empty());
    EXPECT_EQ(links().refused, std::vector<std::string>{"market://details?id=rs.maca.app3"});
    EXPECT_TRUE(g.logged("prodavnica se ne otvara"));
    // The thought ends with the tap even when no page could be opened.
    EXPECT_EQ(shownBubble(), -1);
}

TEST_F(BedroomBubbles, AReadyNativeAdShowsItsTextsAndPictureAndClosesAtOnceOrAfterASecond) {
    using N = game::KomunikacijaNativeAd;
    N::imaNativeAd = true;
    N::adtitleFace = "Puzzle Paws";
    N::adCalltoActionFace = "Install";
    N::adDescription = "A game";
    engine::GameObject& src = g.engine().createObject("AdMobNativeAd");
    auto& ads = g.engine().addComponent<FakeAdSource>(src);
    // Promotions are offered as well, so bubble 5 below shows that the ad wins over them.
    misli->postaviPromocije(apps(4));
    enterBedroom();
    // Three seconds until the thought, and the rest for the picture to grow to full size.
    g.wait(3.5);
    ASSERT_EQ(shownBubble(), 5);
    EXPECT_EQ(g.find("Naslov")->getComponent<engine::TextRenderer>()->text, "Puzzle Paws");
    EXPECT_EQ(
        g.find("nativeAdDugme")->transform().find("Tekst")->gameObject().getComponent<engine::TextRenderer>()->text,
        "Install");
    EXPECT_EQ(g.find("Image")->getComponent<engine::SpriteRenderer>()->sprite, "art/ui/minigames.svg");
    EXPECT_NEAR(g.find("Image")->transform().localScale().x, 1.0f, 1e-4);  // grown in
    // This button leaves the ad up; only the two tapped below close it.
    g.tap("adchoiceDugme");
    EXPECT_EQ(shownBubble(), 5);

    g.tap("nativeAdDugme");
    // The ad button closes the bubble after one second: still there at 0.9 s, gone at 1.1 s.
    g.wait(0.9);
    EXPECT_EQ(shownBubble(), 5);
    g.wait(0.2);
    EXPECT_EQ(shownBubble(), -1);
    EXPECT_EQ(ads.reloads, 1);

    // Shows the bubble directly, without the three-second wait or a new choice.
    misli->UkljuciBubble(5);
    EXPECT_NEAR(g.find("Image")->transform().localScale().x, 0.01f, 1e-4);  // small again, to grow in
    g.tap("CloseNativeAd");
    // No wait before this check: the close button takes effect at once, unlike the ad button.
    EXPECT_EQ(shownBubble(), -1);
    EXPECT_EQ(ads.reloads, 2);
}

}  // namespace
