// Clips, the Animation and Animator components and their files. Frames are 1/64 s so that
// times add up exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/animation.h"
#include "engine/core/animation_animator.h"
#include "engine/core/animation_controller.h"
#include "engine/core/animation_system.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 64;

// Counts the messages clip events send.
class Listener : public Component {
public:
    int pings = 0, pongs = 0, lastArg = 0;
    static void describe(Describe<Listener>& d) {
        d.op("Ping", &Listener::Ping);
        d.op("Pong", &Listener::Pong);
    }
    void Ping(int v) {
        ++pings;
        lastArg = v;
    }
    void Pong() { ++pongs; }
};

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() : e(std::string(MACA_TEST_DATA) + "/anim") { e.registry().add<Listener>("Listener"); }

    void run(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) e.step(kFrame);
    }
    AnimationSystem& system() { return *e.system<AnimationSystem>(); }
    // A clip written here, available under its name as a path.
    void clip(const std::string& name, const std::string& text) {
        system().addClip(name, std::make_shared<const AnimationClip>(AnimationClip::fromJson(json::parse(text), name)));
    }
    // Cat / Body (sprite) / Head / Mouth (sprite), with Body/Lid (sprite) beside Head.
    GameObject& cat() {
        GameObject& root = e.createObject("Cat");
        GameObject& body = e.createObject("Body", &root);
        e.addComponent<SpriteRenderer>(body);
        GameObject& head = e.createObject("Head", &body);
        e.addComponent<SpriteRenderer>(e.createObject("Mouth", &head));
        e.addComponent<SpriteRenderer>(e.createObject("Lid", &body));
        return root;
    }
    GameObject& child(GameObject& root, const char* path) { return root.transform().find(path)->gameObject(); }
    Animation& animation(GameObject& o, const std::string& clipName) {
        auto& a = e.addComponent<Animation>(o);
        a.addClip(clipName);
        return a;
    }
    Animator& animator(GameObject& o) {
        auto& a = e.addComponent<Animator>(o);
        a.setController("cat.controller.json");
        return a;
    }
    float x(GameObject& o) { return o.transform().localPosition().x; }
    int logCount(const std::string& text) {
        int n = 0;
        for (auto& l : e.log().lines()) n += l.find(text) != std::string::npos;
        return n;
    }

    Engine e;
};

std::string rampClip(const std::string& wrap) {
    return R"({"name": "ramp", "length": 1, "wrap": ")" + wrap +
        R"(", "tracks": [{"property": "position.x", "keys": [[0, 0], [1, 2]]}]})";
}

// ---- clips ----------------------------------------------------------------------------

struct WrapCase {
    const char* wrap;
    double at;
    float x;
    bool playing;
};

TEST_F(AnimationTest, ClipTimeFollowsTheWrapMode) {
    const WrapCase cases[] = {
        {"once", 0.5, 1.0f, true},  {"once", 1.5, 2.0f, false},  // ends and holds its last frame
        {"loop", 1.25, 0.5f, true}, {"pingpong", 1.25, 1.5f, true}, {"clampForever", 3.0, 2.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wrap) + " at " + std::to_string(c.at));
        clip(c.wrap, rampClip(c.wrap));
        GameObject& o = e.createObject(c.wrap);
        Animation& a = animation(o, c.wrap);
        ASSERT_TRUE(a.play("ramp"));
        run(c.at);
        EXPECT_NEAR(x(o), c.x, 1e-5);
        EXPECT_EQ(a.isPlaying(), c.playing);
        EXPECT_EQ(a.isPlaying("ramp"), c.playing);
    }
}

TEST_F(AnimationTest, AFinishedClipNoLongerWrites) {
    clip("once", rampClip("once"));
    GameObject& o = e.createObject("o");
    animation(o, "once").play("ramp", 2);  // twice as fast: over after 0.5 s
    run(0.5);
    o.transform().setLocalPosition({5, 0, 0});
    run(0.5);
    EXPECT_EQ(x(o), 5.0f);
}

struct InterpCase {
    const char* interp;
    float t, v;
};

