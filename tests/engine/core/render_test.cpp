// The render model: what the draw list holds and in which order, and the particle emitter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/animation.h"
#include "engine/core/animation_clip.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

struct Scene {
    Engine e;
    Scene() {
        e.sortingLayers = {"Zadnji", "Default", "UI"};
        e.layerNames = {"Default", "UI"};
        e.setScreenSize({540, 960});
        GameObject& cam = e.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setLocalPosition({0, 0, -10});
        e.addComponent<Camera>(cam).cullingMask = 1u << 0;
        GameObject& hud = e.createObject("Hud");
        hud.transform().setLocalPosition({0, 0, -10});
        Camera& h = e.addComponent<Camera>(hud);
        h.cullingMask = 1u << 1;
        h.depth = 1;
        h.ambientLit = false;
    }
    SpriteRenderer& sprite(const std::string& name, const std::string& layer, int order, Vec3 pos = {},
                           int objLayer = 0) {
        GameObject& o = e.createObject(name);
        o.setLayer(objLayer);
        o.transform().setLocalPosition(pos);
        auto& s = e.addComponent<SpriteRenderer>(o);
        s.sprite = "art/" + name + ".svg";
        s.sortingLayer = layer;
        s.sortingOrder = order;
        return s;
    }
    DrawList draw() {
        DrawList l;
        e.buildDrawList(l);
        return l;
    }
};

std::vector<std::string> assets(const CameraPass& p) {
    std::vector<std::string> out;
    for (auto& it : p.items) out.push_back(it.asset);
    return out;
}

TEST(DrawList, SortsByLayerThenOrderThenDistanceAndKeepsCamerasApart) {
    Scene s;
    s.sprite("front", "Default", 5);
    s.sprite("back", "Zadnji", 100);
    s.sprite("far", "Default", 1, {0, 0, 3});
    s.sprite("near", "Default", 1, {0, 0, -1});
    s.sprite("button", "UI", 0, {}, 1);
    DrawList l = s.draw();
    ASSERT_EQ(l.passes.size(), 2u);
    EXPECT_EQ(assets(l.passes[0]),
              (std::vector<std::string>{"art/back.svg", "art/far.svg", "art/near.svg", "art/front.svg"}));
    EXPECT_EQ(assets(l.passes[1]), std::vector<std::string>{"art/button.svg"});
}

TEST(DrawList, PlacesSpritesInPixelsWithAmbientCutoffAndCulling) {
    Scene s;
    s.e.ambient = {0.5f, 0.5f, 0.5f, 1};
    SpriteRenderer& room = s.sprite("room", "Default", 0, {1, 0, 0});
    room.size = {2, 1};
    room.material.setFloat("_Cutoff", 0.25f);
    SpriteRenderer& icon = s.sprite("icon", "UI", 0, {}, 1);
    s.sprite("gone", "Default", 0, {50, 0, 0});  // far off screen
    DrawList l = s.draw();
    ASSERT_EQ(l.passes[0].items.size(), 1u);
    const DrawItem& it = l.passes[0].items[0];
    // Pivot at the centre: the quad's corners, 96 px to a unit, from the screen's centre.
    Vec3 lowLeft = it.quad.apply({0, 0, 0}), upRight = it.quad.apply({1, 1, 0});
    EXPECT_NEAR(lowLeft.x, 270 + 96 * 0, 1e-3);
    EXPECT_NEAR(lowLeft.y, 480 - 48, 1e-3);
    EXPECT_NEAR(upRight.x, 270 + 96 * 2, 1e-3);
    EXPECT_NEAR(it.color.r, 0.5f, 1e-6);  // the room is lit by the ambient colour
    EXPECT_TRUE(it.hasCutoff);
    EXPECT_FLOAT_EQ(it.cutoff, 0.25f);
    EXPECT_FLOAT_EQ(l.passes[1].items[0].color.r, 1.0f);  // the interface is not
    icon.gameObject().setActive(false);
    EXPECT_TRUE(s.draw().passes[1].items.empty());
}

