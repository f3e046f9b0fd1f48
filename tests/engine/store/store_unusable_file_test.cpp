// A sound save that cannot be used for a while (a full disk, an I/O error, a read-only file, a
// lock held by another copy) is not damage: it stays where it is, untouched, the game plays on
// from what it holds, and the file is used again as soon as it can be.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/store/store.h"
#include "engine/store/store_opener.h"
#include "faulty_disk.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;
using store_test::Fault;
using store_test::FaultyDisk;
using store_test::readBytes;
using store_test::TempDir;
using store_test::Warnings;

class UnusableStore : public ::testing::Test {
protected:
    void SetUp() override {
        Store healthy(path);
        healthy.setInt("EnergijaKuhinja", 50);
        healthy.setString("jezik", "Engleski");
    }
    // Every name in the folder that is not the save or its companions (a moved-aside copy).
    std::vector<std::string> strangers() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name != "maca.db" && name != "maca.db-wal" && name != "maca.db-shm") out.push_back(name);
        }
        return out;
    }
    int savedFood() { return Store(path).getInt("EnergijaKuhinja", -1); }

    TempDir dir;
    std::string path = dir.file("maca.db");
    FaultyDisk disk;
    Warnings warnings;
};

struct StartCase {
    const char* name;
    Fault fault;          // none: a second copy of the game holds the file locked
    const char* warning;  // part of the one warning
    bool readable;        // the game still sees what the save holds
};
void PrintTo(const StartCase& p, std::ostream* os) { *os << p.name; }

class UnusableAtStart : public UnusableStore, public ::testing::WithParamInterface<StartCase> {};

TEST_P(UnusableAtStart, LeavesTheFileAloneAndPlaysOnFromIt) {
    const StartCase& c = GetParam();
    const std::string before = readBytes(path);
    sqlite3* other = nullptr;
    if (c.fault == Fault::None) {
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    disk.set(c.fault);
    {
        Store store(path, warnings.sink());
        EXPECT_FALSE(store.persistent());
        ASSERT_EQ(warnings.lines.size(), 1u);
        const std::string& line = warnings.lines[0];
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(c.warning), std::string::npos) << line;
        EXPECT_NE(line.find("left as it is"), std::string::npos) << line;
        EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
        EXPECT_EQ(store.getInt("EnergijaKuhinja", -1), c.readable ? 50 : -1);

        store.setInt("EnergijaKuhinja", 61);
        store.tick(0);
        store.tick(2);  // a commit that cannot reach the file yet
        EXPECT_TRUE(readBytes(path) == before) << "the save was written to";
        EXPECT_EQ(store.getInt("EnergijaKuhinja"), 61);

        disk.set(Fault::None);
        if (other) sqlite3_close(other);
        store.tick(2 + engine::kStoreRetrySeconds);  // the next try finds the file usable
        EXPECT_EQ(store.persistent(), c.readable);
    }
    EXPECT_TRUE(strangers().empty());
    // What the game played on top of the save is kept; a save it could not even read is not
    // overwritten by a game that did not start from it.
    EXPECT_EQ(savedFood(), c.readable ? 61 : 50);
    EXPECT_EQ(Store(path).getString("jezik"), "Engleski");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableAtStart,
                         ::testing::Values(StartCase{"DiskFull", Fault::DiskFull, "No space left on device", true},
                                           StartCase{"IoError", Fault::IoError, "I/O error", false},
                                           StartCase{"ReadOnly", Fault::ReadOnly, "is read-only", true},
                                           StartCase{"LockedByAnotherCopy", Fault::None, "locked", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnusableStore, ADiskFullMidGameAndAtQuitLosesOnlyWhatCouldNotBeWritten) {
    {
        Store store(path, warnings.sink());
        ASSERT_TRUE(store.persistent());
        disk.set(Fault::DiskFull);
        store.setInt("EnergijaKuhinja", 40);
        store.commit();
        store.commit();
        ASSERT_EQ(warnings.lines.size(), 1u);  // one warning for the run of failures
        EXPECT_NE(warnings.lines[0].find("keeping the values in memory"), std::string::npos);
        store.reload();  // a relaunch while the disk is full keeps the values and the file
        EXPECT_EQ(store.getInt("EnergijaKuhinja"), 40);
        EXPECT_TRUE(strangers().empty());

        disk.set(Fault::None);
        store.commit();
        EXPECT_EQ(savedFood(), 40);

        disk.set(Fault::DiskFull);
        store.setInt("EnergijaKuhinja", 30);
    }  // quitting on a full disk
    disk.set(Fault::None);
    EXPECT_TRUE(strangers().empty());
    Store after(path, warnings.sink());
    EXPECT_TRUE(after.persistent());
    EXPECT_EQ(after.getInt("EnergijaKuhinja"), 40);
    EXPECT_EQ(after.getString("jezik"), "Engleski");
}

TEST_F(UnusableStore, ANewSaveThatCannotBeMadeYetIsMadeLater) {
    const std::string fresh = dir.file("new/maca.db");
    disk.set(Fault::DiskFull);
    {
        Store store(fresh, warnings.sink());
        EXPECT_FALSE(store.persistent());
        store.setInt("EnergijaKuhinja", 35);
        store.tick(0);
        store.tick(1);
        disk.set(Fault::None);
    }  // quitting tries once more
    EXPECT_EQ(Store(fresh).getInt("EnergijaKuhinja"), 35);
    ASSERT_GE(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("trying again"), std::string::npos) << warnings.lines[0];
}

}  // namespace
