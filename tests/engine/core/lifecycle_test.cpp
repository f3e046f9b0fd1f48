// The frame order, the lifecycle of components, named messages and timed routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

class Probe : public Component {
public:
    std::string tag;
    int got = -1;
    static void describe(Describe<Probe>& d) {
        d.field("tag", &Probe::tag);
        d.op("Take", &Probe::Take);
        d.op("Ping", &Probe::Ping);
    }
    void Take(int v) { got = v; }
    void Ping() { journal.push_back(tag + ".Ping"); }
    void awake() override { journal.push_back(tag + ".awake"); }
    void onEnable() override { journal.push_back(tag + ".onEnable"); }
    void start() override { journal.push_back(tag + ".start"); }
    void fixedUpdate() override { journal.push_back(tag + ".fixedUpdate"); }
    void update() override { journal.push_back(tag + ".update"); }
    void lateUpdate() override { journal.push_back(tag + ".lateUpdate"); }
    void onDisable() override { journal.push_back(tag + ".onDisable"); }
    void onDestroy() override { journal.push_back(tag + ".onDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        e.registry().add<Probe>("Probe");
    }
    // Named before its lifecycle starts, so the journal shows whose hooks ran.
    Probe& probe(GameObject& o, const std::string& tag) {
        const bool was = o.activeSelf();
        o.setActive(false);
        journal.clear();
        auto& p = e.addComponent<Probe>(o);
        p.tag = tag;
        o.setActive(was);
        return p;
    }
    Engine e;
};

TEST_F(Lifecycle, RunsInTheDocumentedFrameOrder) {
    GameObject& o = e.createObject("o");
    probe(o, "p");
    // awake and onEnable come at once; start before the first update; one fixed step at 0.02 s.
    e.step(0.02);
    std::vector<std::string> want{"p.awake", "p.onEnable", "p.start", "p.fixedUpdate", "p.update", "p.lateUpdate"};
    EXPECT_EQ(journal, want);
}

TEST_F(Lifecycle, DeactivationDisablesChildrenAndStopsRoutines) {
    GameObject& parent = e.createObject("parent");
    GameObject& child = e.createObject("child", &parent);
    Probe& p = probe(child, "c");
    int ticks = 0;
    p.startRoutine(
        [](int* t) -> Routine {
            for (;;) {
                ++*t;
                co_await nextFrame();
            }
        }(&ticks),
        "tick");
    e.step(1.0 / 60);
    const int before = ticks;
    journal.clear();
    parent.setActive(false);
    EXPECT_EQ(journal, std::vector<std::string>{"c.onDisable"});
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(p.isRoutineRunning("tick"));
    e.step(1.0 / 60);
    EXPECT_EQ(ticks, before);
    journal.clear();
    parent.setActive(true);
    EXPECT_EQ(journal, std::vector<std::string>{"c.onEnable"});  // awake and start only once
}

TEST_F(Lifecycle, ObjectsCreatedInactiveAwakeWhenFirstActivated) {
    GameObject& o = e.createObject("o");
    o.setActive(false);
    auto& p = e.addComponent<Probe>(o);
    p.tag = "p";
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.onEnable"}));
}

// A child that moves itself to another parent as it wakes does not keep its former siblings asleep.
class MovesAway : public Component {
public:
    GameObject* to = nullptr;
    void awake() override { transform().setParent(&to->transform(), false); }
};

TEST_F(Lifecycle, AChildMovingAwayAsItWakesLeavesItsSiblingsAwake) {
    GameObject& elsewhere = e.createObject("elsewhere");
    GameObject& room = e.createObject("room");
    room.setActive(false);
    GameObject& a = e.createObject("a", &room);
    GameObject& mover = e.createObject("mover", &room);
    GameObject& b = e.createObject("b", &room);
    e.addComponent<MovesAway>(mover).to = &elsewhere;
    room.setActive(true);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_TRUE(mover.activeInHierarchy());
    EXPECT_EQ(mover.parent(), &elsewhere);
}

// Tearing a scene down switches everything off before anything is destroyed, so a component
// switching off may still look at objects elsewhere in the scene.
struct Watched : Component {
    bool gone = false;
    void onDestroy() override { gone = true; }
};
struct Watcher : Component {
    Watched* other = nullptr;
    bool* sawAlive = nullptr;
    void onDisable() override { *sawAlive = other && !other->gone; }
};

TEST_F(Lifecycle, UnloadingSwitchesEverythingOffBeforeDestroyingAnything) {
    bool sawAlive = false;
    GameObject& first = e.createObject("first");
    GameObject& later = e.createObject("later");
    auto& w = e.addComponent<Watcher>(first);
    w.other = &e.addComponent<Watched>(later);
    w.sawAlive = &sawAlive;
    e.unloadEverything();
    EXPECT_TRUE(sawAlive);
}

// An object that removes itself as it wakes (a second copy of a kept object) goes once the
// objects around it are awake, not under the walk that woke it.
struct GoesAsItWakes : Component {
    void awake() override { engine().destroy(&gameObject()); }
};

TEST_F(Lifecycle, AnObjectDestroyedAsItWakesGoesAfterItsSiblingsWake) {
    GameObject& room = e.createObject("room");
    room.setActive(false);
    GameObject& first = e.createObject("first", &room);
    e.addComponent<GoesAsItWakes>(first);
    GameObject& second = e.createObject("second", &room);
    probe(second, "second");
    WeakObject gone(&first);
    room.setActive(true);  // outside a frame, where a destroy is otherwise at once
    EXPECT_FALSE(gone);
    EXPECT_TRUE(second.activeInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"second.awake", "second.onEnable"}));
}