TEST_F(AnimationTest, KeysInterpolateLinearlyStepwiseOrSmoothly) {
    const InterpCase cases[] = {
        {"linear", 0.25f, 2.5f}, {"step", 0.25f, 0.0f},   {"step", 1.0f, 10.0f}, {"smooth", 0.25f, 1.5625f},
        {"linear", -1.0f, 0.0f}, {"linear", 9.0f, 20.0f},  // held before the first and after the last key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interp) + " at " + std::to_string(c.t));
        const std::string text = R"({"tracks": [{"property": "position.x", "interp": ")" + std::string(c.interp) +
            R"(", "keys": [[0, 0], [1, 10], [2, 20]]}]})";
        AnimationClip clip = AnimationClip::fromJson(json::parse(text), "interp.json");
        EXPECT_FLOAT_EQ(clip.tracks[0].sample(c.t), c.v);
    }
    // A key's own "interp" rules the span that starts at it.
    AnimationClip mixed = AnimationClip::fromJson(
        json::parse(
            R"({"tracks": [{"property": "position.x", "keys": [{"t": 0, "v": 0, "interp": "step"}, [1, 10], [2, 20]]}]})"),
        "mixed.json");
    EXPECT_FLOAT_EQ(mixed.tracks[0].sample(0.9f), 0.0f);
    EXPECT_FLOAT_EQ(mixed.tracks[0].sample(1.5f), 15.0f);
    EXPECT_FLOAT_EQ(mixed.length, 2.0f);  // from the last key when not given
}

struct PropertyCase {
    const char* property;
    std::function<float(GameObject&)> read;
};

TEST_F(AnimationTest, TracksWriteEachPropertyOfAChild) {
    auto sprite = [](GameObject& o) { return o.getComponent<SpriteRenderer>(); };
    const PropertyCase cases[] = {
        {"position.y", [](GameObject& o) { return o.transform().localPosition().y; }},
        {"rotation.z", [](GameObject& o) { return o.transform().localEulerAngles().z; }},
        {"scale.y", [](GameObject& o) { return o.transform().localScale().y; }},
        {"scale",
         [](GameObject& o) {
             Vec3 s = o.transform().localScale();
             return (s.x + s.y + s.z) / 3;
         }},
        {"color.g", [&](GameObject& o) { return sprite(o)->color.g; }},
        {"alpha", [&](GameObject& o) { return sprite(o)->color.a; }},
        {"material._Cutoff", [&](GameObject& o) { return sprite(o)->material.getFloat("_Cutoff"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const std::string name = c.property;
        clip(name,
             R"({"name": "p", "tracks": [{"path": "Body/Head/Mouth", "property": ")" + name +
                 R"(", "keys": [[0, 2], [1, 4]]}]})");
        GameObject& root = cat();
        animation(root, name).play("p");
        run(0.5);
        EXPECT_NEAR(c.read(child(root, "Body/Head/Mouth")), 3.0f, 1e-5);
    }
}

TEST_F(AnimationTest, AnActiveTrackSwitchesAChildOnAndOff) {
    clip("blink", R"({"name": "blink", "tracks": [{"path": "Body/Lid", "property": "active",
                      "keys": [[0, 1], [0.5, 0], [1, 1]]}]})");
    GameObject& root = cat();
    GameObject& lid = child(root, "Body/Lid");
    animation(root, "blink").play("blink");
    run(0.25);
    EXPECT_TRUE(lid.activeSelf());
    run(0.5);
    EXPECT_FALSE(lid.activeSelf());
    run(0.5);
    EXPECT_TRUE(lid.activeSelf());
}

struct EventCase {
    const char* wrap;
    int pings, pongs;
};

TEST_F(AnimationTest, EventsFireOncePerPass) {
    // Over 2.25 s of a 1 s clip with events at its two ends; a ping-pong turn is one moment.
    const EventCase cases[] = {{"loop", 3, 2}, {"pingpong", 2, 1}, {"once", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wrap);
        clip(c.wrap,
             R"({"name": "e", "length": 1, "wrap": ")" + std::string(c.wrap) +
                 R"(", "events": [{"t": 0, "op": "Ping", "arg": 7}, {"t": 1, "op": "Pong"}]})");
        GameObject& o = e.createObject(c.wrap);
        auto& l = e.addComponent<Listener>(o);
        animation(o, c.wrap).play("e");
        run(2.25);
        EXPECT_EQ(l.pings, c.pings);
        EXPECT_EQ(l.pongs, c.pongs);
        EXPECT_EQ(l.lastArg, 7);
    }
}

