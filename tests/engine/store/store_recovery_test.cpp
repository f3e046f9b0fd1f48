// Damaged or unusable store files: moved aside, never emptied, and the game keeps a store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <regex>

#include "engine/store/damaged_file.h"
#include "engine/store/store.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;
using store_test::readBytes;
using store_test::TempDir;
using store_test::Warnings;
using store_test::writeBytes;

// Works on the file through plain SQLite, without Store, and creates the database if there is
// none. A failed ASSERT leaves only this helper, not the test that called it.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Nothing exists at path until a test puts it there. The order of the members matters: path is
// made from dir, so dir must come first.
class StoreRecovery : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("maca.db");
    Warnings warnings;

    // Opens the store on what is at `path` now, expects exactly one warning that names the
    // file and the place it went, and returns that place.
    std::string openExpectingMoveAside() {
        {
            Store store(path, warnings.sink());
            EXPECT_TRUE(store.persistent());
            EXPECT_TRUE(store.keys().empty());
            store.setInt("Novo", 5);  // and the fresh store works
        }
        // The first store committed the key when it was destroyed. Reading it through a second one
        // shows that a new file took the old one's place, not just a store in memory.
        EXPECT_EQ(Store(path).getInt("Novo"), 5);
        EXPECT_EQ(warnings.lines.size(), 1u);
        if (warnings.lines.empty()) return {};
        const std::string& line = warnings.lines[0];
        std::smatch found;
        // The dots of the path are escaped to match only themselves. The ending is eight digits, a
        // dash and six digits, as in maca.db.damaged-20261222-100000.
        const std::regex moved(std::regex_replace(path, std::regex(R"([.])"), R"(\.)") + R"(\.damaged-\d{8}-\d{6})");
        EXPECT_NE(line.find("store file " + path + " "), std::string::npos) << line;
        EXPECT_TRUE(std::regex_search(line, found, moved)) << line;
        return found.empty() ? std::string() : found.str();
    }
};

TEST_F(StoreRecovery, AFileThatIsNotADatabaseIsMovedAsideUntouched) {
    std::string garbage(5000, '\0');
    // A fixed pattern that starts 11, 48, 85 and wraps at 256, so the file does not begin with
    // SQLite's header text and the moved copy can be compared byte for byte.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 37 + 11);
    writeBytes(path, garbage);

    const std::string movedTo = openExpectingMoveAside();
    ASSERT_FALSE(movedTo.empty());
    EXPECT_EQ(readBytes(movedTo), garbage);
    EXPECT_NE(warnings.lines[0].find("not a database"), std::string::npos) << warnings.lines[0];
}

// A readable SQLite database that Store must still refuse, and the words its warning must give as
// the reason.
struct WrongDatabase {
    const char* name;
    const char* sql;
    const char* reason;  // part of the warning
};
// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const WrongDatabase& p, std::ostream* os) { *os << p.name; }

class StoreRecoveryOfDatabases : public StoreRecovery, public ::testing::WithParamInterface<WrongDatabase> {};