// The same when the engine itself goes (the app's exit after a screenshot, a script that ends
// without closing the window).
TEST(EngineTeardown, SwitchesEverythingOffBeforeDestroyingAnything) {
    bool sawAlive = false;
    {
        Engine e;
        GameObject& first = e.createObject("first");
        GameObject& later = e.createObject("later");
        auto& w = e.addComponent<Watcher>(first);
        w.other = &e.addComponent<Watched>(later);
        w.sawAlive = &sawAlive;
    }
    EXPECT_TRUE(sawAlive);
}

TEST_F(Lifecycle, DestroyWithDelayHappensAtTheEndOfTheFrame) {
    GameObject& o = e.createObject("gone");
    probe(o, "p");
    WeakObject weak(&o);
    e.destroy(&o, 0.5);
    e.step(0.25);
    EXPECT_TRUE(weak);
    journal.clear();
    e.step(0.3);
    EXPECT_FALSE(weak);
    EXPECT_EQ(journal.back(), "p.onDestroy");
    EXPECT_EQ(e.find("gone"), nullptr);
}

TEST_F(Lifecycle, MessagesReachEveryAnsweringComponentAndNothingElse) {
    GameObject& o = e.createObject("Glavni");
    Probe& a = probe(o, "a");
    Probe& b = probe(o, "b");
    EXPECT_TRUE(e.send("Glavni", "Take", 7));
    EXPECT_EQ(a.got, 7);
    EXPECT_EQ(b.got, 7);
    EXPECT_TRUE(e.send("Glavni", "Take", 2.9f));  // a float for an int op is truncated
    EXPECT_EQ(a.got, 2);
    EXPECT_FALSE(e.send("Glavni", "NoSuchOperation"));
    EXPECT_FALSE(e.send("Nobody", "Take", 1));
    EXPECT_FALSE(e.send("Glavni", "Take", std::string("x")));  // wrong kind: nothing happens
    EXPECT_EQ(a.got, 2);
    o.setActive(false);
    EXPECT_FALSE(e.send("Glavni", "Ping"));  // inactive objects are not found by name
}