class Hits : public Component {
public:
    int hits = 0;
    void onParticleCollision(GameObject&) override { ++hits; }
};

// A list built into last frame's list matches one built afresh, as items come and go.
TEST(DrawList, BuiltAgainIntoTheSameListMatchesAFreshOne) {
    Scene s;
    auto& a = s.sprite("a", "Default", 2);
    s.sprite("b", "Default", 1);
    auto& t = s.e.addComponent<TextRenderer>(s.e.createObject("Label"));
    t.text = "a long label that does not fit a short string's own buffer";
    DrawList reused = s.draw();
    a.gameObject().setActive(false);
    t.text = "short";
    s.e.buildDrawList(reused);
    DrawList fresh = s.draw();
    ASSERT_EQ(reused.passes.size(), fresh.passes.size());
    EXPECT_EQ(assets(reused.passes[0]), assets(fresh.passes[0]));
    EXPECT_EQ(assets(reused.passes[0]), (std::vector<std::string>{"short", "art/b.svg"}));  // order 0, then 1
    a.gameObject().setActive(true);
    s.e.buildDrawList(reused);
    EXPECT_EQ(assets(reused.passes[0]), (std::vector<std::string>{"short", "art/b.svg", "art/a.svg"}));
}

// Every field of an item, so that a slot that held another kind of item last frame shows
// whatever it kept from it.
void expectSameItem(const DrawItem& a, const DrawItem& b) {
    EXPECT_EQ(a.kind, b.kind);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(a.quad.m[r][c], b.quad.m[r][c]) << "quad " << r << "," << c;
    EXPECT_EQ(a.asset, b.asset);
    EXPECT_EQ(a.font, b.font);
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.cutoff, b.cutoff);
    EXPECT_EQ(a.hasCutoff, b.hasCutoff);
    EXPECT_EQ(a.pixelSize, b.pixelSize);
    EXPECT_EQ(a.maxWidthPx, b.maxWidthPx);
    EXPECT_EQ(a.cornerRadiusPx, b.cornerRadiusPx);
    EXPECT_EQ(a.anchor, b.anchor);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.bold, b.bold);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.layer, b.layer);
    EXPECT_EQ(a.order, b.order);
    EXPECT_EQ(a.depth, b.depth);
    EXPECT_EQ(a.seq, b.seq);
}

// Each kind of item in turn takes the slots the others held: what a slot kept from last frame
// (a text's font, a line's points, a sprite's cutoff) never shows in the next.
TEST(DrawList, AReusedSlotKeepsNothingOfWhatItHeld) {
    Scene s;
    SpriteRenderer& art = s.sprite("art", "Default", 0, {0.5f, 0, 0});
    art.material.setFloat("_Cutoff", 0.3f);
    art.gameObject().transform().setLocalScale({2, 1.5f, 1});
    SpriteRenderer& box = s.sprite("box", "Default", 1);
    box.shape = SpriteRenderer::Shape::RoundRect;
    box.cornerRadius = 0.25f;
    auto& text = s.e.addComponent<TextRenderer>(s.e.createObject("Label"));
    text.text = "Maca";
    text.font = "Serif";
    text.bold = true;
    text.maxWidth = 3;
    text.anchor = TextAnchor::UpperLeft;
    text.sortingOrder = 2;
    auto& line = s.e.addComponent<LineRenderer>(s.e.createObject("Line"));
    line.positions = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    line.sortingOrder = 3;
    auto& ps = s.e.addComponent<ParticleSystem>(s.e.createObject("Tus"));
    ps.rate = 0;
    ps.sprite = "art/kap.svg";
    ps.sortingOrder = 4;
    ps.emit(2);
    std::vector<Renderer*> renderers{&art, &box, &text, &line};
    DrawList reused;
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // Round the sorting orders so that each kind moves one slot along.
        for (std::size_t i = 0; i < renderers.size(); ++i)
            renderers[i]->sortingOrder = static_cast<int>((i + static_cast<std::size_t>(turn)) % 5);
        ps.sortingOrder = turn % 5 == 0 ? 4 : (4 + turn) % 5;
        text.gameObject().setActive(turn != 3);  // and a turn with one item fewer
        s.e.buildDrawList(reused);
        DrawList fresh = s.draw();
        ASSERT_EQ(reused.passes[0].items.size(), fresh.passes[0].items.size());
        for (std::size_t i = 0; i < fresh.passes[0].items.size(); ++i) {
            SCOPED_TRACE("item " + std::to_string(i));
            expectSameItem(reused.passes[0].items[i], fresh.passes[0].items[i]);
        }
    }
    const DrawList last = s.draw();
    ASSERT_EQ(last.passes[0].items.size(), 6u);  // two sprites, the text, the line, two drops
}

