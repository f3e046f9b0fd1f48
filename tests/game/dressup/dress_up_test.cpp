// The dress-up room: the glasses and outfit cycles and their store keys, the show-off reaction
// and the style need's flags on every change, and the wardrobe riding on the cat's body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/render.h"
#include "engine/store/store.h"
#include "game/frame/shared_flags.h"
#include "game/frame/sound_service.h"
#include "harness/test_game.h"
#include "../glavna_fixture.h"

namespace {

using F = game::KontrolaMackeFlags;

constexpr int kNaocara = 5;

// Launches the game as a new player has it and gives the tests ways to read what she wears. The
// tests enter the room themselves, so that they can first put values in the store.
class DressUp : public ::testing::Test {
protected:
    void SetUp() override {
        g.launch();  // a first launch: no glasses, every need at 35
        g.wait(0.6);
        glavna_fixture::bezAntika(g);
    }
    void enter() {
        // A fatal assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_TRUE(g.tap("DugmeDressUp"));
        g.frames(2);
        ASSERT_TRUE(g.find("DressUpSoba"));
    }
    // Also finds objects that are switched off, which the plain lookup would miss; pairs of
    // glasses she is not wearing are such objects.
    engine::GameObject* any(const std::string& name) { return g.engine().findIncludingInactive(name); }
    // An object counts as shown only if its parents are active too. The name must exist, since the
    // result is used without a null check.
    bool shown(const std::string& name) { return any(name)->activeInHierarchy(); }
    // The glasses she wears (-1 for none); fails when more than one pair is on.
    int naocare() {
        // With several pairs on, this keeps the highest index, and the count makes the test fail.
        int on = -1, count = 0;
        for (int i = 0; i < kNaocara; ++i)
            if (shown("Naocare" + std::to_string(i))) on = i, ++count;
        EXPECT_LE(count, 1);
        return on;
    }
    // The path of the outfit's picture; empty when her body is bare.
    std::string odelo() { return any("Odelo")->getComponent<engine::SpriteRenderer>()->sprite; }
    int pokazivanja() {  // how many times she was asked to show off (reaction 18)
        // Whole lines are compared, so a longer line that merely contains this text is not
        // counted.
        auto lines = g.engine().log().sinceMark();
        return static_cast<int>(std::count(lines.begin(), lines.end(), "**************** 18"));
    }
    int code() { return g.find("MackaCela")->getComponent<engine::Animator>()->getInteger("MackaAnimacija"); }
    bool zvuk(int i) { return g.find("ZvuciSve")->getComponent<game::ZvuciSve>()->Zvuci.at(i)->isPlaying(); }