TEST_F(AnimationTest, PlaysByItselfFromTheStartEachTimeItsObjectIsSwitchedOn) {
    clip("ramp", rampClip("once"));
    GameObject& o = e.createObject("o");
    o.setActive(false);
    auto& a = animation(o, "ramp");
    o.setActive(true);
    EXPECT_TRUE(a.isPlaying());
    run(1.1);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(x(o), 2);
    o.setActive(false);
    o.setActive(true);
    run(0.25);
    EXPECT_NEAR(x(o), 0.5f, 0.05f);
}

TEST_F(AnimationTest, TheButtonClipDipsAndIsOverAtDoubleSpeed) {
    Engine real(MACA_SOURCE_ASSETS);
    GameObject& button = real.createObject("DugmeSoba");
    auto& a = real.addComponent<Animation>(button);
    a.addClip("anim/ui/click_Button.json");
    ASSERT_TRUE(a.play("click_Button", 2));
    real.step(kFrame * 4);
    EXPECT_LT(button.transform().localScale().x, 0.95f);
    for (int i = 0; i < 8; ++i) real.step(kFrame);  // 0.1875 s of 0.15
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
}

TEST_F(AnimationTest, AnUnknownClipNameIsLoggedOnce) {
    GameObject& o = e.createObject("o");
    Animation& a = animation(o, "press.json");
    EXPECT_FALSE(a.play("nema"));
    EXPECT_FALSE(a.play("nema"));
    EXPECT_EQ(logCount("no clip named \"nema\""), 1);
}

// ---- files ----------------------------------------------------------------------------

struct BadFileCase {
    const char* file;
    std::vector<std::string> mentions;
};