// A list drawn frame after frame, through a run of changes, against one drawn only once after
// the same changes in a game made alike: nothing the first kept from earlier frames (where a
// sprite was, which layer a name was, what a camera showed) may show in it.
TEST(DrawList, DrawnEveryFrameItMatchesOneDrawnOnceAfterTheSameChanges) {
    auto furnish = [](Scene& s) {
        GameObject& parent = s.e.createObject("parent");
        parent.transform().setLocalPosition({1, 0, 0});
        GameObject& child = s.e.createObject("child", &parent);
        auto& c = s.e.addComponent<SpriteRenderer>(child);
        c.sprite = "art/child.svg";
        c.sortingOrder = 2;
        s.sprite("still", "Default", 1, {-1, 1, 0});
        s.sprite("back", "Zadnji", 0, {0, -1, 0});
        s.sprite("button", "UI", 0, {0, 2, 0}, 1);
        auto& label = s.e.addComponent<TextRenderer>(s.e.createObject("label"));
        label.text = "Maca";
        label.sortingLayer = "UI";
    };
    auto child = [](Scene& s) { return s.e.find("child")->getComponent<SpriteRenderer>(); };
    auto still = [](Scene& s) { return s.e.findIncludingInactive("still")->getComponent<SpriteRenderer>(); };
    auto hud = [](Scene& s) { return s.e.find("Hud")->getComponent<Camera>(); };
    const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes{
        {"nothing yet", [](Scene&) {}},
        {"a parent moves its child out of view",
         [](Scene& s) {
             s.e.find("parent")->transform().setLocalPosition({20, 0, 0});
         }},
        {"and back into it",
         [](Scene& s) {
             s.e.find("parent")->transform().setLocalPosition({0.5f, 0.5f, 0});
         }},
        {"its size, pivot and flip",
         [&](Scene& s) {
             child(s)->size = {2, 0.5f};
             child(s)->pivot = {0, 0};
             child(s)->flipX = true;
         }},
        {"the order of one sprite", [&](Scene& s) { still(s)->sortingOrder = 5; }},
        {"a sorting layer added in front",
         [](Scene& s) { s.e.sortingLayers.insert(s.e.sortingLayers.begin(), "Nebo"); }},
        {"a sorting layer renamed", [](Scene& s) { s.e.sortingLayers[1] = "Daleko"; }},
        {"a sprite moved to another sorting layer", [&](Scene& s) { still(s)->sortingLayer = "UI"; }},
        {"and to a name of the same length no layer has", [&](Scene& s) { still(s)->sortingLayer[0] = 'X'; }},
        {"the camera moves and shows more",
         [](Scene& s) {
             s.e.mainCamera()->transform().setLocalPosition({0.5f, 0, -10});
             s.e.mainCamera()->orthographicSize = 6;
         }},
        {"the screen",
         [](Scene& s) {
             s.e.setScreenSize({600, 900});
         }},
        {"a sprite switched off", [&](Scene& s) { still(s)->gameObject().setActive(false); }},
        {"and on", [&](Scene& s) { still(s)->gameObject().setActive(true); }},
        {"the interface camera drawn first", [&](Scene& s) { hud(s)->depth = -1; }},
        {"a sprite both cameras show", [&](Scene& s) { hud(s)->cullingMask = 3; }},
        {"the interface camera switched off", [&](Scene& s) { hud(s)->setEnabled(false); }},
        {"and on, drawn last again",
         [&](Scene& s) {
             hud(s)->setEnabled(true);
             hud(s)->depth = 1;
         }},
    };
    Scene every;
    furnish(every);
    DrawList reused;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].first);
        changes[i].second(every);
        every.e.step(1.0 / 60);
        every.e.buildDrawList(reused);
        Scene once;
        furnish(once);
        for (std::size_t k = 0; k <= i; ++k) changes[k].second(once);
        once.e.step(1.0 / 60);
        const DrawList fresh = once.draw();
        ASSERT_EQ(reused.passes.size(), fresh.passes.size());
        for (std::size_t p = 0; p < fresh.passes.size(); ++p) {
            EXPECT_EQ(reused.passes[p].viewportMinPx, fresh.passes[p].viewportMinPx);
            EXPECT_EQ(reused.passes[p].viewportMaxPx, fresh.passes[p].viewportMaxPx);
            ASSERT_EQ(assets(reused.passes[p]), assets(fresh.passes[p])) << "pass " << p;
            for (std::size_t k = 0; k < fresh.passes[p].items.size(); ++k) {
                SCOPED_TRACE("pass " + std::to_string(p) + " item " + std::to_string(k));
                expectSameItem(reused.passes[p].items[k], fresh.passes[p].items[k]);
            }
        }
    }
    // The changes did change the list: the still sprite ended on the first layer (a name no layer
    // has) after the one drawn back, its order being higher; the interface camera sees it all.
    EXPECT_EQ(assets(reused.passes[0]),
              (std::vector<std::string>{"art/back.svg", "art/still.svg", "art/child.svg", "Maca"}));
    EXPECT_EQ(reused.passes[1].items.size(), 5u);
}