    harness::TestGame g;
};

// Seven taps go through the five pairs, then none, then the first pair again. Each step is checked
// both on the cat and in the store, so neither can run ahead of the other.
TEST_F(DressUp, GlassesCycleThroughEveryPairAndThenNone) {
    enter();
    ASSERT_EQ(naocare(), -1);
    for (int expected : {0, 1, 2, 3, 4, -1, 0}) {
        g.tap("NaocareDuggme");
        EXPECT_EQ(naocare(), expected);
        EXPECT_EQ(g.store().getInt("naocare"), expected);
    }
}

// A value in the store before she enters, and the one expected after a single tap. The glasses and
// the outfits share this type, each with its own rows.
struct Resume {
    int stored, next;
};
void PrintTo(const Resume& p, std::ostream* os) { *os << "stored " << p.stored; }
// DressUp is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GlassesResume : public DressUp, public ::testing::WithParamInterface<Resume> {};

// The room takes up the cycle from the glasses kept in the store.
TEST_P(GlassesResume, FromTheStoredPair) {
    // Must come before entering, as the room takes the value up from the store.
    g.store().setInt("naocare", GetParam().stored);
    enter();
    g.tap("NaocareDuggme");
    EXPECT_EQ(naocare(), GetParam().next);
    EXPECT_EQ(g.store().getInt("naocare"), GetParam().next);
}

// 2 goes on to 3. The last pair, 4, leads to none, and so does 9, a number past the pairs there
// are.
INSTANTIATE_TEST_SUITE_P(Stored, GlassesResume,
                         ::testing::Values(Resume{-1, 0}, Resume{2, 3}, Resume{4, -1}, Resume{9, -1}));

class OutfitCycle : public DressUp, public ::testing::WithParamInterface<Resume> {};

TEST_P(OutfitCycle, GoesToTheNextPictureAndKeepsIt) {
    g.store().setInt("odelo", GetParam().stored);
    enter();
    g.tap("SkinDuggme");
    EXPECT_EQ(g.store().getInt("odelo"), GetParam().next);
    // The picture's name is built from the stored number, so 9 in the store must give Textura10
    // after one tap.
    EXPECT_EQ(odelo(), "art/Odela/Textura" + std::to_string(GetParam().next) + ".svg");
}

// The pictures run from 0 to 10: 10 wraps round to 0, and -1 steps up to 0 as well.
INSTANTIATE_TEST_SUITE_P(Stored, OutfitCycle,
                         ::testing::Values(Resume{0, 1}, Resume{9, 10}, Resume{10, 0}, Resume{-1, 0}));

// The wrap happens at 10 itself. From 11 the number simply goes on to 12, for which there is no
// picture, so the sprite is empty while the store keeps the 12.
TEST_F(DressUp, AnOutfitWithoutAPictureLeavesHerBodyBare) {
    g.store().setInt("odelo", 11);
    enter();
    g.tap("SkinDuggme");
    EXPECT_EQ(g.store().getInt("odelo"), 12);
    EXPECT_EQ(odelo(), "");
}

TEST_F(DressUp, EveryChangeMakesHerShowOffAndCountsAsDressed) {
    enter();
    EXPECT_TRUE(F::DaLiJeUDressUPSoba);
    EXPECT_FALSE(F::DaLiJePromenioJednuKombinaciju);
    const char* taps[] = {"NaocareDuggme", "SkinDuggme", "NaocareDuggme"};
    for (int i = 0; i < 3; ++i) {
        // Press and release are separate here because each has its own sound: 1 while the button
        // goes down, 0 when it is let go.
        ASSERT_TRUE(g.press(taps[i]));
        g.frames(1);
        EXPECT_TRUE(zvuk(1)) << "the dress-up press sound, at the press";
        g.release();
        g.frames(1);
        EXPECT_TRUE(zvuk(0)) << "the click, at the release";
        // One request for each change, so a tap that asked twice or not at all fails here.
        EXPECT_EQ(pokazivanja(), i + 1);
        EXPECT_EQ(code(), 18);
        EXPECT_TRUE(F::DaLiJePromenioJednuKombinaciju);
        g.wait(0.5);
    }
}

// A button acts when the finger is both pressed and released on it. Here the press is on one and
// the release on the other, so neither may act.
TEST_F(DressUp, APressThatEndsOnTheOtherButtonChangesNothing) {
    enter();
    ASSERT_TRUE(g.press("NaocareDuggme"));
    g.frames(2);
    ASSERT_TRUE(g.move("SkinDuggme"));
    g.release();
    g.frames(2);
    EXPECT_EQ(naocare(), -1);
    EXPECT_EQ(g.store().getInt("naocare"), -1);
    // The key must not exist at all: even writing the unchanged outfit would be a change here.
    EXPECT_FALSE(g.store().hasKey("odelo"));
    EXPECT_EQ(pokazivanja(), 0);
    EXPECT_FALSE(F::DaLiJePromenioJednuKombinaciju);
}

// The flag for a change belongs to one visit. It is set by the tap, and entering again must find
// it false, or the earlier change would count for the new visit.
TEST_F(DressUp, EachVisitStartsUndressedAndLeavingEndsTheVisit) {
    enter();
    g.tap("SkinDuggme");
    ASSERT_TRUE(F::DaLiJePromenioJednuKombinaciju);
    g.tap("DugmeKuhinja");
    EXPECT_FALSE(F::DaLiJeUDressUPSoba);
    enter();
    EXPECT_TRUE(F::DaLiJeUDressUPSoba);
    EXPECT_FALSE(F::DaLiJePromenioJednuKombinaciju);
}

// The needs model keeps the style need where it is while she is in the room, and raises it
// once she has been dressed.
TEST_F(DressUp, TheStyleNeedRisesOnlyOnceSheHasBeenDressed) {
    enter();
    // Read after entering, so the two waits are measured from the need as the room found it.
    const int before = g.store().getInt("EnergijaSobaDress");
    g.wait(4.0);
    EXPECT_EQ(g.store().getInt("EnergijaSobaDress"), before);
    // One change is enough; the need must have grown after the next 4 s.
    g.tap("NaocareDuggme");
    g.wait(4.0);
    EXPECT_GT(g.store().getInt("EnergijaSobaDress"), before);
}

TEST_F(DressUp, EachChangeSparklesRoundWhatChanged) {
    enter();
    // An effect that is switched off counts as 0 particles, and its component is then not asked.
    auto particles = [&](const char* name) {
        return shown(name) ? any(name)->getComponent<engine::ParticleSystem>()->particleCount() : 0;
    };
    g.tap("NaocareDuggme");
    EXPECT_GT(particles("IskreNaocare"), 0);
    EXPECT_EQ(particles("IskreOdelo"), 0);
    // Long enough for the first burst to die out, so the count further down can come only from a
    // new one.
    g.wait(1.5);
    EXPECT_EQ(particles("IskreNaocare"), 0);
    g.tap("SkinDuggme");
    EXPECT_GT(particles("IskreOdelo"), 0);
    g.tap("NaocareDuggme");  // already shown once: a fresh burst all the same
    EXPECT_GT(particles("IskreNaocare"), 0);
}

// Each string is a line of two points: point 0 must follow the ornament as it sways and point 1
// must stay where it was.
TEST_F(DressUp, TheStringsStayTiedToTheSwayingOrnaments) {
    enter();
    for (int i = 0; i < 2; ++i) {
        auto* nit = any("Nit" + std::to_string(i))->getComponent<engine::LineRenderer>();
        auto* ukras = any("Ukras" + std::to_string(i));
        // A copy made before any time passes, to compare with the upper end later.
        const engine::Vec3 top = nit->positions.at(1);
        float seen = 1e9f, last = 0;
        // Samples at four moments 0.4 s apart, so the string is compared with the ornament in
        // different places of its swing.
        for (int k = 0; k < 4; ++k) {
            g.wait(0.4);
            const engine::Vec3 p = ukras->transform().position();
            EXPECT_NEAR(nit->positions[0].x, p.x, 1e-4);
            EXPECT_NEAR(nit->positions[0].y, p.y, 1e-4);
            seen = std::min(seen, p.x);
            last = std::max(last, p.x);
        }
        EXPECT_GT(last - seen, 0.02f) << "ornament " << i << " hangs still";
        EXPECT_EQ(nit->positions[1].y, top.y);  // the other end stays on the bunting
    }
}

// ---- what she wears, in every room ----------------------------------------------------

class Wardrobe : public DressUp {
protected:
    // A full path from the root, so that another object with the same short name cannot be taken
    // for her part.
    engine::GameObject* part(const char* path) { return g.engine().find(std::string("/Macka/MackaCela/") + path); }
    // Where each art file is drawn among everything the cameras draw.
    std::vector<std::string> drawOrder() {
        // Joins the passes in the order they are drawn. A later place in the result means drawn
        // later, and so on top.
        engine::DrawList list;
        g.engine().buildDrawList(list);
        std::vector<std::string> out;
        for (auto& pass : list.passes)
            for (auto& it : pass.items) out.push_back(it.asset);
        return out;
    }
    // The first place of the picture in the order, or -1 when it is not drawn.
    static int at(const std::vector<std::string>& order, const std::string& asset) {
        auto it = std::find(order.begin(), order.end(), asset);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    }
};

// There is one object between the outfit and the body, and one between the glasses and the head,
// hence the two steps up. With the same size and pivot as the body, the outfit's picture covers
// the same area.
TEST_F(Wardrobe, TheOutfitHangsOnTheBodyAndTheGlassesOnTheHead) {
    EXPECT_EQ(any("Odelo")->parent()->parent(), part("Body"));
    EXPECT_EQ(any("Naocare2")->parent()->parent(), part("Body/Head"));
    auto* body = part("Body")->getComponent<engine::SpriteRenderer>();
    auto* outfit = any("Odelo")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(outfit->size.x, body->size.x);
    EXPECT_EQ(outfit->size.y, body->size.y);
    EXPECT_EQ(outfit->pivot.x, body->pivot.x);
    EXPECT_EQ(outfit->pivot.y, body->pivot.y);
    EXPECT_EQ(outfit->sortingLayer, body->sortingLayer);
}

TEST_F(Wardrobe, IsDrawnOverTheBodyAndEyesButUnderTheHeadAndBrows) {
    // One tap moves each on by one: outfit 4 becomes Textura5, and glasses 1 become the pair drawn
    // with glasses_2.
    g.store().setInt("odelo", 4);
    g.store().setInt("naocare", 1);
    enter();
    g.tap("SkinDuggme");
    g.tap("NaocareDuggme");
    g.wait(4.0);  // back to her idle pose
    const auto order = drawOrder();
    const int body = at(order, "art/cat/body.svg"), outfit = at(order, "art/Odela/Textura5.svg"),
              ear = at(order, "art/cat/ear_left.svg"), head = at(order, "art/cat/head.svg"),
              eye = at(order, "art/cat/eye_right.svg"), glasses = at(order, "art/glasses/glasses_2.svg"),
              brow = at(order, "art/cat/brow_left.svg");
    // Rules out -1 first, since a missing body and an outfit at 0 would also satisfy body + 1.
    ASSERT_GE(body, 0);
    ASSERT_GE(outfit, 0);
    ASSERT_GE(glasses, 0);
    // Directly after the body, with nothing drawn between the two.
    EXPECT_EQ(outfit, body + 1);
    EXPECT_LT(outfit, ear);
    EXPECT_LT(outfit, head);
    EXPECT_LT(eye, glasses);
    EXPECT_LT(glasses, brow);
}

// Whatever pose the animator gives her body and head, the outfit lies on the body and the
// glasses stay between her eyes.
TEST_F(Wardrobe, StaysOnWhileSheAnimates) {
    enter();
    g.tap("SkinDuggme");
    g.tap("NaocareDuggme");
    auto* body = part("Body");
    auto* head = part("Body/Head");
    auto* outfit = any("Odelo");
    // After a first launch she has no glasses, so the single tap above puts on pair 0.
    auto* glasses = any("Naocare0");
    bool moved = false;
    const engine::Vec3 rest = head->transform().position();
    // 120 frames in all, compared at every third one while she shows off.
    for (int k = 0; k < 40; ++k) {
        g.frames(3);
        const engine::Affine& b = body->transform().worldMatrix();
        const engine::Affine& o = outfit->transform().worldMatrix();
        // Compares the two rows that give x and y, with their turn, scale and position. The depth
        // row is left out, because the outfit need not share the body's depth.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(o.m[r][c], b.m[r][c], 1e-4) << "frame " << k;
        // A point 0.9167 above the head's origin, measured in the head's own space, so it tilts
        // and moves with the head. The glasses must sit on it and have the same tilt.
        const engine::Vec3 eyes = head->transform().transformPoint({0, 0.9167f, 0});
        EXPECT_NEAR(glasses->transform().position().x, eyes.x, 1e-4);
        EXPECT_NEAR(glasses->transform().position().y, eyes.y, 1e-4);
        EXPECT_NEAR(glasses->transform().eulerAngles().z, head->transform().eulerAngles().z, 1e-3);
        const engine::Vec3 h = head->transform().position();
        // Remembers whether the head ever left its starting place by more than 0.02, x and y added
        // together. Without this a cat who stood still would pass every comparison above.
        moved = moved || std::fabs(h.x - rest.x) + std::fabs(h.y - rest.y) > 0.02f;
    }
    EXPECT_TRUE(moved) << "she should have posed while showing off";
}

}  // namespace
