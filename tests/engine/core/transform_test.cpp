// World matrices: kept between reads, and each change of a transform or of one above it shows.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// The world matrix made afresh from the local values up the tree.
Affine worldOf(const Transform& t) {
    const Affine local = Affine::trs(t.localPosition(), t.localEulerAngles(), t.localScale());
    return t.parent() ? worldOf(*t.parent()) * local : local;
}

bool sameBits(const Affine& a, const Affine& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A run of changes to a grandparent, a parent and two children; after each, every world matrix
// read through the kept ones matches one made afresh, to the bit.
TEST(Transform, KeptWorldMatricesFollowEveryChangeAboveAndBelow) {
    Engine e;
    GameObject& g = e.createObject("g");
    GameObject& p = e.createObject("p", &g);
    GameObject& a = e.createObject("a", &p);
    GameObject& b = e.createObject("b", &p);
    GameObject& elsewhere = e.createObject("elsewhere");
    elsewhere.transform().setLocalPosition({-3, 1, 0});
    a.transform().setLocalPosition({1, 0.5f, 0});
    b.transform().setLocalEulerAngles({0, 0, 30});
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"the parent grows",
         [&] {
             p.transform().setLocalScale({1.1f, 0.9f, 1});
         }},
        {"and again, the children untouched",
         [&] {
             p.transform().setLocalScale({1.2f, 0.8f, 1});
         }},
        {"a child moves",
         [&] {
             a.transform().setLocalPosition({0.25f, -2, 0});
         }},
        {"the grandparent turns",
         [&] {
             g.transform().setLocalEulerAngles({0, 0, 45});
         }},
        {"a child turns while the parent grows",
         [&] {
             b.transform().setLocalEulerAngles({0, 0, -60});
             p.transform().setLocalScale({0.5f, 0.5f, 1});
         }},
        {"a child scales",
         [&] {
             b.transform().setLocalScale({2, 3, 1});
         }},
        {"a child put at a world position",
         [&] {
             a.transform().setPosition({4, 4, 0});
         }},
        {"a child moved to another parent", [&] { a.transform().setParent(&elsewhere.transform()); }},
        {"that parent moves",
         [&] {
             elsewhere.transform().setLocalPosition({2, -1, 0});
         }},
        {"the grandparent moves",
         [&] {
             g.transform().setLocalPosition({0, 7, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        for (GameObject* o : {&g, &p, &a, &b, &elsewhere}) {
            SCOPED_TRACE(o->name());
            EXPECT_TRUE(sameBits(o->transform().worldMatrix(), worldOf(o->transform())));
        }
    }
}

}  // namespace