// What a front end may rasterise ahead: hidden sprites too, at the size their camera shows them.
TEST(DrawList, ListsEveryArtOfTheSceneAtItsScreenSize) {
    Scene s;
    auto& shown = s.sprite("shown", "Default", 0);
    shown.size = {2, 1};
    auto& hidden = s.sprite("hidden", "UI", 0, {}, 1);
    hidden.gameObject().setActive(false);
    auto& plain = s.sprite("plain", "Default", 0);
    plain.shape = SpriteRenderer::Shape::Rect;  // a shape has no art to draw
    std::vector<ArtUse> uses;
    s.e.artOfScene(uses);
    ASSERT_EQ(uses.size(), 2u);
    // The camera shows 10 units over 960 pixels: 96 pixels a unit.
    EXPECT_EQ(uses[0].asset, "art/shown.svg");
    EXPECT_FLOAT_EQ(uses[0].widthPx, 192);
    EXPECT_FLOAT_EQ(uses[0].heightPx, 96);
    EXPECT_EQ(uses[1].asset, "art/hidden.svg");
    EXPECT_FLOAT_EQ(uses[1].widthPx, 96);
}

// ---- visibility ------------------------------------------------------------------------

// Writes down, frame by frame, when its sprite comes into a camera's view and leaves it.
class Seen : public Component {
public:
    std::vector<std::string>* heard = nullptr;
    std::function<void()> whenGone;
    void onBecameVisible() override { note("seen"); }
    void onBecameInvisible() override {
        note("gone");
        if (whenGone) whenGone();
    }

private:
    void note(const char* what) {
        heard->push_back(std::to_string(engine().time().frameCount) + " " + gameObject().name() + " " + what);
    }
};

