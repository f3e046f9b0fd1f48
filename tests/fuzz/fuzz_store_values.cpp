// The store's value readers and the game's time stamps on any rows a save file may hold.
//
// The input is lines of "key<TAB>type<TAB>value"; each becomes a row of the store's table with
// that type number, the value stored as an integer, a real or a text as it reads. The store is
// then opened as the game opens it, every key is read in every type and as a time stamp, and the
// minutes since each stamp are worked out as the needs work them out.
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/store/store.h"
#include "game/frame/store_keys.h"
#include "platform/local_time.h"

namespace {

std::string folder;

void bindValue(sqlite3_stmt* stmt, const std::string& value) {
    char* end = nullptr;
    errno = 0;
    const long long i = std::strtoll(value.c_str(), &end, 10);
    if (!value.empty() && *end == '\0' && errno == 0) {
        sqlite3_bind_int64(stmt, 3, i);
        return;
    }
    const double d = std::strtod(value.c_str(), &end);
    if (!value.empty() && *end == '\0') {
        sqlite3_bind_double(stmt, 3, d);
        return;
    }
    sqlite3_bind_text(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory where the system has it: a file store per input is the slow part of each run.
    char shm[] = "/dev/shm/maca-fuzz-store-XXXXXX";
    char tmp[] = "/tmp/maca-fuzz-store-XXXXXX";
    const char* made = mkdtemp(shm);
    if (!made) made = mkdtemp(tmp);
    if (!made) __builtin_trap();
    folder = made;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = folder + "/maca.db";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(e.path(), ec);
    {
        engine::Store make(path, [](const std::string&) {});
    }  // an empty store of our shape

    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) __builtin_trap();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> keys;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (std::string line; std::getline(lines, line);) {
        const auto a = line.find('\t');
        const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        const std::string key = line.substr(0, a);
        const int type = std::atoi(line.substr(a + 1, b - a - 1).c_str()) % 4;
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, type < 1 ? 1 : type);  // the table's check allows 1 to 3
        bindValue(insert, line.substr(b + 1));
        sqlite3_step(insert);
        sqlite3_reset(insert);
        keys.push_back(key);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);

    engine::Store store(path, [](const std::string&) {});
    const int64_t now = platform::fromLocal({2026, 12, 22, 10, 0, 0});
    for (const std::string& key : keys) {
        const float f = store.getFloat(key);
        if (!std::isfinite(f)) __builtin_trap();  // the store never hands out a number it cannot hold
        (void)store.getInt(key);
        (void)store.getString(key);
        if (const auto stamp = game::procitajVreme(store, key)) {
            const double minutes = platform::minutesBetween(*stamp, now);
            if (!std::isfinite(minutes)) __builtin_trap();
            (void)platform::toLocal(*stamp);
            (void)platform::serialText(*stamp);
        }
    }
    return 0;
}
