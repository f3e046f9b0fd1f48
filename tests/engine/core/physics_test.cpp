// Physics: bodies moving under gravity and by code, triggers and collisions reported to
// components, bodies leaving with their objects, queries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"

using namespace engine;

namespace {

// Writes down every contact report its object hears.
class Listener : public Component {
public:
    // Kept in arrival order. The tests compare the whole list, so a missing report, a duplicate
    // and a wrong order all fail the same check.
    std::vector<std::string> heard;
    // Written on a collision enter and left alone by the exit, so it still describes the latest
    // hit after the bodies part. Before a first hit it holds default values.
    Collision last;
    // Called after the enter has been logged, so a callback that switches off or destroys
    // something still leaves its own entry in the log. Empty unless a test sets it.
    std::function<void()> onEnter;

    // Logs "enter <name> <tag>", while the exit below logs the name alone. Expected strings must
    // follow this, such as "enter Novcic Coin" and then "exit Novcic".
    void onTriggerEnter(Collider& o) override {
        heard.push_back("enter " + o.gameObject().name() + " " + o.gameObject().tag());
        if (onEnter) onEnter();
    }
    void onTriggerExit(Collider& o) override { heard.push_back("exit " + o.gameObject().name()); }
    void onCollisionEnter(const Collision& c) override {
        heard.push_back("hit " + c.other->name());
        last = c;
    }
    void onCollisionExit(const Collision& c) override { heard.push_back("left " + c.other->name()); }
};

using Heard = std::vector<std::string>;

// A small world built in code.
struct World {
    World() = default;
    explicit World(std::string assetRoot) : e(std::move(assetRoot)) {}
    Engine e;
    // Members are initialized in declaration order, so this must stay below the engine it is
    // fetched from. Both constructors use this initializer, since neither sets the reference
    // itself.
    PhysicsWorld& physics = *e.system<PhysicsWorld>();