struct VisibilityScene : Scene {
    std::vector<std::string> heard;
    // The main camera shows x from -2.81 to 2.81 and y from -5 to 5.
    SpriteRenderer& watched(const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
        GameObject& o = e.createObject(name, parent);
        o.transform().setLocalPosition(pos);
        auto& s = e.addComponent<SpriteRenderer>(o);
        s.sprite = "art/" + name + ".svg";
        e.addComponent<Seen>(o).heard = &heard;
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.step(1.0 / 60);
    }
    std::string frame(int ahead) const { return std::to_string(e.time().frameCount + ahead) + " "; }
};

GameObject* named(VisibilityScene& v, const char* name) { return v.e.findIncludingInactive(name); }

// A sprite's view is kept from frame to frame until something it stands on changes: each way
// of changing it is heard in the frame it happens, once.
TEST(Visibility, EveryWayIntoViewAndOutIsHeardOnce) {
    struct Case {
        const char* what;
        std::function<void(VisibilityScene&)> build;   // a sprite named "s", out of view
        std::function<void(VisibilityScene&)> bring;   // into view
        std::function<void(VisibilityScene&)> remove;  // out of it again
    };
    auto moveTo = [](const char* name, Vec3 p) {
        return [=](VisibilityScene& v) { named(v, name)->transform().setLocalPosition(p); };
    };
    const Case cases[] = {
        {"it moves",
         [](VisibilityScene& v) {
             v.watched("s", {10, 0, 0});
         },
         moveTo("s", {0, 0, 0}), moveTo("s", {0, -7, 0})},
        {"its parent moves it",
         [](VisibilityScene& v) {
             GameObject& p = v.e.createObject("p");
             p.transform().setLocalPosition({10, 0, 0});
             v.watched("s", {0, 0, 0}, &p);
         },
         moveTo("p", {1, 0, 0}), moveTo("p", {-9, 0, 0})},
        {"its grandparent turns it",
         [](VisibilityScene& v) {
             GameObject& g = v.e.createObject("g");
             GameObject& p = v.e.createObject("p", &g);
             v.watched("s", {0, 4.5f, 0}, &p).gameObject().transform().setLocalScale({1, 1, 1});
             g.transform().setLocalEulerAngles({0, 0, 90});  // (0, 4.5) turned to (-4.5, 0)
         },
         [](VisibilityScene& v) { named(v, "g")->transform().setLocalEulerAngles({}); },
         [](VisibilityScene& v) {
             named(v, "g")->transform().setLocalEulerAngles({0, 0, -90});
         }},
        {"it is moved to another parent",
         [](VisibilityScene& v) {
             v.e.createObject("in view").transform().setLocalPosition({-12, 0, 0});
             v.watched("s", {12, 0, 0});
         },
         [](VisibilityScene& v) { named(v, "s")->transform().setParent(&named(v, "in view")->transform(), false); },
         [](VisibilityScene& v) { named(v, "s")->transform().setParent(nullptr, false); }},
        {"it grows and flattens",
         [](VisibilityScene& v) {
             v.watched("s", {4, 0, 0});
         },
         [](VisibilityScene& v) {
             named(v, "s")->getComponent<SpriteRenderer>()->size = {4, 1};
         },
         [](VisibilityScene& v) {
             named(v, "s")->getComponent<SpriteRenderer>()->size = {1, 1};
         }},
        {"its pivot and flip",
         [](VisibilityScene& v) {
             auto& s = v.watched("s", {3, 0, 0});
             s.pivot = {0, 0.5f};  // reaching 3 to 4
         },
         [](VisibilityScene& v) { named(v, "s")->getComponent<SpriteRenderer>()->flipX = true; },  // 2 to 3
         [](VisibilityScene& v) { named(v, "s")->getComponent<SpriteRenderer>()->flipX = false; }},
        {"it is switched on and off",
         [](VisibilityScene& v) {
             v.watched("s", {0, 0, 0}).gameObject().setActive(false);
         },
         [](VisibilityScene& v) { named(v, "s")->setActive(true); },
         [](VisibilityScene& v) { named(v, "s")->setActive(false); }},
        {"its parent is switched on and off",
         [](VisibilityScene& v) {
             GameObject& p = v.e.createObject("p");
             v.watched("s", {0, 0, 0}, &p);
             p.setActive(false);
         },
         [](VisibilityScene& v) { named(v, "p")->setActive(true); },
         [](VisibilityScene& v) { named(v, "p")->setActive(false); }},
        {"its renderer is switched on and off",
         [](VisibilityScene& v) {
             v.watched("s", {0, 0, 0}).setEnabled(false);
         },
         [](VisibilityScene& v) { named(v, "s")->getComponent<SpriteRenderer>()->setEnabled(true); },
         [](VisibilityScene& v) { named(v, "s")->getComponent<SpriteRenderer>()->setEnabled(false); }},
        {"it moves to a layer no camera shows and back",
         [](VisibilityScene& v) {
             v.watched("s", {0, 0, 0}).gameObject().setLayer(5);
         },
         [](VisibilityScene& v) { named(v, "s")->setLayer(0); },
         [](VisibilityScene& v) { named(v, "s")->setLayer(5); }},
        {"the camera moves",
         [](VisibilityScene& v) {
             v.watched("s", {0, 20, 0});
         },
         [](VisibilityScene& v) {
             v.e.mainCamera()->transform().setLocalPosition({0, 18, -10});
         },
         [](VisibilityScene& v) {
             v.e.mainCamera()->transform().setLocalPosition({0, 0, -10});
         }},
        {"the camera shows more",
         [](VisibilityScene& v) {
             v.watched("s", {0, 7, 0});
         },
         [](VisibilityScene& v) { v.e.mainCamera()->orthographicSize = 8; },
         [](VisibilityScene& v) { v.e.mainCamera()->orthographicSize = 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VisibilityScene v;
        c.build(v);
        v.frames(3);
        EXPECT_EQ(v.heard, std::vector<std::string>{});
        c.bring(v);
        const std::string seen = v.frame(1) + "s seen";
        v.frames(3);
        EXPECT_EQ(v.heard, std::vector<std::string>{seen});
        c.remove(v);
        const std::string gone = v.frame(1) + "s gone";
        v.frames(3);
        EXPECT_EQ(v.heard, (std::vector<std::string>{seen, gone}));
    }
}

// A sprite's first look is quiet, wherever it stands; one looked at while switched off and
// then switched on in view is heard.
TEST(Visibility, TheFirstLookIsQuiet) {
    VisibilityScene v;
    v.watched("in view", {0, 0, 0});
    v.watched("out of view", {20, 0, 0});
    v.watched("switched off", {0, 1, 0}).gameObject().setActive(false);
    v.frames(2);
    EXPECT_EQ(v.heard, std::vector<std::string>{});
    EXPECT_TRUE(v.e.find("in view")->getComponent<SpriteRenderer>()->isVisible());
    EXPECT_FALSE(v.e.find("out of view")->getComponent<SpriteRenderer>()->isVisible());
    v.e.findIncludingInactive("switched off")->setActive(true);
    const std::string seen = v.frame(1) + "switched off seen";
    v.frames(2);
    EXPECT_EQ(v.heard, std::vector<std::string>{seen});
}

// Foam on an animated body: the clip moves a child out of view, and its sprite is heard going
// in the frame the clip takes it past the edge.
TEST(Visibility, AnAnimatedChildIsFollowed) {
    VisibilityScene v;
    v.e.system<AnimationSystem>()->addClip("walk",
                                           std::make_shared<const AnimationClip>(AnimationClip::fromJson(
                                               json::parse(R"({"name": "walk", "length": 1, "wrap": "once",
                                    "tracks": [{"path": "Body", "property": "position.x", "keys": [[0, 0], [1, 6]]}]})"),
                                               "walk")));
    GameObject& cat = v.e.createObject("Cat");
    GameObject& body = v.e.createObject("Body", &cat);
    v.watched("Pena", {0, 0, 0}, &body);
    auto& a = v.e.addComponent<Animation>(cat);
    a.addClip("walk");
    v.frames(1);
    ASSERT_TRUE(a.play("walk"));
    std::vector<std::string> expected;
    for (int i = 0; i < 70; ++i) {
        v.frames(1);
        // The sprite reaches from x - 0.5 to x + 0.5; it is gone once x - 0.5 passes 2.8125.
        const float x = body.transform().localPosition().x;
        if (x - 0.5f > 2.8125f && expected.empty()) expected.push_back(v.frame(0) + "Pena gone");
    }
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(v.heard, expected);
}

// A sprite's callback that switches another on: that one is looked at in the same frame, as
// it would be had it been on all along.
TEST(Visibility, ASpriteSwitchedOnByACallbackIsSeenInTheSameFrame) {
    VisibilityScene v;
    SpriteRenderer& leaving = v.watched("leaving", {0, 0, 0});
    SpriteRenderer& coming = v.watched("coming", {0, 1, 0});
    coming.gameObject().setActive(false);
    leaving.gameObject().getComponent<Seen>()->whenGone = [&] { coming.gameObject().setActive(true); };
    v.frames(2);
    leaving.gameObject().transform().setLocalPosition({30, 0, 0});
    const std::string now = v.frame(1);
    v.frames(2);
    EXPECT_EQ(v.heard, (std::vector<std::string>{now + "leaving gone", now + "coming seen"}));
}

TEST(Particles, EmitLiveTheirLifetimeAndReportContacts) {
    Scene s;
    GameObject& emitter = s.e.createObject("Tus");
    auto& ps = s.e.addComponent<ParticleSystem>(emitter);
    ps.rate = 0;
    ps.lifetime = 0.5f;
    ps.startSpeed = 0;
    ps.gravity = 10;
    ps.collides = true;
    auto& mine = s.e.addComponent<Hits>(emitter);
    GameObject& foam = s.e.createObject("Pena");
    foam.transform().setLocalPosition({0, -0.5f, 0});
    s.e.addComponent<Collider>(foam).size = {2, 0.4f};
    auto& theirs = s.e.addComponent<Hits>(foam);
    ps.emit(5);
    EXPECT_EQ(ps.particleCount(), 5);
    for (int i = 0; i < 20; ++i) s.e.step(1.0 / 60);  // 1/2 g t^2: past 0.3 below them in 0.25 s
    EXPECT_EQ(mine.hits, 5);
    EXPECT_EQ(theirs.hits, 5);
    EXPECT_EQ(ps.particleCount(), 0);  // a particle ends at its first contact
    ps.collides = false;
    ps.emit(3);
    for (int i = 0; i < 40; ++i) s.e.step(1.0 / 60);
    EXPECT_EQ(ps.particleCount(), 0);  // and at the end of its lifetime
    EXPECT_EQ(theirs.hits, 5);
}

TEST(Particles, KeepTheColourTheyWereBornWith) {
    Scene s;
    auto& ps = s.e.addComponent<ParticleSystem>(s.e.createObject("Note"));
    ps.rate = 0;
    ps.lifetime = 10;
    ps.endColor = {1, 1, 1, 1};
    ps.startColor = {1, 0, 0, 1};
    ps.emit(1);
    ps.startColor = {0, 0, 1, 1};
    ps.emit(1);
    s.e.step(1.0 / 60);
    ASSERT_EQ(ps.particleCount(), 2);
    EXPECT_GT(ps.particles()[0].color.r, 0.9f);
    EXPECT_LT(ps.particles()[0].color.b, 0.1f);
    EXPECT_GT(ps.particles()[1].color.b, 0.9f);
}

}  // namespace
