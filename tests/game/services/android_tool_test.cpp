// The publisher bridge with a fake SDK and a fake web behind it: the callback table, the
// answers, the store buttons and the shield decided by the IP lookup.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "game/idle/check_touch.h"
#include "game/services/android_tool.h"
#include "harness/test_game.h"
#include "platform/publisher_sdk.h"
#include "platform/web_get.h"

namespace {

using game::AndroidTool;
using game::AndroidToolEnum;

// Drives the bridge from both ends: tests call its methods and read what reached the SDK, or send
// it the SDK's answers by name and read its state. The web's replies are given by hand, so a
// lookup lasts until a test ends it.
class Izdavac : public ::testing::Test {
protected:
    harness::TestGame g;
    platform::FakePublisherSdk sdk;
    platform::FakeWebGet web;
    // The bare address, to which the lookup adds its own path, /getIp.
    game::IpLookupConfig cfg{"https://lookup.example"};
    // The three services are provided before the launch, so they are in place whenever the bridge
    // is first made. SetUp does not make it; the first tool() in a test does.
    void SetUp() override {
        g.engine().provide<platform::PublisherSdk>(&sdk);
        g.engine().provide<platform::WebGet>(&web);
        g.engine().provide<game::IpLookupConfig>(&cfg);
        g.launchFirst();
        g.frames(1);
    }
    // The first call creates the bridge and with it starts an IP lookup, so a request may already
    // be counted before a test sends any answer.
    AndroidTool& tool() { return AndroidTool::single(g.engine()); }
    // Goes by object and method name, the way the SDK answers. The object exists only after tool()
    // has been called, so a test that sends answers must call that first.
    void answer(const std::string& op, const std::string& arg) { g.engine().send("AndroidObj", op, arg); }
    // Builds a well-formed reply around the two fields that decide the shield. The texts are
    // pasted in unescaped, so they must not hold quotes or backslashes.
    static std::string reply(const std::string& province, const std::string& city) {
        return R"({"code":0,"data":{"country":"中国","province":")" + province + R"(","city":")" + city +
            R"(","ip":"1.2.3.4","server_time":"1"}})";
    }
};

TEST_F(Izdavac, IsMadeOnceOnFirstUseAndKeptAcrossSceneLoads) {
    EXPECT_FALSE(g.engine().find("AndroidObj"));
    AndroidTool* t = &tool();
    EXPECT_EQ(&tool(), t);
    ASSERT_TRUE(g.engine().find("AndroidObj"));
    g.scene("glavna");
    g.frames(1);
    EXPECT_EQ(&tool(), t);
    // The single instance belongs to one run: it outlives scene loads, but a fresh launch must not
    // find the old one.
    g.launchFirst();  // a new process has none
    EXPECT_FALSE(g.engine().find("AndroidObj"));
}

TEST_F(Izdavac, GameCallsReachTheSdkByTheirMethodNames) {
    AndroidTool& t = tool();
    t.ShowBanner();
    t.Ad3Func();
    t.KeFu();
    t.MoreGame();
    t.YinSiButton();
    t.ExitCallBack();
    t.TimerAD();
    t.DeleteAllAD();
    t.IniVersion();
    t.GetPlatform();
    t.CallSelectLevel();
    t.CallPause();
    t.CallGameOver();
    t.CallBackMain();
    t.CallGameStart();
    t.CallFloatWindow();
    // The names are those the SDK knows, in the order of the calls above, and some differ from the
    // game's: Ad3Func arrives as BtnChaPing and GetPlatform as JudgeChannel. The count is a lower
    // bound, since the bridge may ask for some of these itself.
    for (const char* m : {"ShowBanner", "BtnChaPing", "KeFu", "MoreGame", "Hide", "U3DToAndroidExit", "TimerAD",
                          "DeleteAllAD", "Version", "JudgeChannel", "OnSelectLevel", "OnPause", "OnGameOver",
                          "OnBackMain", "OnGameStart", "OnFloatWindow"})
        EXPECT_GE(sdk.count(m), 1) << m;
    // The type travels as its number written as text, so Respawn reaches the SDK as "5".
    t.CallAdEvent(AndroidToolEnum::Respawn, nullptr, [](const std::string&) {});
    EXPECT_EQ(sdk.calls.back(), (std::pair<std::string, std::string>{"GameVideo1", "5"}));
}

