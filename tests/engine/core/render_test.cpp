// The render model: what the draw list holds and in which order, and the particle emitter.
#include <gtest/gtest.h>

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