// An operation that no component of a present receiver has is a mistake of ours: the game
// says so once per receiver and operation, naming where it was sent from; a strict engine
// (tests, scripts) keeps every one for the host to raise.
TEST_F(Lifecycle, AMessageNobodyAnswersIsNamedWithItsSender) {
    GameObject& room = e.createObject("Soba");
    GameObject& o = e.createObject("Glavni", &room);
    probe(o, "a");
    auto warnings = [&] {
        int n = 0;
        for (auto& l : e.log().lines()) n += l.find("no component answers") != std::string::npos;
        return n;
    };
    EXPECT_FALSE(e.send("Glavni", "Tkae", 1));
    EXPECT_FALSE(o.sendMessage("Tkae"));
    EXPECT_EQ(warnings(), 1);
    EXPECT_NE(e.log().lines().back().find("\"Tkae\" to /Soba/Glavni"), std::string::npos) << e.log().lines().back();
    EXPECT_NE(e.log().lines().back().find("lifecycle_test.cpp:"), std::string::npos) << e.log().lines().back();
    EXPECT_FALSE(e.send("Glavni", "Pnig"));  // another operation warns again
    EXPECT_EQ(warnings(), 2);

    // Absent receivers and sends that say the receiver is optional stay silent.
    EXPECT_FALSE(e.send("Nobody", "Tkae", 1));
    EXPECT_FALSE(o.sendMessage("Nikome", {}, Receiver::Optional));
    EXPECT_EQ(warnings(), 2);

    e.setStrictMessages(true);
    EXPECT_FALSE(e.takeMessageFault());
    EXPECT_TRUE(e.send("Glavni", "Take", 3));
    EXPECT_FALSE(e.takeMessageFault());
    EXPECT_FALSE(o.sendMessageFrom("Tkae", {}, "an animation event"));
    auto fault = e.takeMessageFault();
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, "message \"Tkae\" to /Soba/Glavni: no component answers it (sent from an animation event)");
    EXPECT_FALSE(e.takeMessageFault());
    EXPECT_EQ(warnings(), 2);  // strict: raised, not logged
}

TEST_F(Lifecycle, FindByNamePathAndTag) {
    GameObject& root = e.createObject("Root");
    GameObject& kid = e.createObject("Kid", &root);
    kid.setTag("Player");
    EXPECT_EQ(e.find("Kid"), &kid);
    EXPECT_EQ(e.find("/Root/Kid"), &kid);
    EXPECT_EQ(e.find("/Kid"), nullptr);
    EXPECT_EQ(e.findWithTag("Player"), &kid);
    kid.setActive(false);
    EXPECT_EQ(e.find("Kid"), nullptr);
    EXPECT_EQ(e.findIncludingInactive("/Root/Kid"), &kid);
}

struct WaitCase {
    const char* name;
    float timeScale;
    bool realtime;
    double seconds;
    int framesUntilDone;  // at 60 fps
};
void PrintTo(const WaitCase& p, std::ostream* os) { *os << p.name; }