TEST_F(Izdavac, AVideoAnswerByNumberOrByNameRunsTheCallbackStoredForItsTypeEveryTime) {
    int placeno = 0;
    tool().CallAdEvent(AndroidToolEnum::VideoClick, nullptr, [&](const std::string&) { ++placeno; });
    // VideoClick is type 1, so the number and the name find the same callback. It stays stored
    // after running, which is why two answers count two.
    answer("AdSuccessCallBack", "1");
    answer("AdSuccessCallBack", "VideoClick");
    EXPECT_EQ(placeno, 2);
    g.engine().log().mark();
    // A type with no callback and a number with no type end in the same message with their number,
    // while a text that is neither is reported as a wrong argument. None of them may run the
    // stored callback.
    answer("AdSuccessCallBack", "2");      // nothing stored for KillAll
    answer("AdSuccessCallBack", "9");      // no such type
    answer("AdSuccessCallBack", "Video");  // neither a number nor a name
    answer("AdSuccessCallBack", "");
    EXPECT_EQ(placeno, 2);
    EXPECT_TRUE(g.logged("此委托没有数据2"));
    EXPECT_TRUE(g.logged("此委托没有数据9"));
    EXPECT_TRUE(g.logged("传入参数有误"));
    // Marked again so that the count below covers just the call without an argument, which has to
    // leave exactly one line.
    g.engine().log().mark();
    g.engine().send("AndroidObj", "AdSuccessCallBack");  // no argument at all
    EXPECT_EQ(g.engine().log().sinceMark().size(), 1u);
    EXPECT_EQ(placeno, 2);
}

TEST_F(Izdavac, AnAnswerForAComponentThatHasGoneIsDroppedNotRun) {
    g.scene("glavna");
    g.frames(1);
    bool ran = false;
    // Which component is taken does not matter, as long as it belongs to the main scene and goes
    // away with it.
    engine::Component* kod = g.find("Glavni")->components().front().get();
    // The second argument names the owner of the callback. Elsewhere null is passed, and those
    // callbacks run with no owner to outlive.
    tool().CallAdEvent(AndroidToolEnum::VideoClick, kod, [&ran](const std::string&) { ran = true; });
    // Loading another scene destroys the owner but keeps the bridge, so the answer still arrives
    // and finds a callback whose owner has gone.
    g.scene("prvaScena");
    g.frames(1);
    answer("AdSuccessCallBack", "1");
    EXPECT_FALSE(ran);
}

TEST_F(Izdavac, TheMicrophoneAnswerGoesToItsOwnCallback) {
    std::string dobio;
    // This callback is kept apart from the table of ad types and receives the text just as it was
    // sent.
    tool().GetMicrophone(nullptr, [&](const std::string& s) { dobio = s; });
    EXPECT_EQ(sdk.count("GetMicrophone"), 1);
    answer("MicrophoneCallBack", "1");
    EXPECT_EQ(dobio, "1");
}

TEST_F(Izdavac, TheSelfOpeningSwitchesTakeOnlyZeroOrOne) {
    AndroidTool& t = tool();
    struct Case {
        const char* arg;
        bool from, to;
    };
    // Texts other than "0" and "1" must leave the switch as it was, so "2" is tried from both
    // states. "01" shows that the text is compared and not read as a number, which would turn the
    // switch on.
    for (Case c : {Case{"1", false, true}, Case{"0", true, false}, Case{"2", true, true}, Case{"2", false, false},
                   Case{"", true, true}, Case{"01", false, false}}) {
        SCOPED_TRACE(c.arg);
        t.useZiTanChest = c.from;
        t.useZiTanYuanSheng = c.from;
        answer("AdZiTanChestCallBack", c.arg);
        answer("AdZiTanYuanShengCallBack", c.arg);
        EXPECT_EQ(t.useZiTanChest, c.to);
        EXPECT_EQ(t.useZiTanYuanSheng, c.to);
    }
}