    GameObject& object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = e.createObject(name, parent);
        o.transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }
    // The fields are written after the component has been added, so these tests also rely on the
    // physics world picking up values set after addComponent. Callers change further fields
    // through the returned reference.
    Rigidbody2D& body(GameObject& o, Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic,
                      float gravityScale = 1) {
        auto& rb = e.addComponent<Rigidbody2D>(o);
        rb.bodyType = type;
        rb.gravityScale = gravityScale;
        return rb;
    }
    // Sets only the fields a box needs and returns the collider, so a caller can go on to set
    // friction or bounciness, or even turn it into another shape.
    Collider& box(GameObject& o, Vec2 size, bool trigger = false) {
        auto& c = e.addComponent<Collider>(o);
        c.shape = Collider::Shape::Box;
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    Collider& circle(GameObject& o, float radius, bool trigger = false) {
        auto& c = e.addComponent<Collider>(o);
        c.shape = Collider::Shape::Circle;
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    Collider& polygon(GameObject& o, std::vector<Vec2> points, bool trigger = false) {
        auto& c = e.addComponent<Collider>(o);
        c.shape = Collider::Shape::Polygon;
        c.points = std::move(points);
        c.isTrigger = trigger;
        return c;
    }
    Listener& listen(GameObject& o) { return e.addComponent<Listener>(o); }
    // Turns seconds into whole frames of 1/60 s. The added 0.5 rounds to the nearest frame, since
    // a product a hair under a whole number would otherwise lose one: 0.1 s gives 6.5, cut to 6
    // frames, and 1.0 / 60 gives 1.5, cut to 1.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) e.step(1.0 / 60);
    }
};

// World position with z dropped, so a child is reported where it really is and not relative to its
// parent.
Vec2 at(GameObject& o) { return o.transform().position().xy(); }

// ---- motion ---------------------------------------------------------------------------

struct MotionCase {
    const char* what;
    Rigidbody2D::BodyType type;
    float gravityScale, mass;
    Vec2 velocity, impulse;
    bool simulated;
    Vec2 velocityNow;  // right after the velocity, impulse and flags are set
    Vec2 afterOneSecond;
    // Set per row: a fall under gravity depends on the stepping and needs slack, while a body that
    // must stay put is held to 1e-6.
    float tolerance;
    float spin = 0, turnedAfterOneSecond = 0;  // degrees per second, degrees
};

TEST(Physics, BodiesMoveAsTheirFieldsSay) {
    using T = Rigidbody2D::BodyType;
    const MotionCase cases[] = {
        // Half g t squared is 4.9; stepping at 0.02 s lands a little lower.
        {"falls from rest", T::Dynamic, 1, 1, {}, {}, true, {}, {0, -4.95f}, 0.1f},
        {"no gravity stays", T::Dynamic, 0, 1, {}, {}, true, {}, {0, 0}, 1e-6f},
        {"impulse over mass", T::Dynamic, 0, 2, {}, {4, 0}, true, {2, 0}, {2, 0}, 1e-3f},
        {"kinematic keeps its velocity", T::Kinematic, 1, 1, {1, 0.5f}, {}, true, {1, 0.5f}, {1, 0.5f}, 1e-3f},
        {"unsimulated freezes, velocity kept", T::Dynamic, 1, 1, {3, 0}, {}, false, {3, 0}, {0, 0}, 1e-6f},
        {"spins and turns its object", T::Dynamic, 0, 1, {}, {}, true, {}, {0, 0}, 1e-6f, 90, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& o = w.object("Kamen", {0, 0});
        Rigidbody2D& rb = w.body(o, c.type, c.gravityScale);
        w.box(o, {1, 1});
        // Mass goes in before the impulse because the expected speed is their quotient: 4 / 2 = 2
        // along x, checked below before a single step has run.
        rb.mass = c.mass;
        rb.setVelocity(c.velocity);
        rb.setAngularVelocity(c.spin);
        rb.addImpulse(c.impulse);
        // Switched off last, after velocity and impulse are in, so the unsimulated row shows that
        // the flag stops the motion without wiping the velocity it was given.
        rb.setSimulated(c.simulated);
        EXPECT_NEAR(rb.velocity().x, c.velocityNow.x, 1e-4f);
        EXPECT_NEAR(rb.velocity().y, c.velocityNow.y, 1e-4f);
        w.run(1.0);
        // At 2 units a second one 0.02 s step covers 0.04, so the 1e-3 tolerance of the moving
        // rows also fails if a single step is missed or run twice.
        EXPECT_NEAR(at(o).x, c.afterOneSecond.x, c.tolerance);
        EXPECT_NEAR(at(o).y, c.afterOneSecond.y, c.tolerance);
        EXPECT_NEAR(o.transform().eulerAngles().z, c.turnedAfterOneSecond, 1e-2f);
        // Checked again after the run: a second of not being simulated must leave the velocity at
        // 3, not fade or clear it.
        if (!c.simulated) {
            EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-4f);
        }
    }
}

TEST(Physics, CodeMovesTheBodyAndItCarriesOn) {
    World w;
    GameObject& o = w.object("Kamen", {0, 0});
    Rigidbody2D& rb = w.body(o, Rigidbody2D::BodyType::Dynamic, 0);
    w.circle(o, 0.5f);
    rb.setVelocity({1, 0});
    w.run(0.5);
    // Moves the object in mid-flight through its transform. The body has to take the new place and
    // keep its speed of 1, so half a second later x is 10 + 0.5 = 10.5.
    o.transform().setPosition({10, 10, 3});
    w.run(0.5);
    EXPECT_NEAR(at(o).x, 10.5f, 1e-3f);
    EXPECT_NEAR(at(o).y, 10.0f, 1e-6f);
    EXPECT_FLOAT_EQ(o.transform().position().z, 3.0f);  // the world never touches z
    rb.movePosition({-4, 2});
    // Compared before the next step: movePosition has to show in the transform at once, not after
    // the following frame.
    EXPECT_EQ(at(o), (Vec2{-4, 2}));
    EXPECT_EQ(w.physics.raycast2D({-4, 10}, {0, -1}, 20).gameObject(), &o);  // the body is there too
    w.run(0.5);
    // The velocity set at the start survives this second move too: -4 + 1 * 0.5 = -3.5.
    EXPECT_NEAR(at(o).x, -3.5f, 1e-3f);
}

TEST(Physics, SceneSetsGravityAndBodyType) {
    // The process id keeps test processes running side by side from writing into, or removing,
    // each other's scene files.
    const auto dir = std::filesystem::temp_directory_path() / ("maca-physics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the engine loads it.
    std::ofstream(dir / "scenes" / "pad.json") << R"({
        "settings": {"gravity": [0, -2]},
        "objects": [
            {"name": "Kamen", "components": [{"type": "Rigidbody2D"}, {"type": "Collider"}]},
            {"name": "Lift", "position": [3, 0], "components": [{"type": "Rigidbody2D", "bodyType": "kinematic"}]}
        ]})";
    std::ofstream(dir / "scenes" / "bad.json") << R"({
        "objects": [{"name": "Kamen", "components": [{"type": "Rigidbody2D", "bodyType": "floating"}]}]})";
    {
        World w(dir.string());
        w.e.loadScene("pad");
        EXPECT_EQ(w.physics.gravity(), (Vec2{0, -2}));
        w.run(1.0);
        // Fifty steps of 0.02 s, each adding speed before moving, would give 2 * 0.0004 * (1 + 2 +
        // ... + 50) = 2 * 0.0004 * 1275 = 1.02. The tolerance also admits the exact half g t
        // squared of 1.
        EXPECT_NEAR(at(*w.e.find("Kamen")).y, -1.02f, 0.03f);
        // Compared exactly: a kinematic body ignores gravity, so if the "kinematic" string were
        // not applied the lift would have fallen like Kamen.
        EXPECT_EQ(at(*w.e.find("Lift")), (Vec2{3, 0}));
        try {
            w.e.loadScene("bad");
            // Reached only when the load did not throw. The message check below then makes sure
            // the error names the field a scene writer has to correct.
            ADD_FAILURE() << "a bad body type must stop the load";
        } catch (const SceneError& err) {
            EXPECT_NE(std::string(err.what()).find("bodyType"), std::string::npos) << err.what();
        }
    }
    // Runs after the block holding the World has closed, so the engine is gone before its asset
    // folder is.
    std::filesystem::remove_all(dir);
}