TEST_P(StoreRecoveryOfDatabases, IsMovedAsideWithItsRows) {
    runSql(path, GetParam().sql);
    const std::string movedTo = openExpectingMoveAside();
    ASSERT_FALSE(movedTo.empty());
    EXPECT_NE(warnings.lines[0].find(GetParam().reason), std::string::npos) << warnings.lines[0];

    // The old rows are still there to be rescued.
    sqlite3* db = nullptr;
    // Opened for reading only, so a missing file fails here instead of being created empty.
    ASSERT_EQ(sqlite3_open_v2(movedTo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Counts the entries of the schema, not rows of prefs, since one case has no such table. Each
    // case creates a table, so an emptied file would show as 0.
    EXPECT_GT(sqlite3_column_int(count, 0), 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
}

// The first two cases set user_version to 1, so that the shape of the table is what gets them
// refused. The songs database leaves it at 0, and the last one has a prefs table but version 9.
// The lambda turns each name into a test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRecoveryOfDatabases,
    ::testing::Values(WrongDatabase{"WrongTableShape",
                                    "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('a', 1);"
                                    "PRAGMA user_version=1;",
                                    "wrong shape"},
                      WrongDatabase{"KeyNotThePrimaryKey",
                                    "CREATE TABLE prefs(key TEXT, type INTEGER, value); PRAGMA user_version=1;",
                                    "wrong shape"},
                      WrongDatabase{"SomeoneElsesDatabase", "CREATE TABLE songs(title TEXT);", "not a Maca store"},
                      WrongDatabase{"NewerSchema",
                                    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                                    " WITHOUT ROWID; PRAGMA user_version=9;",
                                    "schema version 9"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound header with a broken table page: SQLite opens it, the integrity check does not pass.
TEST_F(StoreRecovery, AFileFailingTheIntegrityCheckIsMovedAside) {
    {
        Store store(path);
        // 400 values of 40 bytes come to 16000 bytes before keys, enough to pass the three pages
        // asserted below. The destructor commits them.
        for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = readBytes(path);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Overwrites the second 4096-byte page from byte 4104 to 8191. The first page, with the file
    // header and the schema, stays whole, and so do the first eight bytes of the second.
    for (std::size_t i = 4096 + 8; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    writeBytes(path, bytes);

    const std::string movedTo = openExpectingMoveAside();
    EXPECT_EQ(readBytes(movedTo), bytes);
}

// SQLite pairs a database with a -wal file of the same name, so a log left in place would sit
// beside the new store. It moves under the same new name, with -wal kept at the end.
TEST_F(StoreRecovery, AStrayLogWithoutItsDatabaseIsMovedAsideToo) {
    writeBytes(path + "-wal", "left over");
    const std::string movedTo = openExpectingMoveAside();
    EXPECT_EQ(readBytes(movedTo + "-wal"), "left over");
}

TEST_F(StoreRecovery, NumbersTheirTypeCannotHoldReadAsMissingWithAWarning) {
    {
        Store store(path);
        store.setInt("EnergijaKuhinja", 61);
    }
    // 1099511627776 is 2 to the 40th and -2147483649 is one below INT_MIN, so neither fits an int.
    // 1e300 is far above FLT_MAX, about 3.4e38, and 9e999 is too large even for a double, so
    // SQLite stores infinity.
    runSql(path,
           "INSERT INTO prefs VALUES ('big', 1, 1099511627776), ('low', 1, -2147483649),"
           " ('huge', 2, 1e300), ('inf', 2, 9e999)");
    Store store(path, warnings.sink());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.getInt("EnergijaKuhinja"), 61);
    for (const char* key : {"big", "low", "huge", "inf"}) EXPECT_FALSE(store.hasKey(key)) << key;
    // One warning names all four keys, and it must not speak of damage: the file stays in use and
    // its good row still reads 61.
    ASSERT_EQ(warnings.lines.size(), 1u);
    for (const char* key : {"\"big\"", "\"low\"", "\"huge\"", "\"inf\""})
        EXPECT_NE(warnings.lines[0].find(key), std::string::npos) << warnings.lines[0];
    EXPECT_EQ(warnings.lines[0].find("damaged"), std::string::npos) << warnings.lines[0];
}

TEST_F(StoreRecovery, AnEmptyFileBecomesTheStoreWithoutAWord) {
    writeBytes(path, "");
    {
        Store store(path, warnings.sink());
        EXPECT_TRUE(store.persistent());
        store.setInt("x", 1);
    }
    EXPECT_EQ(Store(path).getInt("x"), 1);
    EXPECT_TRUE(warnings.lines.empty());
    // Only maca.db is left in the folder: no moved-aside copy, and no log or shared memory file
    // once the last connection has closed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A regular file where the folder should be: no permission trick, so it holds even for root.
TEST_F(StoreRecovery, AnUnwritableLocationFallsBackToMemory) {
    writeBytes(dir.file("folder"), "a file");
    const std::string unusable = dir.file("folder/maca.db");
    Store store(unusable, warnings.sink());
    EXPECT_FALSE(store.persistent());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find(dir.file("folder")), std::string::npos) << warnings.lines[0];
    EXPECT_NE(warnings.lines[0].find("memory"), std::string::npos) << warnings.lines[0];

    store.setInt("Hrana", 50);
    store.commit();
    // With no file to read back, reload must keep the value, and neither it nor commit may add a
    // second warning.
    store.reload();
    EXPECT_EQ(store.getInt("Hrana"), 50);
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(readBytes(dir.file("folder")), "a file");
}

TEST(DamagedName, StampsLocalTimeAndCountsUpWhenTaken) {
    // The stamp is in local time, so the zone is fixed to make the expected name the same on every
    // machine.
    setenv("TZ", "UTC", 1);
    tzset();
    TempDir dir;
    const std::string path = dir.file("maca.db");
    const std::time_t when = 1797933600;  // 2026-12-22 10:00:00 UTC: (20809 days * 86400) + 36000
    const std::string first = path + ".damaged-20261222-100000";
    EXPECT_EQ(engine::damagedName(path, when), first);
    writeBytes(first, "1");
    EXPECT_EQ(engine::damagedName(path, when), first + "-1");
    // Only a log exists under the -1 name, yet that name counts as taken, so the next free one is
    // -2.
    writeBytes(first + "-1-wal", "a log alone takes the name too");
    EXPECT_EQ(engine::damagedName(path, when), first + "-2");
    unsetenv("TZ");
    tzset();
}

TEST(DamagedName, MovingAsideTwiceKeepsBothFiles) {
    TempDir dir;
    const std::string path = dir.file("maca.db");
    writeBytes(path, "first");
    const auto one = engine::moveAside(path, 0);
    writeBytes(path, "second");
    // The same time as before gives the same stamp, so the second file must get another name or it
    // would replace the first.
    const auto two = engine::moveAside(path, 0);
    ASSERT_TRUE(one.ok() && two.ok());
    EXPECT_NE(*one.movedTo, *two.movedTo);
    EXPECT_EQ(readBytes(*one.movedTo), "first");
    EXPECT_EQ(readBytes(*two.movedTo), "second");
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