class RoutineWaits : public Lifecycle, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheirTimeHasCome) {
    const WaitCase& c = GetParam();
    GameObject& o = e.createObject("o");
    Probe& p = probe(o, "p");
    e.time().timeScale = c.timeScale;
    bool done = false;
    p.startRoutine([](bool* d, bool real, double s) -> Routine {
        if (real) co_await waitRealtime(s);
        else co_await wait(s);
        *d = true;
    }(&done, c.realtime, c.seconds));
    int frames = 0;
    while (!done && frames < 400) {
        e.step(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilDone);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaits,
                         ::testing::Values(WaitCase{"game", 1, false, 0.5, 30}, WaitCase{"half", 0.5f, false, 0.5, 60},
                                           WaitCase{"frozen", 0, false, 0.5, 400},
                                           WaitCase{"realFrozen", 0, true, 0.5, 30}, WaitCase{"zero", 1, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, RoutinesAwaitChildrenAndStopByName) {
    GameObject& o = e.createObject("o");
    Probe& p = probe(o, "p");
    std::vector<int> steps;
    auto child = [](std::vector<int>* s) -> Routine {
        s->push_back(2);
        co_await wait(0.1);
        s->push_back(3);
    };
    p.startRoutine(
        [](std::vector<int>* s, decltype(child) ch) -> Routine {
            s->push_back(1);
            co_await ch(s);
            s->push_back(4);
            co_await wait(10);
            s->push_back(5);
        }(&steps, child),
        "main");
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));  // runs at once up to the first wait
    for (int i = 0; i < 12; ++i) e.step(1.0 / 60);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(p.isRoutineRunning("main"));
    p.stopRoutine("main");
    EXPECT_FALSE(p.isRoutineRunning("main"));
    for (int i = 0; i < 700; ++i) e.step(1.0 / 60);
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(Lifecycle, InvokeCallsTheOperationByNameAndCanBeCancelled) {
    GameObject& o = e.createObject("o");
    Probe& p = probe(o, "p");
    p.invoke("Ping", 0.5);
    p.invoke("Ping", 1.0);
    journal.clear();
    for (int i = 0; i < 31; ++i) e.step(1.0 / 60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Ping"), 1);
    p.cancelInvoke("Ping");
    for (int i = 0; i < 60; ++i) e.step(1.0 / 60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Ping"), 1);
}

TEST(SharedFlagsTest, ResetRestoresRegisteredInitialValues) {
    static bool flag = true;
    static int count = 3;
    flag = false;  // an earlier game in this process changed it before this one registered
    SharedFlags f;
    f.add("K.flag", &flag, true);
    f.add("K.count", &count, 3);
    count = 9;
    EXPECT_EQ(std::get<int>(*f.get("K.count")), 9);
    f.resetAll();
    EXPECT_TRUE(flag);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(f.get("K.nothing"));
}

struct Zidovi {
    using Niz = std::array<int, 3>;
#define ZIDOVI_FLAGS(X) \
    X(int, kursor, 2)   \
    X(Niz, redosled, Niz{})
    MACA_SHARED_FLAGS("Zidovi", ZIDOVI_FLAGS)
#undef ZIDOVI_FLAGS
};

TEST(SharedFlagsTest, AnArrayRowIsAFlagForEachPlace) {
    SharedFlags f;
    Zidovi::registerFlags(f);
    EXPECT_EQ(
        f.names(),
        (std::vector<std::string>{"Zidovi.kursor", "Zidovi.redosled[0]", "Zidovi.redosled[1]", "Zidovi.redosled[2]"}));
    Zidovi::redosled = {4, 5, 6};
    EXPECT_EQ(std::get<int>(*f.get("Zidovi.redosled[1]")), 5);
    EXPECT_TRUE(f.set("Zidovi.redosled[2]", 9));
    EXPECT_EQ(Zidovi::redosled[2], 9);
    f.resetAll();
    EXPECT_EQ(Zidovi::redosled, (Zidovi::Niz{0, 0, 0}));
    EXPECT_EQ(Zidovi::kursor, 2);
}

TEST(InputTest, PressAndReleaseQueuedTogetherAreSeenOnTwoFrames) {
    Input in;
    in.pointerDown({10, 20});
    in.pointerUp({10, 20});
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonDown());
    EXPECT_FALSE(in.getMouseButtonUp());
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonUp());
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, TwoFingersKeepTheirIds) {
    Input in;
    in.touchDown(0, {1, 1});
    in.touchDown(3, {5, 5});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    in.touchMove(3, {6, 5});
    in.touchUp(0, {1, 1});
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.getTouch(1).fingerId, 3);
    EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(in.getTouch(1).deltaPosition.x, 1);
}

TEST(CameraTest, ScreenPointsMapToWorldAndRaysHitTheNearestCollider) {
    Engine e;
    e.setScreenSize({540, 960});
    GameObject& camObj = e.createObject("cam");
    camObj.transform().setLocalPosition({0, 0, -10});
    Camera& cam = e.addComponent<Camera>(camObj);
    cam.orthographicSize = 5;
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 96);
    Vec3 w = cam.screenToWorldPoint({540, 960, 0});
    EXPECT_FLOAT_EQ(w.x, 2.8125f);
    EXPECT_FLOAT_EQ(w.y, 5);
    GameObject& back = e.createObject("back");
    back.transform().setLocalPosition({0, 0, 1});
    e.addComponent<Collider>(back).size = {4, 4};
    GameObject& front = e.createObject("front");
    auto& fc = e.addComponent<Collider>(front);
    fc.shape = Collider::Shape::Circle;
    fc.radius = 0.5f;
    Ray r = cam.screenPointToRay({270, 480});
    EXPECT_EQ(e.raycast(r, 30).gameObject(), &front);
    Ray off = cam.screenPointToRay({270 + 96, 480});  // 1 unit right: outside the circle
    EXPECT_EQ(e.raycast(off, 30).gameObject(), &back);
    EXPECT_FALSE(e.raycast(off, 5));  // too short to reach either
}

}  // namespace