TEST_F(Izdavac, EachStoreShowsItsOwnButtonsAndEveryAnswerLooksUpAgain) {
    g.scene("glavna");
    g.frames(1);
    engine::GameObject* b[4];
    for (int i = 0; i < 4; ++i) b[i] = &g.engine().createObject("StoreDugme" + std::to_string(i));
    // The order of the four buttons is fixed and matches the columns of the table below: yinSi,
    // more, quit, keFu.
    tool().AddBtn(b[0], b[1], b[2], b[3]);
    struct Case {
        const char* store;
        bool yinSi, more, quit, keFu;
    };
    for (Case c : {Case{"OPPO", true, true, false, true}, Case{"VIVO", true, false, false, true},
                   Case{"HUAWEI", true, false, true, false}, Case{"HONOR", true, false, false, false},
                   Case{"XIAOMI", true, false, false, false}, Case{"NONE", false, false, false, false}}) {
        SCOPED_TRACE(c.store);
        // Counted afresh each time, because requests pile up over the loop, starting with the one
        // made when the bridge was created.
        const std::size_t lookups = web.requests.size();
        answer("SetPlatform", c.store);
        EXPECT_EQ(b[0]->activeSelf(), c.yinSi);
        EXPECT_EQ(b[1]->activeSelf(), c.more);
        EXPECT_EQ(b[2]->activeSelf(), c.quit);
        EXPECT_EQ(b[3]->activeSelf(), c.keFu);
        EXPECT_EQ(web.requests.size(), lookups + 1);
        // Ends this lookup before the next store's answer starts another.
        web.answer(200, reply("北京", "北京"));
    }
    // OPPO is the one store in the table that shows the second button, so seeing that button below
    // proves the unknown name changed nothing.
    answer("SetPlatform", "OPPO");
    const std::size_t lookups = web.requests.size();
    answer("SetPlatform", "Samsung");  // not a store: the buttons stay, the lookup runs again
    EXPECT_TRUE(b[1]->activeSelf());
    EXPECT_EQ(tool().currentPlatform, game::Platform::OPPO);
    EXPECT_EQ(web.requests.size(), lookups + 1);
}

TEST_F(Izdavac, TheVersionIsStored) {
    // Called just to create the bridge, as the answer below would otherwise have no receiver.
    tool();
    answer("SetVersion", "Vivo");
    EXPECT_EQ(g.store().getString("VersionNum"), "Vivo");
}

TEST_F(Izdavac, AnInterstitialAsksForABannerUnlessShielded) {
    AndroidTool& t = tool();
    // Set by hand, so the test does not depend on how the lookup ends.
    t.ShieldAddress = false;
    sdk.calls.clear();
    t.ChaPing();
    // Both answers take the same path as ChaPing whatever their text, which makes three
    // interstitials and three banners.
    answer("ShowYS", "");
    answer("ShowYuanSheng", "x");
    EXPECT_EQ(sdk.count("ChaPing"), 3);
    EXPECT_EQ(sdk.count("ShowBanner"), 3);
    t.ShieldAddress = true;
    t.ChaPing();
    // The shield holds back the banner alone: the interstitial count goes to 4 and the banner
    // count stays at 3.
    EXPECT_EQ(sdk.count("ChaPing"), 4);
    EXPECT_EQ(sdk.count("ShowBanner"), 3);
}

TEST_F(Izdavac, TheChestAnswersOpenThePromptWithOrWithoutAnAd) {
    g.scene("glavna");
    g.frames(1);
    tool();
    // There is no instance until the prompt has been made, so the pointer is tested before its
    // object is asked.
    auto shown = [] {
        return game::CheckTouch::Instance && game::CheckTouch::Instance->gameObject().activeInHierarchy();
    };
    // Here "0" is the answer that opens the prompt without an ad; "1" and a word that is no number
    // leave it closed.
    answer("AdChestCallBack", "1");
    answer("AdChestCallBack", "zero");
    g.frames(1);
    EXPECT_FALSE(shown());
    answer("AdChestCallBack", "0");
    g.frames(1);
    ASSERT_TRUE(shown());
    EXPECT_FALSE(game::CheckTouch::Instance->useAd);
    // Closed by hand, so that the next answer has to open it again and not just find it open.
    game::CheckTouch::Instance->gameObject().setActive(false);
    answer("ShowBaoXiang", "");
    g.frames(1);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(game::CheckTouch::Instance->useAd);
}

// ---- the shield ----------------------------------------------------------------------

