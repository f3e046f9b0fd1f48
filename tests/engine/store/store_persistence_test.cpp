// What reaches the file, when, and what a restart or a crash leaves.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <functional>

#include "engine/store/store.h"
#include "temp_dir.h"

namespace {

using engine::Store;
using store_test::TempDir;
using store_test::Warnings;

// Runs `body` on a store in a child process that then dies without running a destructor or
// flushing anything: what the file holds afterwards is what a crash at that point would leave.
void crashAfter(const std::string& path, const std::function<void(Store&)>& body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body(*new Store(path));  // never destroyed, as in a crash
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
}

class StorePersistence : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("maca.db");
    Warnings warnings;
};

TEST_F(StorePersistence, EveryTypeSurvivesCommitAndReopen) {
    {
        Store store(path, warnings.sink());
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.path(), path);
        store.setInt("max", INT_MAX);
        store.setInt("min", INT_MIN);
        store.setFloat("f", -FLT_MAX);
        store.setFloat("third", 1.0f / 3.0f);
        store.setString("s", "Maca \xD0\x96 \xE4\xB8\xAD");
        store.setString("empty", "");
        store.setString("nul", std::string("a\0b", 3));
        store.commit();
    }
    Store reopened(path, warnings.sink());
    EXPECT_EQ(reopened.getInt("max"), INT_MAX);
    EXPECT_EQ(reopened.getInt("min"), INT_MIN);
    EXPECT_EQ(reopened.getFloat("f"), -FLT_MAX);
    EXPECT_EQ(reopened.getFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(reopened.getString("s"), "Maca \xD0\x96 \xE4\xB8\xAD");
    EXPECT_TRUE(reopened.hasKey("empty"));
    EXPECT_EQ(reopened.getString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(reopened.getInt("s", -1), -1);  // types survive too
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(StorePersistence, ACrashLosesOnlyWhatWasNotCommitted) {
    crashAfter(path, [](Store& store) {
        store.setInt("committed", 1);
        store.commit();
        store.setInt("pending", 2);
        store.setInt("committed", 3);
    });
    Store after(path, warnings.sink());
    EXPECT_EQ(after.getInt("committed"), 1);
    EXPECT_FALSE(after.hasKey("pending"));
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(StorePersistence, TickCommitsOnceASecondOfRealTimeHasPassed) {
    crashAfter(path, [](Store& store) {
        store.tick(10.0);
        store.setInt("early", 1);
        store.tick(10.5);
        store.tick(10.99);  // not yet a second
        store.setInt("late", 2);
        store.tick(11.0);  // a second since the first tick: both go
        store.setInt("lost", 3);
        store.tick(11.9);
    });
    Store after(path);
    EXPECT_EQ(after.getInt("early"), 1);
    EXPECT_EQ(after.getInt("late"), 2);
    EXPECT_FALSE(after.hasKey("lost"));
}

struct TickStep {
    double at;
    bool write;         // set a key just before this tick
    bool pendingAfter;  // still uncommitted after the tick
};

TEST(StoreTick, CommitsAtMostOnceASecondAndOnlyWhenSomethingChanged) {
    const TickStep steps[] = {
        {0.0, true, true},                                               // the first tick starts the clock
        {0.999, false, true}, {1.0, false, false},                       // committed
        {1.5, true, true},                                               // a second is counted from the last commit
        {1.99, false, true},  {2.0, false, false}, {7.0, false, false},  // idle: nothing to write
        {7.01, true, false},                                             // long since the last commit: goes at once
        {7.5, true, true},    {0.2, false, true},  // time went back (a new clock): wait a second from here
        {1.2, false, false},
    };
    Store store(":memory:");
    int n = 0;
    for (const TickStep& step : steps) {
        if (step.write) store.setInt("k", ++n);
        store.tick(step.at);
        EXPECT_EQ(store.hasPendingChanges(), step.pendingAfter) << "tick at " << step.at;
    }
}

TEST_F(StorePersistence, DeletionsAndDeleteAllReachTheFile) {
    {
        Store store(path);
        store.setInt("a", 1);
        store.setInt("b", 2);
        store.setInt("c", 3);
        store.commit();
        store.deleteKey("b");
        store.commit();
    }
    {
        Store store(path);
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
        store.deleteAll();
        store.setInt("d", 4);  // written after the wipe, so it stays
        store.commit();
    }
    Store store(path);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"d"}));
}

TEST_F(StorePersistence, DestructorCommitsWhatIsPending) {
    { Store(path).setString("Jezik", "sr"); }
    EXPECT_EQ(Store(path).getString("Jezik"), "sr");
}

TEST_F(StorePersistence, ReloadCommitsPendingWritesAndReadsTheFileBack) {
    Store store(path, warnings.sink());
    store.setInt("kept", 1);
    store.reload();
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_FALSE(store.hasPendingChanges());
    {
        Store other(path);  // what a restarted game reads
        EXPECT_EQ(other.getInt("kept"), 1);
        other.setInt("fromOther", 2);
    }
    store.reload();
    EXPECT_EQ(store.getInt("fromOther"), 2);
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(StorePersistence, MissingFoldersAreCreated) {
    const std::string deep = dir.file("a/b/c/maca.db");
    {
        Store store(deep, warnings.sink());
        EXPECT_TRUE(store.persistent());
        store.setInt("x", 1);
    }
    EXPECT_EQ(Store(deep).getInt("x"), 1);
    EXPECT_TRUE(warnings.lines.empty());
}

// Another copy of the game holding the write lock stands in for any write error.
TEST_F(StorePersistence, AFailedCommitWarnsOnceKeepsTheValuesAndRetries) {
    Store store(path, warnings.sink());
    store.setInt("Stara", 1);
    store.setInt("Druga", 1);
    store.commit();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.deleteKey("Druga");
    store.setInt("Igra", 1);
    store.commit();
    store.setInt("Igra", 2);
    store.commit();
    EXPECT_EQ(warnings.lines.size(), 1u);
    ASSERT_FALSE(warnings.lines.empty());
    EXPECT_NE(warnings.lines[0].find(path), std::string::npos) << warnings.lines[0];
    EXPECT_TRUE(store.hasPendingChanges());

    // Reading the file back must not bring back what the unwritten changes removed.
    store.reload();
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Igra", "Stara"}));
    EXPECT_EQ(store.getInt("Igra"), 2);
    store.deleteAll();
    store.setInt("Igra", 3);
    store.reload();
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Igra"}));
    EXPECT_EQ(store.getInt("Igra"), 3);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.commit();
    EXPECT_FALSE(store.hasPendingChanges());
    Store after(path);
    EXPECT_EQ(after.keys(), (std::vector<std::string>{"Igra"}));
    EXPECT_EQ(after.getInt("Igra"), 3);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

}  // namespace