namespace {

// A component that removes itself in its own update, as a one-shot effect does.
class SelfRemover : public engine::Component {
public:
    int updates = 0;
    void update() override {
        ++updates;
        engine().destroy(this);
    }
};

TEST(ComponentDestroy, AComponentMayDestroyItselfInItsOwnUpdate) {
    engine::Engine e;
    engine::GameObject& o = e.createObject("o");
    auto& s = e.addComponent<SelfRemover>(o);
    engine::WeakObject weak(&o);
    e.step(1.0 / 60);
    EXPECT_EQ(o.getComponent<SelfRemover>(), nullptr);
    e.step(1.0 / 60);
    EXPECT_TRUE(weak);  // the object stays
    (void)s;
}

// Only its update; what it makes there runs from the next frame.
class Maker : public Component {
public:
    std::function<void()> once;
    void update() override {
        journal.push_back("maker.update");
        if (once) std::exchange(once, nullptr)();
    }
};
class Quiet : public Component {};

// The frame hooks run in the order the components came, whichever of them have hooks at all,
// as components come, go and are switched off and on among components that have none.
TEST_F(Lifecycle, FrameHooksFollowComponentsAsTheyComeAndGo) {
    GameObject& o = e.createObject("o");
    e.addComponent<Quiet>(o);
    Probe& a = probe(o, "a");
    e.addComponent<Quiet>(o);
    Maker& m = e.addComponent<Maker>(o);
    e.addComponent<Quiet>(e.createObject("q"));
    auto updates = [] {
        std::vector<std::string> u;
        for (auto& j : journal)
            if (j.find("update") != std::string::npos && j.find("Update") == std::string::npos) u.push_back(j);
        return u;
    };
    auto frame = [&] {
        journal.clear();
        e.step(1.0 / 60);
        return updates();
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "maker.update"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "maker.update"}));
    Probe* b = nullptr;
    m.once = [&] {
        GameObject& later = e.createObject("later");
        b = &e.addComponent<Probe>(later);
        b->tag = "b";
        e.addComponent<Quiet>(later);
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "maker.update"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "maker.update", "b.update"}));
    a.setEnabled(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"maker.update", "b.update"}));
    a.setEnabled(true);
    e.destroy(&m);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update", "b.update"}));
    b->gameObject().setActive(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update"}));
    b->gameObject().setActive(true);
    e.addComponent<Quiet>(o);
    e.destroy(&b->gameObject());
    EXPECT_EQ(frame(), (std::vector<std::string>{"a.update"}));
    // Fixed and late hooks keep the same company.
    std::vector<std::string> all;
    for (int i = 0; i < 6; ++i) {
        frame();
        all.insert(all.end(), journal.begin(), journal.end());
    }
    EXPECT_GE(std::count(all.begin(), all.end(), "a.fixedUpdate"), 4);
    EXPECT_EQ(std::count(all.begin(), all.end(), "a.lateUpdate"), 6);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& j) { return j.rfind("a.", 0) != 0; }), 0);
}