TEST_F(AnimationTest, ABadFileNamesTheFileAndThePartAtFault) {
    const BadFileCase cases[] = {
        {"bad_property.json", {"bad_property.json", "track 2 (\"Body/Head\", position.w)", "unknown property"}},
        {"bad_keys.json", {"bad_keys.json", "track 1 (\"Body\", alpha)", "key 2"}},
        {"bad_length.json", {"bad_length.json", "track 1 (\"Tail\", rotation.z)", "past the clip's length"}},
        {"bad_condition.controller.json",
         {"bad_condition.controller.json", "transition 1 (any -> Idle)", "\"Reakcja\""}},
        {"bad_state_clip.controller.json",
         {"bad_state_clip.controller.json", "state Idle", "bad_keys.json", "track 1"}},
        {"missing.json", {"missing.json", "not found"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string what;
        try {
            if (std::string(c.file).find(".controller.") != std::string::npos) system().controller(c.file);
            else system().clip(c.file);
        } catch (const SceneError& err) {
            what = err.what();
        }
        for (auto& m : c.mentions) EXPECT_NE(what.find(m), std::string::npos) << what;
    }
}

TEST_F(AnimationTest, SceneFieldsLoadClipsAndControllersAndReportBadOnes) {
    e.loadScene("button");
    run(kFrame);
    auto* a = e.find("Dugme")->getComponent<Animation>();
    EXPECT_EQ(a->clipNames(), (std::vector<std::string>{"press", "idle"}));
    EXPECT_TRUE(a->isPlaying("idle"));  // the default clip, played automatically
    auto* m = e.find("Macka")->getComponent<Animator>();
    EXPECT_EQ(m->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(m->speed(), 2.0f);

    std::string what;
    try {
        e.loadScene("bad_clip");
    } catch (const SceneError& err) {
        what = err.what();
    }
    for (const char* part : {"scenes/bad_clip.json", "/Dugme", "Animation", "bad_property.json", "track 2"})
        EXPECT_NE(what.find(part), std::string::npos) << what;
}

TEST(AnimationAssets, EveryClipAndControllerLoads) {
    Engine e(MACA_SOURCE_ASSETS);
    auto& sys = *e.system<AnimationSystem>();
    const std::filesystem::path root = std::filesystem::path(MACA_SOURCE_ASSETS);
    int files = 0;
    for (auto& f : std::filesystem::recursive_directory_iterator(root / "anim")) {
        if (f.path().extension() != ".json") continue;
        if (f.path().filename() == "durations.json") continue;  // the scene's reaction timings, not a clip
        const std::string rel = std::filesystem::relative(f.path(), root).string();
        SCOPED_TRACE(rel);
        if (rel.find(".controller.") != std::string::npos) EXPECT_NO_THROW(sys.controller(rel));
        else EXPECT_NO_THROW(sys.clip(rel));
        ++files;
    }
    EXPECT_GT(files, 0);
}

// ---- the animator ---------------------------------------------------------------------

TEST_F(AnimationTest, AnIntParameterSwitchesStateAndExitTimeComesBack) {
    GameObject& root = cat();
    Animator& a = animator(root);
    run(0.25);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_NEAR(x(root), 0.25f, 1e-5);
    a.setInteger("Reakcija", 1);
    run(kFrame);
    EXPECT_EQ(a.currentStateName(), "Happy");
    EXPECT_EQ(a.currentClipName(), "happy");
    EXPECT_FLOAT_EQ(x(root), 1.0f);
    run(0.25);  // the condition still holds, but an any-state transition does not restart its own state
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 0.5);
    a.setInteger("Reakcija", 0);
    // A sprite appearing elsewhere makes targets resolve again; what they rest at stays.
    e.addComponent<SpriteRenderer>(e.createObject("Mrvica"));
    run(0.25 - kFrame);  // the frame that reaches the end leaves
    EXPECT_EQ(a.currentStateName(), "Happy");
    run(kFrame);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // The body stretch of Happy is put back; Idle does not animate it.
    EXPECT_FLOAT_EQ(child(root, "Body").transform().localScale().y, 1.0f);
}

TEST_F(AnimationTest, ATriggerIsConsumedByTheTransitionItFires) {
    GameObject& root = cat();
    Animator& a = animator(root);
    run(kFrame);
    a.setTrigger("Mazi");
    run(kFrame);
    EXPECT_EQ(a.currentStateName(), "Jump");
    EXPECT_FALSE(a.getBool("Mazi"));
    run(0.5);
    EXPECT_EQ(a.currentStateName(), "Idle");  // and not into Jump again
    run(0.5);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimationTest, ACrossfadeBlendsBothStatesAndEasesBackWhatOnlyTheOldOneMoved) {
    GameObject& root = cat();
    Animator& a = animator(root);
    Transform& body = child(root, "Body").transform();
    body.setLocalEulerAngles({0, 0, 20});  // its rest pose
    a.setInteger("Reakcija", 1);
    run(kFrame);
    ASSERT_EQ(a.currentStateName(), "Happy");
    a.setInteger("Reakcija", 2);
    run(kFrame);  // starts a 0.25 s fade from Happy (x 1, stretch 2) to Walk (x 4, turn 10)
    EXPECT_TRUE(a.isInTransition());
    run(0.125);
    EXPECT_NEAR(x(root), 2.5f, 1e-4);
    EXPECT_NEAR(body.localScale().y, 1.5f, 1e-4);         // back towards its rest of 1
    EXPECT_NEAR(body.localEulerAngles().z, 15.0f, 1e-3);  // from its rest of 20
    run(0.125);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Walk");
    EXPECT_FLOAT_EQ(x(root), 4.0f);
    EXPECT_FLOAT_EQ(body.localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(body.localEulerAngles().z, 10.0f);
}

TEST_F(AnimationTest, AnExitTimeInALoopWaitsForItsPointInTheNextPass) {
    GameObject& root = cat();
    Animator& a = animator(root);
    a.setInteger("Reakcija", 2);
    run(kFrame + 0.75);  // Walk has looped to 0.75, past its exit time of 0.5
    ASSERT_EQ(a.currentStateName(), "Walk");
    a.setInteger("Reakcija", 0);
    run(0.75 - kFrame);
    EXPECT_EQ(a.currentStateName(), "Walk");
    run(kFrame);  // 1.5
    EXPECT_EQ(a.currentStateName(), "Idle");
}

struct FreezeCase {
    const char* what;
    std::function<void(Engine&, Animator&)> freeze;
    float after;  // x after 0.25 s running and 0.25 s more under `freeze`
};

TEST_F(AnimationTest, SpeedZeroDisablingAndTimeScaleZeroFreezeButUnscaledTimeRuns) {
    const FreezeCase cases[] = {
        {"speed 0", [](Engine&, Animator& a) { a.setSpeed(0); }, 0.25f},
        {"disabled", [](Engine&, Animator& a) { a.setEnabled(false); }, 0.25f},
        {"time scale 0", [](Engine& e, Animator&) { e.time().timeScale = 0; }, 0.25f},
        {"time scale 0, unscaled",
         [](Engine& e, Animator& a) {
             e.time().timeScale = 0;
             a.unscaledTime = true;
         },
         0.5f},
        {"speed 2", [](Engine&, Animator& a) { a.setSpeed(2); }, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e.time().timeScale = 1;
        GameObject& root = cat();
        Animator& a = animator(root);
        run(0.25);
        c.freeze(e, a);
        run(0.25);
        EXPECT_NEAR(x(root), c.after, 1e-5);
        e.destroy(&root);
    }
}

TEST_F(AnimationTest, ADriverMapsAFloatOntoAScaleWhateverStatePlays) {
    GameObject& root = cat();
    Animator& a = animator(root);
    Transform& mouth = child(root, "Body/Head/Mouth").transform();
    const std::pair<float, float> cases[] = {{0.0f, 0.1f}, {0.5f, 0.55f}, {1.0f, 1.0f}, {3.0f, 1.0f}, {-1.0f, 0.1f}};
    for (auto [jede, scale] : cases) {
        a.setFloat("Jede", jede);
        run(kFrame);
        EXPECT_NEAR(mouth.localScale().y, scale, 1e-6) << "Jede " << jede;
    }
    a.setInteger("Reakcija", 1);
    a.setFloat("Jede", 0.5f);
    run(kFrame);
    EXPECT_EQ(a.currentStateName(), "Happy");
    EXPECT_NEAR(mouth.localScale().y, 0.55f, 1e-6);
}

TEST_F(AnimationTest, AnUnknownParameterIsIgnoredAndLoggedOnce) {
    GameObject& root = cat();
    Animator& a = animator(root);
    a.setInteger("Nema", 3);
    a.setFloat("Nema", 1);
    EXPECT_EQ(a.getInteger("Nema"), 0);
    EXPECT_EQ(logCount("\"Nema\""), 1);
    double v = -1;
    EXPECT_FALSE(a.parameter("Nema", v));
    a.setInteger("Reakcija", 2);
    ASSERT_TRUE(a.parameter("Reakcija", v));
    EXPECT_EQ(v, 2.0);
}

TEST_F(AnimationTest, TargetsThatGoAwayAreDroppedNotWrittenTo) {
    // A bare object: its going sends no renderer change, only its id does.
    clip(
        "turn",
        R"({"name": "turn", "wrap": "loop", "tracks": [{"path": "Pivot", "property": "rotation.z", "keys": [[0, 0], [1, 90]]}]})");
    GameObject& spinner = e.createObject("Spinner");
    GameObject& pivot = e.createObject("Pivot", &spinner);
    animation(spinner, "turn").play("turn");
    run(kFrame);
    EXPECT_GT(pivot.transform().localEulerAngles().z, 0.0f);
    e.destroy(&pivot);
    run(kFrame);
    EXPECT_EQ(logCount("track \"Pivot\" rotation.z: no object at that path"), 1);

    GameObject& root = cat();
    Animator& a = animator(root);
    run(kFrame);
    e.destroy(&child(root, "Body/Head"));  // the driver's mouth goes with it
    a.setFloat("Jede", 1);
    run(kFrame * 2);
    a.setInteger("Reakcija", 1);
    run(kFrame);
    EXPECT_EQ(a.currentStateName(), "Happy");
    EXPECT_FLOAT_EQ(child(root, "Body").transform().localScale().y, 2.0f);
}

}  // namespace