// ---- triggers -------------------------------------------------------------------------

struct CrossingCase {
    const char* what;
    Rigidbody2D::BodyType mover;
    bool moverIsTrigger;
    bool targetHasBody;  // a dynamic body standing still, else a plain static collider
    bool meet;
};

TEST(Physics, TriggersReportEnterAndExitOnceToBothSides) {
    using T = Rigidbody2D::BodyType;
    const CrossingCase cases[] = {
        {"dynamic trigger through a static trigger", T::Dynamic, true, false, true},
        {"dynamic trigger through a dynamic trigger", T::Dynamic, true, true, true},
        {"solid body through a static trigger", T::Dynamic, false, false, true},
        // Box2D never lets a kinematic body touch a static one; such a mover needs a dynamic body.
        {"kinematic trigger past a static trigger", T::Kinematic, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // The target box reaches from x -0.5 to 0.5 and the mover has radius 0.25, so they overlap
        // while the mover's centre lies between -0.75 and 0.75.
        GameObject& target = w.object("Novcic", {0, 0});
        target.setTag("Coin");
        if (c.targetHasBody) w.body(target, T::Dynamic, 0);
        w.box(target, {1, 1}, true);
        Listener& targetHears = w.listen(target);
        GameObject& mover = w.object("Maca", {-3, 0});
        mover.setTag("Player");
        // Gravity scale 0 keeps the mover on the x axis; it starts at -3 and covers 6 units a
        // second.
        w.body(mover, c.mover, 0).setVelocity({6, 0});
        w.circle(mover, 0.25f, c.moverIsTrigger);
        Listener& moverHears = w.listen(mover);
        // First touch comes after 2.25 / 6 = 0.375 s and the last at 0.625 s. At 0.5 s the mover
        // is therefore in the middle of the target: enter has been reported, exit has not.
        w.run(0.5);
        EXPECT_EQ(moverHears.heard, c.meet ? Heard{"enter Novcic Coin"} : Heard{});
        EXPECT_EQ(targetHears.heard, c.meet ? Heard{"enter Maca Player"} : Heard{});
        // By 1.5 s in all the mover is near x = 6. The full lists show one enter and one exit per
        // side, with no repeat while the two overlapped.
        w.run(1.0);
        EXPECT_EQ(moverHears.heard, c.meet ? (Heard{"enter Novcic Coin", "exit Novcic"}) : Heard{});
        EXPECT_EQ(targetHears.heard, c.meet ? (Heard{"enter Maca Player", "exit Maca"}) : Heard{});
    }
}

TEST(Physics, AChildColliderRidesItsBodyAndTheBodyHearsIt) {
    World w;
    GameObject& cat = w.object("Maca", {0, 5});
    w.body(cat);
    // The position is local to the cat, so the paw starts at (1, 5) in the world. It has a
    // collider and no Rigidbody2D, which is what ties it to the parent's body.
    GameObject& paw = w.object("Sapa", {1, 0}, &cat);
    w.circle(paw, 0.25f, true);
    Listener& catHears = w.listen(cat);
    Listener& pawHears = w.listen(paw);
    GameObject& zone = w.object("Pod", {0, -3});
    w.box(zone, {10, 1}, true);
    w.run(0.5);
    // The two are the cat's body and the one behind the zone, which counts although the zone has
    // no Rigidbody2D.
    EXPECT_EQ(w.physics.bodyCount(), 2);  // the paw is a fixture of the cat's body
    const Vec2 pawNow = at(paw);
    EXPECT_LT(pawNow.y, 4.0f);
    EXPECT_EQ(w.physics.overlapPoint(pawNow), std::vector<Collider*>{paw.getComponent<Collider>()});
    // The paw started here and about 1.2 units of fall have carried it off, so a fixture left
    // behind at the old place would show up.
    EXPECT_TRUE(w.physics.overlapPoint({1, 5}).empty());
    // After 2 s the cat has fallen some 19.6 units and the paw is well below the zone, which spans
    // y -3.5 to -2.5. Both listeners hear the paw's one crossing: the collider's own object and
    // the object owning the body.
    w.run(1.5);
    EXPECT_EQ(pawHears.heard, (Heard{"enter Pod Untagged", "exit Pod"}));
    EXPECT_EQ(catHears.heard, (Heard{"enter Pod Untagged", "exit Pod"}));
}

// Foam on a breathing cat: a trigger with no body of its own under a parent that grows and
// shrinks. Its shape follows the scale, so it meets a drop it has grown over, says nothing
// while it only breathes over it, and lets go when it shrinks away; a scale that flattens it
// to nothing and back makes it anew.
TEST(Physics, ATriggerOnAScalingParentMeetsWhatItGrowsOver) {
    const struct {
        const char* what;
        Collider::Shape shape;
    } cases[] = {
        {"box", Collider::Shape::Box},
        {"circle", Collider::Shape::Circle},
        {"capsule (three fixtures)", Collider::Shape::Capsule},
        {"polygon", Collider::Shape::Polygon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& cat = w.object("Macka", {0, 0});
        GameObject& foam = w.object("Pena", {0, 0}, &cat);
        auto& col = w.e.addComponent<Collider>(foam);
        col.shape = c.shape;
        // Size, radius and points are filled in for every row so that one setup serves all shapes.
        // Box, circle and polygon each reach 0.5 from the centre along x at scale 1, so the reach
        // is half the scale.
        col.size = {1, 0.8f};
        col.radius = 0.5f;
        col.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        col.isTrigger = true;
        Listener& foamHears = w.listen(foam);
        GameObject& drop = w.object("Kap", {1.4f, 0});
        // The foam has no body of its own, and Box2D reports no contact between two static bodies,
        // so the drop has to be the dynamic one. Gravity scale 0 keeps it in place.
        w.body(drop, Rigidbody2D::BodyType::Dynamic, 0);
        w.circle(drop, 0.1f, true);
        auto scaleTo = [&](float s) { cat.transform().setLocalScale({s, s, 1}); };
        // Searches the result instead of comparing it whole, because the drop's own collider also
        // covers (1.4, 0) and would be in the list.
        auto foamAt = [&](Vec2 p) {
            const std::vector<Collider*> found = w.physics.overlapPoint(p);
            return std::find(found.begin(), found.end(), &col) != found.end();
        };
        w.run(0.2);
        // Growing a little each frame, as an animation scales it, not yet as far as the drop;
        // then at one go over it.
        for (int i = 1; i <= 30; ++i) {
            // Ends at scale 2, a reach of 1.0. The drop spans x 1.3 to 1.5, so nothing may be
            // reported yet, though 0.9 is already covered.
            scaleTo(1 + static_cast<float>(i) / 30);
            w.run(1.0 / 60);
        }
        EXPECT_EQ(foamHears.heard, Heard{});
        EXPECT_FALSE(foamAt({1.4f, 0}));
        EXPECT_TRUE(foamAt({0.9f, 0}));
        // The reach jumps to 1.5 in one change, past the drop's centre at 1.4.
        scaleTo(3);
        w.run(0.1);
        EXPECT_EQ(foamHears.heard, Heard{"enter Kap Untagged"});
        EXPECT_TRUE(foamAt({1.4f, 0}));
        for (int i = 0; i < 40; ++i) {  // breathing over it
            // Cycles through 3, 3.02, 3.04, 3.06, 3.08 and back to 3, so the shape changes on each
            // frame while the overlap holds. Remaking the shape must not show up as an exit
            // followed by a new enter.
            scaleTo(3 + 0.02f * static_cast<float>(i % 5));
            w.run(1.0 / 60);
        }
        EXPECT_EQ(foamHears.heard, Heard{"enter Kap Untagged"});
        for (int i = 1; i <= 30; ++i) {
            // Shrinks from 3 back to 1. The drop's near edge at 1.3 is let go once the scale falls
            // below 2.6, and the final reach is 0.5.
            scaleTo(3 - 2.0f * static_cast<float>(i) / 30);
            w.run(1.0 / 60);
        }
        w.run(0.1);
        EXPECT_EQ(foamHears.heard, (Heard{"enter Kap Untagged", "exit Kap"}));
        EXPECT_FALSE(foamAt({1.4f, 0}));
        EXPECT_TRUE(foamAt({0.2f, 0}));
        // Flattened to nothing it holds no shape; back at full size it covers the drop again.
        scaleTo(0);
        w.run(0.1);
        // The centre is the last point a shrinking shape would give up, so not finding the foam
        // here means that no shape is left.
        EXPECT_FALSE(foamAt({0, 0}));
        scaleTo(3);
        w.run(0.1);
        // One more enter and no second exit: the contact had already ended when the foam shrank
        // away.
        EXPECT_EQ(foamHears.heard, (Heard{"enter Kap Untagged", "exit Kap", "enter Kap Untagged"}));
    }
}

// ---- solid contacts -------------------------------------------------------------------

struct LandingCase {
    const char* what;
    Collider::Shape shape;
    Vec2 size;
    float radius, scale;
    // The ground's top plus half the scaled height: 0.5 + 0.5 = 1 for the ball, 0.5 + 1 = 1.5 for
    // the capsule of height 2, and 0.5 + 0.5 * 2 = 1.5 for the ball at scale 2.
    float restY;              // the ground's top is at 0.5
    bool groundFirst = true;  // which of the two Box2D sees as the first body of the contact
};

TEST(Physics, SolidShapesLandOnTheGroundAndReportTheHit) {
    using S = Collider::Shape;
    const LandingCase cases[] = {
        {"ball", S::Circle, {}, 0.5f, 1, 1.0f},
        {"box", S::Box, {1, 1}, 0, 1, 1.0f},
        {"upright capsule", S::Capsule, {1, 2}, 0, 1, 1.5f},
        {"ball scaled up", S::Circle, {}, 0.5f, 2, 1.5f},
        {"ball made before the ground", S::Circle, {}, 0.5f, 1, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        // A lambda so that the ground can be made before or after the ball. The order decides
        // which side of the contact is which, and normals and velocities must come out the same
        // either way.
        auto makeGround = [&]() -> GameObject& {
            GameObject& ground = w.object("Zemlja", {0, 0});
            w.box(ground, {10, 1});
            return ground;
        };
        GameObject* groundFirst = c.groundFirst ? &makeGround() : nullptr;
        GameObject& ball = w.object("Lopta", {0, 4});
        ball.transform().setLocalScale({c.scale, c.scale, 1});
        // Keeps the box and the capsule from tipping over, which would change the height they rest
        // at.
        w.body(ball).fixedRotation = true;
        // Made as a box and then switched to the row's shape, so size and radius are both set and
        // one path serves every row.
        Collider& shape = w.box(ball, c.size);
        shape.shape = c.shape;
        shape.radius = c.radius;
        Listener& ballHears = w.listen(ball);
        GameObject& ground = groundFirst ? *groundFirst : makeGround();
        Listener& groundHears = w.listen(ground);
        w.run(2.0);
        EXPECT_NEAR(at(ball).y, c.restY, 0.03f);
        // ASSERT and not EXPECT, because the checks on last below mean nothing unless a hit was
        // heard. The exact list also rules out a bounce reported as a second hit.
        ASSERT_EQ(ballHears.heard, Heard{"hit Zemlja"});
        ASSERT_EQ(groundHears.heard, Heard{"hit Lopta"});
        // Each side sees the normal coming from the other, and the other's velocity less its own.
        EXPECT_NEAR(ballHears.last.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(groundHears.last.normal.y, -1.0f, 1e-3f);
        // The drop is at least 2.5 units, so the ball arrives at about 7 units a second downwards.
        // The still ground's velocity less the ball's is then about +7, and the reverse for the
        // ground.
        EXPECT_GT(ballHears.last.relativeVelocity.y, 5.0f);
        EXPECT_LT(groundHears.last.relativeVelocity.y, -5.0f);
        EXPECT_NEAR(ballHears.last.point.y, 0.5f, 0.03f);
        EXPECT_EQ(ballHears.last.collider, ground.getComponent<Collider>());
    }
}

// ---- leaving --------------------------------------------------------------------------

TEST(Physics, ADeactivatedObjectLeavesQuietlyAndComesBackAnew) {
    World w;
    GameObject& zone = w.object("Voda", {0, 0});
    w.box(zone, {10, 10}, true);
    Listener& zoneHears = w.listen(zone);
    GameObject& ball = w.object("Lopta", {0, 8});
    Rigidbody2D& rb = w.body(ball);
    w.circle(ball, 0.5f, true);
    // The zone's top is at y 5 and the ball's underside starts at 7.5, so they meet after about
    // 0.7 s and still overlap at the end of the second.
    w.run(1.0);
    ASSERT_EQ(zoneHears.heard, Heard{"enter Lopta Untagged"});
    ASSERT_EQ(w.physics.bodyCount(), 2);
    ball.setActive(false);
    // Checked with no step in between: setActive itself has to drop the body and clear the
    // component's handle, so that no stale pointer remains.
    EXPECT_EQ(rb.physicsBody.ptr, nullptr);
    EXPECT_EQ(w.physics.bodyCount(), 1);
    w.run(1.0);
    EXPECT_EQ(zoneHears.heard, Heard{"enter Lopta Untagged"});  // no exit for a switched-off object
    // Moved while switched off, so on coming back the body has to be built from the object's
    // present position. The zone then reports a fresh enter with no exit before it.
    ball.transform().setPosition({0, 0, 0});
    ball.setActive(true);
    w.run(0.1);
    EXPECT_EQ(zoneHears.heard, (Heard{"enter Lopta Untagged", "enter Lopta Untagged"}));
}

TEST(Physics, ACloneGetsABodyAndFixturesOfItsOwn) {
    World w;
    GameObject& ball = w.object("Lopta", {0, 0});
    w.body(ball, Rigidbody2D::BodyType::Dynamic, 0);
    w.circle(ball, 0.5f);
    // Steps the original first, so that the clone is copied from an object already living in the
    // physics world and a copied body handle would be noticed.
    w.run(0.1);
    GameObject* clone = w.e.instantiate(ball);
    ASSERT_NE(clone, nullptr);
    clone->transform().setPosition({5, 0, 0});
    clone->getComponent<Rigidbody2D>()->setVelocity({0, 1});
    w.run(1.0);
    EXPECT_EQ(w.physics.bodyCount(), 2);
    // Exact on purpose: if the two shared a body, moving the clone to x 5 or giving it speed would
    // drag the original along.
    EXPECT_EQ(at(ball), (Vec2{0, 0}));
    EXPECT_NEAR(at(*clone).y, 1.0f, 1e-3f);
    EXPECT_EQ(w.physics.overlapPoint(at(*clone)), std::vector<Collider*>{clone->getComponent<Collider>()});
    w.e.destroy(clone);
    // No step runs after destroy, so the body has to go within the call, and the original's
    // collider must still be found below.
    EXPECT_EQ(w.physics.bodyCount(), 1);
    EXPECT_EQ(w.physics.overlapPoint({0, 0}), std::vector<Collider*>{ball.getComponent<Collider>()});
}

TEST(Physics, NoReportOutlivesAColliderThatAListenerEnds) {
    const struct {
        const char* what;
        // Takes the world and the fish as arguments because this table is built before either
        // exists; both are made anew for each row.
        std::function<void(World&, GameObject& fish)> end;
    } cases[] = {
        {"fish switched off", [](World&, GameObject& fish) { fish.setActive(false); }},
        {"fish's collider destroyed", [](World& w, GameObject& fish) { w.e.destroy(fish.getComponent<Collider>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& cat = w.object("Maca", {-2, 0});
        w.body(cat, Rigidbody2D::BodyType::Dynamic, 0).setVelocity({4, 0});
        w.circle(cat, 0.5f, true);  // made first, so its side of the pair hears first
        GameObject& fish = w.object("Riba", {0, 0});
        w.circle(fish, 0.5f, true);
        Listener& fishHears = w.listen(fish);
        Listener& catHears = w.listen(cat);
        // A second listener on the same object. It shows that delivery stops between two listeners
        // of one object, not just between the two sides of the pair.
        Listener& catHearsToo = w.listen(cat);
        catHears.onEnter = [&] { c.end(w, fish); };  // eaten
        // The circles touch when their centres are 1 apart, after 0.25 s, and the rest of the
        // second leaves time for a late report to turn up.
        w.run(1.0);
        // The first listener keeps its enter, logged before the callback ran, and gets no exit for
        // a collider that has gone. The other two hear nothing at all.
        EXPECT_EQ(catHears.heard, Heard{"enter Riba Untagged"});
        EXPECT_TRUE(catHearsToo.heard.empty());
        EXPECT_TRUE(fishHears.heard.empty());
    }
}

// ---- queries --------------------------------------------------------------------------

TEST(Physics, RaysAndPointsFindCollidersWhereTheirObjectsAre) {
    World w;
    GameObject& near = w.object("Blizu", {0, 0});
    near.setLayer(3);
    w.box(near, {1, 1});
    GameObject& far = w.object("Daleko", {3, 0});
    far.transform().setLocalScale({2, 2, 1});
    far.transform().setLocalEulerAngles({0, 0, 45});
    Collider& farBox = w.box(far, {1, 1}, true);

    RaycastHit hit = w.physics.raycast2D({-5, 0}, {2, 0}, 20);
    EXPECT_EQ(hit.gameObject(), &near);
    // The direction passed is (2, 0), yet the distance is 4.5 in world units, from -5 to the face
    // at -0.5: the length of the direction must not scale the result.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    // A mask with every bit set but bit 3, the near box's layer, so the ray passes it and reaches
    // the far one. That one is a trigger, and rays find it all the same.
    hit = w.physics.raycast2D({-5, 0}, {1, 0}, 20, ~(1u << 3));
    EXPECT_EQ(hit.gameObject(), &far);
    // The side is 1 * 2 = 2, so the corner lies sqrt(2) from the centre, which is 8 from the ray's
    // start: about 6.586.
    EXPECT_NEAR(hit.distance, 8.0f - std::sqrt(2.0f), 1e-3f);  // a scaled, turned box shows a corner
    // The near face is 4.5 away and the ray is 4 long. A hit that found nothing converts to false.
    EXPECT_FALSE(w.physics.raycast2D({-5, 0}, {1, 0}, 4));

    // Inside the turned box, whose corner reaches 1.414 upwards, but outside an unturned one,
    // which would end at 1. The point (4, 1) is the other way round: the corner of an unturned
    // box, yet clear of the turned one.
    EXPECT_EQ(w.physics.overlapPoint({3, 1.3f}), std::vector<Collider*>{&farBox});
    EXPECT_TRUE(w.physics.overlapPoint({4, 1}).empty());
    // A collider without a body follows its object as soon as anyone asks.
    far.transform().setPosition({-10, 0, 0});
    EXPECT_EQ(w.physics.overlapPoint({-10, 1.3f}), std::vector<Collider*>{&farBox});
    EXPECT_TRUE(w.physics.overlapPoint({3, 1.3f}).empty());
}

// ---- what the arcade games lean on ---------------------------------------------------

// A spike is a triangle: it is touched and hit where the triangle is, not where its box is.
TEST(Physics, APolygonIsTouchedAndHitOnlyInsideItsCorners) {
    World w;
    GameObject& spike = w.object("Siljak", {0, 0});
    spike.setTag("prepreka");
    spike.transform().setLocalScale({2, 2, 1});
    Collider& c = w.polygon(spike, {{-0.5f, 0}, {0.5f, 0}, {0, 1}}, true);
    // Inside its box (x -1..1, y 0..2) but beside the slope; and well inside.
    const Vec2 beside{0.8f, 1.6f}, inside{0, 0.4f};
    // At scale 2 the corners are (-1, 0), (1, 0) and (0, 2). At height 1.6 the triangle is just
    // 0.2 wide to each side, so x = 0.8 is far outside it.
    EXPECT_FALSE(c.containsWorldPoint(beside));
    EXPECT_TRUE(c.containsWorldPoint(inside));
    EXPECT_TRUE(w.physics.overlapPoint(beside).empty());
    EXPECT_EQ(w.physics.overlapPoint(inside), std::vector<Collider*>{&c});
    Vec2 mn, mx;
    c.worldAabb(mn, mx);
    EXPECT_EQ(mn, (Vec2{-1, 0}));
    EXPECT_EQ(mx, (Vec2{1, 2}));
    // At height 0.5 the left slope is at x = -(1 - 0.5 / 2) = -0.75, so the ray from -5 travels
    // 4.25.
    EXPECT_NEAR(w.physics.raycast2D({-5, 0.5f}, {1, 0}, 20).distance, 5 - 0.75f, 1e-3f);

    // Two still cats, one where the box is and one where the triangle is: only one is hurt.
    auto cat = [&](const char* name, Vec2 p) -> Listener& {
        GameObject& o = w.object(name, p);
        w.body(o, Rigidbody2D::BodyType::Dynamic, 0);
        // Kept tiny so that the cat beside the spike does not reach the slope, which is about 0.54
        // away from its centre.
        w.circle(o, 0.05f);
        return w.listen(o);
    };
    Listener& safe = cat("Beside", beside);
    Listener& hurt = cat("Inside", inside);
    // Both cats are placed where they stay, so the enter comes from an overlap present from the
    // start, not from a body moving in.
    w.run(0.1);
    EXPECT_TRUE(safe.heard.empty());
    EXPECT_EQ(hurt.heard, Heard{"enter Siljak prepreka"});
}

struct SurfaceCase {
    const char* what;
    float friction, bounciness;
    float movedAtLeast, movedAtMost;  // along the slope's foot, in x, after 1.5 s
};

// A box let go on a slope: friction holds it or lets it slide; the ramp itself is a polygon.
TEST(Physics, FrictionDecidesWhetherABoxSlidesDownARamp) {
    const SurfaceCase cases[] = {
        {"ice", 0, 0, 1.0f, 100},
        {"rough", 1, 0, 0, 0.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& ramp = w.object("Rampa", {0, 0});
        // The surface height at x is 1 - x / 4, which is 1.5 under the box at x = -2.
        Collider& slope = w.polygon(ramp, {{-4, 0}, {4, 0}, {-4, 2}});  // falls 1 in 4 to the right
        slope.friction = c.friction;
        // Starts 0.3 above the surface with a half side of 0.25, so the box begins just clear of
        // the ramp and not inside it.
        GameObject& box = w.object("Kutija", {-2, 1.5f + 0.3f});
        // The slope's angle, about 14 degrees, turned clockwise so that the box lies flat. The
        // division turns radians into the degrees the transform takes.
        box.transform().setLocalEulerAngles({0, 0, -std::atan(0.25f) / kDeg2Rad});
        w.body(box).fixedRotation = true;
        // Given to both surfaces, since a contact's friction comes from the pair. At 1 it is well
        // above the slope's 0.25, so the box holds; at 0 it slides about 2.6 units in 1.5 s.
        w.box(box, {0.5f, 0.5f}).friction = c.friction;
        w.run(1.5);
        const float moved = at(box).x + 2;
        EXPECT_GE(moved, c.movedAtLeast);
        EXPECT_LE(moved, c.movedAtMost);
    }
}

TEST(Physics, BouncinessSendsABallBackUp) {
    for (float bounciness : {0.0f, 0.8f}) {
        SCOPED_TRACE(bounciness);
        World w;
        w.box(w.object("Pod", {0, 0}), {10, 1});
        GameObject& ball = w.object("Lopta", {0, 3});
        w.body(ball);
        w.circle(ball, 0.25f).bounciness = bounciness;
        float highest = -1;
        bool landed = false;
        for (int i = 0; i < 120; ++i) {
            w.e.step(1.0 / 60);
            // The floor's top is at 0.5 and the radius is 0.25, so a resting centre is at 0.75 and
            // anything below 0.8 counts as landed.
            if (at(ball).y < 0.8f) landed = true;
            // Recorded after the landing only, or the starting height of 3 would win for both
            // balls.
            if (landed) highest = std::max(highest, at(ball).y);
        }
        // The ball falls 2.25. Keeping 0.8 of its speed returns 0.64 of the height, 1.44, so it
        // should peak near 0.75 + 1.44 = 2.19.
        if (bounciness > 0) EXPECT_GT(highest, 1.8f);
        else EXPECT_LT(highest, 0.8f);
    }
}

struct FreezeCase {
    const char* what;
    bool x, y;
    Vec2 afterOneSecond;  // thrown sideways at 3 units a second, under gravity
    float tolerance;
};

// A frozen axis holds against gravity, velocity and pushes; code still places the object.
TEST(Physics, AFrozenAxisHoldsAndCodeStillPlacesTheBody) {
    const FreezeCase cases[] = {
        {"free", false, false, {3, -4.95f}, 0.1f},
        {"x frozen: falls straight", true, false, {0, -4.95f}, 0.1f},
        {"y frozen: slides level", false, true, {3, 0}, 0.05f},
        {"both: stands", true, true, {0, 0}, 1e-4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject& o = w.object("Ptica", {0, 0});
        Rigidbody2D& rb = w.body(o);
        rb.freezePositionX = c.x;
        rb.freezePositionY = c.y;
        w.circle(o, 0.25f);
        rb.setVelocity({3, 0});
        w.run(1.0);
        EXPECT_NEAR(at(o).x, c.afterOneSecond.x, c.tolerance);
        EXPECT_NEAR(at(o).y, c.afterOneSecond.y, c.tolerance);
        if (c.x && c.y) {
            // A wall pushed into it does not move it either; code does.
            GameObject& wall = w.object("Zid", {0.4f, 0});
            // The wall's left edge starts at 0.15 and the bird reaches 0.25, so they overlap from
            // the first step and the wall presses further in for half a second.
            w.body(wall, Rigidbody2D::BodyType::Kinematic).setVelocity({-1, 0});
            w.box(wall, {0.5f, 2});
            w.run(0.5);
            EXPECT_NEAR(at(o).x, 0, 1e-4f);
            o.transform().setPosition({5, 5, 0});
            w.run(0.5);
            // Exact, after another half second of gravity: the frozen axes hold the new place
            // instead of pulling the body back to the old one.
            EXPECT_EQ(at(o), (Vec2{5, 5}));
        }
    }
}

// Box2D looks along the whole path only against still shapes, unless a body asks for it.
TEST(Physics, AContinuousBodyDoesNotPassThroughAMovingOne) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous);
        World w;
        GameObject& wall = w.object("Zid", {5, 0});
        // Dynamic on purpose, as a static wall would stop the shot in both rows and show no
        // difference.
        Rigidbody2D& wallBody = w.body(wall, Rigidbody2D::BodyType::Dynamic, 0);
        // Heavy enough that the shot hardly moves it, so x = 5 still marks the wall when the
        // shot's position is compared.
        wallBody.mass = 1000;
        w.box(wall, {0.1f, 4});
        GameObject& shot = w.object("Metak", {0, 0});
        Rigidbody2D& rb = w.body(shot, Rigidbody2D::BodyType::Dynamic, 0);
        rb.continuous = continuous;
        w.circle(shot, 0.05f);
        Listener& hears = w.listen(shot);
        // At 400 units a second a 0.02 s step asks for 8 units, against a wall 0.1 thick, so
        // positions checked step by step can lie on either side of it with no overlap seen.
        rb.setVelocity({400, 0});
        w.run(0.2);
        if (continuous) {
            EXPECT_EQ(hears.heard, Heard{"hit Zid"});
            EXPECT_LT(at(shot).x, 5);
        } else {
            EXPECT_TRUE(hears.heard.empty());
            EXPECT_GT(at(shot).x, 5);
        }
    }
}

// A game's scene names its shapes and its world; code may change the gravity until the next load.
TEST(Physics, AGameSceneDeclaresPolygonsFrozenBodiesAndItsGravity) {
    const auto dir = std::filesystem::temp_directory_path() / ("maca-arcade-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "igra.json") << R"({
        "settings": {"gravity": [0, -20]},
        "objects": [
            {"name": "Siljak", "tag": "prepreka", "components": [
                {"type": "Collider", "shape": "polygon", "points": [[-0.5, 0], [0.5, 0], [0, 1]], "isTrigger": true}]},
            {"name": "Ptica", "position": [0, 3], "components": [
                {"type": "Rigidbody2D", "freezePositionX": true, "continuous": true},
                {"type": "Collider", "shape": "circle", "radius": 0.25, "bounciness": 0.5, "friction": 0}]}
        ]})";
    // Three ways for the points to be no usable polygon: too few of them, a dent at (1, 0.2) that
    // makes the outline concave, and three on one line that enclose no area.
    for (const char* bad :
         {R"([[0, 0], [1, 0]])", R"([[0, 0], [2, 0], [1, 0.2], [1, 2]])", R"([[0, 0], [1, 0], [2, 0]])"}) {
        // The same file is overwritten on each round and closed at the end of the statement, and a
        // new World then loads it.
        std::ofstream(dir / "scenes" / "losa.json")
            << R"({"objects": [{"name": "S", "components": [{"type": "Collider", "shape": "polygon", "points": )" << bad
            << "}]}]}";
        World w(dir.string());
        try {
            w.e.loadScene("losa");
            ADD_FAILURE() << bad << " must stop the load";
        } catch (const SceneError& err) {
            // The error has to name both the field and the shape, so that a scene writer can tell
            // which entry was refused.
            EXPECT_NE(std::string(err.what()).find("points"), std::string::npos) << err.what();
            EXPECT_NE(std::string(err.what()).find("polygon"), std::string::npos) << err.what();
        }
    }
    {
        World w(dir.string());
        w.e.loadScene("igra");
        EXPECT_EQ(w.physics.gravity(), (Vec2{0, -20}));
        GameObject& ptica = *w.e.find("Ptica");
        ptica.getComponent<Rigidbody2D>()->setVelocity({2, 0});
        w.run(0.5);
        // Exact zero although the velocity was set to 2 along x: the scene's freezePositionX has
        // to hold.
        EXPECT_EQ(at(ptica).x, 0);
        EXPECT_LT(at(ptica).y, 1.0f);  // half of 20 times a quarter second squared, fallen
        // The scene's own setting has to win over this one once the scene is loaded again, so a
        // restarted game does not inherit gravity changed by code.
        w.physics.setGravity({0, -12});
        w.e.loadScene("igra");
        EXPECT_EQ(w.physics.gravity(), (Vec2{0, -20}));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