// One component's update switching others on and off: those after it in the pass are looked at
// as they stand then, those before it wait for the next frame, and one that never started starts
// first.
TEST_F(Lifecycle, AHookThatSwitchesOthersOnAndOffIsFollowedInTheSamePass) {
    GameObject& first = e.createObject("first");
    Probe& before = probe(first, "before");
    GameObject& middle = e.createObject("middle");
    Maker& m = e.addComponent<Maker>(middle);
    GameObject& last = e.createObject("last");
    Probe& after = probe(last, "after");
    Probe& gone = probe(last, "gone");
    GameObject& never = e.createObject("never");
    never.setActive(false);
    Probe& fresh = probe(never, "fresh");
    auto updates = [] {
        std::vector<std::string> u;
        for (auto& j : journal)
            if (j.find(".update") != std::string::npos || j.find(".start") != std::string::npos) u.push_back(j);
        return u;
    };
    auto frame = [&] {
        journal.clear();
        e.step(1.0 / 60);
        return updates();
    };
    frame();
    before.setEnabled(false);
    after.setEnabled(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"maker.update", "gone.update"}));
    m.once = [&] {
        before.setEnabled(true);  // before it in the pass: from the next frame on
        after.setEnabled(true);   // after it: in this pass
        gone.setEnabled(false);
        never.setActive(true);  // not started yet: it starts next frame, then updates
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"maker.update", "after.update"}));
    EXPECT_EQ(
        frame(),
        (std::vector<std::string>{"fresh.start", "before.update", "maker.update", "after.update", "fresh.update"}));
    // Off and on again between two frames: as if nothing happened.
    after.gameObject().setActive(false);
    after.gameObject().setActive(true);
    gone.setEnabled(true);
    EXPECT_EQ(
        frame(),
        (std::vector<std::string>{"before.update", "maker.update", "after.update", "gone.update", "fresh.update"}));
    (void)fresh;
}

}  // namespace

// A predicate that owns something is named in the routine and handed to waitUntil by name; the
// routine, stopped in the middle of the wait or let run to its end, lets go of it exactly once.
template <class F>
concept CanWaitUntil = requires(F&& f) {
    waitUntil(std::forward<F>(f));
};

TEST_F(Lifecycle, APredicateThatOwnsSomethingIsReleasedOnceWhetherTheWaitEndsOrIsStopped) {
    auto owning = [p = std::make_shared<int>()] { return *p == 0; };
    auto plain = [n = 3, q = static_cast<int*>(nullptr)] { return q == nullptr && n > 0; };
    static_assert(!CanWaitUntil<decltype(owning)>, "an owning temporary is refused: it would be released twice");
    static_assert(CanWaitUntil<decltype(owning)&>);
    static_assert(CanWaitUntil<decltype(plain)>);

    for (const bool stopMidWait : {true, false}) {
        SCOPED_TRACE(stopMidWait ? "stopped mid-wait" : "waited to the end");
        GameObject& o = e.createObject("o");
        Probe& p = probe(o, "p");
        auto held = std::make_shared<int>(7);
        std::weak_ptr<int> watch = held;
        bool after = false;
        p.startRoutine(
            [](std::shared_ptr<int> h, bool* a) -> Routine {
                auto drained = [h] { return *h == 0; };
                co_await waitUntil(drained);
                *a = true;
            }(held, &after),
            "waits");
        e.step(1.0 / 60);
        EXPECT_GT(held.use_count(), 1);  // the routine and its waiting task hold it
        if (stopMidWait) p.stopRoutine("waits");
        else *held = 0;
        for (int i = 0; i < 3; ++i) e.step(1.0 / 60);
        EXPECT_EQ(after, !stopMidWait);
        EXPECT_FALSE(p.isRoutineRunning("waits"));
        EXPECT_EQ(held.use_count(), 1);
        held.reset();
        EXPECT_TRUE(watch.expired());
        e.destroy(&o);
        e.step(1.0 / 60);
    }
}
