// Reading and writing values in memory: types, defaults, deletion.
#include <gtest/gtest.h>

#include <climits>
#include <cfloat>

#include "engine/store/store.h"

namespace {

using engine::Store;

TEST(StoreValues, MissingKeysGiveTheDefaults) {
    Store store(":memory:");
    EXPECT_EQ(store.getInt("nothing"), 0);
    EXPECT_EQ(store.getInt("nothing", 7), 7);
    EXPECT_EQ(store.getFloat("nothing"), 0.0f);
    EXPECT_EQ(store.getFloat("nothing", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("nothing"), "");
    EXPECT_EQ(store.getString("nothing", "x"), "x");
    EXPECT_FALSE(store.hasKey("nothing"));
    EXPECT_TRUE(store.keys().empty());
}

// A key holds one type; reading it as another gives the caller's default, not a conversion.
TEST(StoreValues, EachKeyAnswersOnlyToItsOwnType) {
    Store store(":memory:");
    store.setInt("i", 5);
    store.setFloat("f", 1.5f);
    store.setString("s", "7");

    EXPECT_EQ(store.getInt("i", -1), 5);
    EXPECT_EQ(store.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("i", "d"), "d");

    EXPECT_EQ(store.getFloat("f", -1.0f), 1.5f);
    EXPECT_EQ(store.getInt("f", -1), -1);

    EXPECT_EQ(store.getString("s", "d"), "7");
    EXPECT_EQ(store.getInt("s", -1), -1);

    // Writing another type replaces the value and its type.
    store.setFloat("i", 0.25f);
    EXPECT_EQ(store.getInt("i", -1), -1);
    EXPECT_EQ(store.getFloat("i"), 0.25f);
}

TEST(StoreValues, DeleteKeyAndDeleteAll) {
    Store store(":memory:");
    store.setInt("Hrana", 80);
    store.setInt("Voda", 60);
    store.setString("Ime", "Maca");

    store.deleteKey("Voda");
    store.deleteKey("never-there");
    EXPECT_FALSE(store.hasKey("Voda"));
    EXPECT_EQ(store.getInt("Voda", -1), -1);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Hrana", "Ime"}));

    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    store.setInt("Hrana", 1);
    EXPECT_EQ(store.getInt("Hrana"), 1);
}

TEST(StoreValues, ExtremesKeepTheirExactValue) {
    Store store(":memory:");
    store.setInt("max", INT_MAX);
    store.setInt("min", INT_MIN);
    store.setFloat("tiny", FLT_TRUE_MIN);
    store.setFloat("big", -FLT_MAX);
    store.setString("nul", std::string("a\0b", 3));
    EXPECT_EQ(store.getInt("max"), INT_MAX);
    EXPECT_EQ(store.getInt("min"), INT_MIN);
    EXPECT_EQ(store.getFloat("tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(store.getFloat("big"), -FLT_MAX);
    EXPECT_EQ(store.getString("nul"), std::string("a\0b", 3));
}

// The game writes the same value every frame; that must not cost a commit.
TEST(StoreValues, WritingAnUnchangedValueLeavesNothingPending) {
    Store store(":memory:");
    store.setInt("Sreca", 3);
    store.commit();
    store.setInt("Sreca", 3);
    EXPECT_FALSE(store.hasPendingChanges());
    store.setFloat("Sreca", 3.0f);  // same number, other type: a change
    EXPECT_TRUE(store.hasPendingChanges());
}

}  // namespace