TEST_F(Izdavac, TheLookupDecidesTheShieldByCityAndProvince) {
    struct Case {
        std::string body;
        bool before, after;
    };
    // The shield's value beforehand matters, because a reply from 广东省 leaves it alone: 深圳市 stays
    // false from false and true from true. The same city 东莞市 under 江苏省 turns it on, so the
    // province is looked at first. A body of another shape counts as a failure and turns it on.
    const Case cases[] = {
        {reply("北京市", "北京市"), false, true},
        {reply("上海市", "上海市"), false, true},
        {reply("广东省", "深圳市"), false, false},  // the province wins over the city
        {reply("广东省", "深圳市"), true, true},
        {reply("四川省", "成都市"), true, false},
        {reply("广东省", "东莞市"), false, false},
        {reply("江苏省", "东莞市"), false, true},
        {R"({"code":0,"data":{"province":"四川省"}})", false, true},  // no city: not the expected reply
        {"not json", false, true},
        {R"({"code":0})", false, true},
        {R"([1,2])", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        tool().ShieldAddress = c.before;
        // A text that is no store still starts a lookup, which gives each case one of its own
        // without touching the buttons.
        answer("SetPlatform", "none of them");
        ASSERT_FALSE(web.requests.empty());
        EXPECT_EQ(web.requests.back(), "https://lookup.example/getIp");
        EXPECT_EQ(web.timeouts.back(), 2000);
        web.answer(200, c.body);
        g.frames(2);
        EXPECT_EQ(tool().ShieldAddress, c.after);
    }
}

TEST_F(Izdavac, AFailedLookupTurnsTheShieldOnAndNeverHoldsAFrame) {
    AndroidTool& t = tool();
    EXPECT_FALSE(t.ShieldAddress);  // undecided until the lookup ends
    sdk.calls.clear();
    g.frames(30);  // no answer yet: the game goes on
    EXPECT_TRUE(t.lookupRunning());
    // The self-opening prompts are asked for once the shield is decided, so nothing may be asked
    // while the lookup runs.
    EXPECT_EQ(sdk.count("OnZiTanChest"), 0);
    web.fail("timed out");
    g.frames(2);
    EXPECT_TRUE(t.ShieldAddress);
    EXPECT_EQ(sdk.count("OnZiTanChest"), 1);
    EXPECT_EQ(sdk.count("OnZiTanYuanSheng"), 1);
    answer("SetPlatform", "NONE");
    // This body would turn the shield off if it were read, as the table above shows for 成都市; the
    // status of 500 keeps it on.
    web.answer(500, reply("四川省", "成都市"));
    g.frames(2);
    EXPECT_TRUE(t.ShieldAddress);
}

TEST(IzdavacBezAdrese, NoAddressMeansNoRequestAndTheShieldOn) {
    harness::TestGame g;
    platform::FakeWebGet web;
    platform::FakePublisherSdk sdk;
    g.engine().provide<platform::WebGet>(&web);
    g.engine().provide<platform::PublisherSdk>(&sdk);
    g.launchFirst();
    AndroidTool& t = AndroidTool::single(g.engine());  // the shipped configuration: empty
    g.frames(1);
    EXPECT_TRUE(web.requests.empty());
    EXPECT_TRUE(t.ShieldAddress);
    // With no address the lookup counts as failed at once, and the step that follows a finished
    // lookup still runs.
    EXPECT_EQ(sdk.count("OnZiTanChest"), 1);
}

// ---- the desktop's SDK ---------------------------------------------------------------

TEST(DesktopIzdavac, AnswersAsAStoreOfNoneWithTheDesktopsMicrophoneAnswer) {
    harness::TestGame g;
    g.launchFirst();
    g.frames(2);
    AndroidTool& t = AndroidTool::single(g.engine());
    engine::GameObject* b[4];
    for (int i = 0; i < 4; ++i) b[i] = &g.engine().createObject("StoreDugme" + std::to_string(i));
    t.AddBtn(b[0], b[1], b[2], b[3]);
    t.GetPlatform();
    t.IniVersion();
    std::string mic;
    t.GetMicrophone(nullptr, [&](const std::string& s) { mic = s; });
    // The desktop's answers come back through the same callbacks as a store's, and two frames give
    // them time to arrive.
    g.frames(2);
    for (auto* o : b) EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(t.currentPlatform, game::Platform::NONE);
    EXPECT_EQ(g.store().getString("VersionNum"), "Other");
    EXPECT_EQ(mic, "0");  // no capture device here
    t.CallPause();
    g.frames(1);
    EXPECT_TRUE(g.logged("sdk: OnPause"));
    // Quitting passes through the SDK to the host, so it is the host's flag that is checked.
    t.QuitGame();
    g.frames(1);
    EXPECT_TRUE(g.host().quit());
}

}  // namespace
