#pragma once
// The SQLite file under the store: one table of typed values, WAL journal, one transaction per
// batch of changes. It knows nothing about batching or recovery; Store and openStoreFile do.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/store/store_value.h"
#include "engine/store/wal_checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsFile {
public:
    // Bumped whenever the table changes shape; kept in PRAGMA user_version.
    static constexpr int kSchemaVersion = 1;

    enum class Status {
        Ok,
        Damaged,      // not ours or not sound: move it aside
        Unavailable,  // sound as far as we know but not usable now (locked, disk full, no folder)
    };
    struct Opened {
        std::unique_ptr<PrefsFile> file;  // set when status is Ok
        Status status = Status::Ok;
        std::string reason;
    };

    // An existing file: checked (it is a database, passes the integrity check, holds our table
    // in our shape and version) before anything is written to it. An empty database gets the
    // table.
    static Opened openExisting(const std::string& path);
    // A new file (or ":memory:").
    static Opened create(const std::string& path);

    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    const std::string& path() const { return path_; }
    bool inMemory() const { return path_ == ":memory:"; }

    struct ReadResult {
        std::size_t skipped = 0;              // rows whose value does not match their type
        std::vector<std::string> outOfRange;  // keys of numbers their type cannot hold (left out)
        std::optional<std::string> error;     // reading stopped early
    };
    // Every well-formed row into `out`.
    ReadResult readAll(std::unordered_map<std::string, StoreValue>& out) const;
    // Reads a file that cannot be opened for writing now (full disk, read-only, locked) without
    // writing anything next to it. `out` is filled only when the whole table was read.
    static ReadResult peek(const std::string& path, std::unordered_map<std::string, StoreValue>& out);

    struct Change {
        const std::string* key;
        const StoreValue* value;  // null: delete the key
    };
    // One transaction: all of it lands or none of it. Returns what went wrong, if anything.
    std::optional<std::string> write(bool clearFirst, const std::vector<Change>& changes);

private:
    PrefsFile(std::string path, sqlite3* db);
    std::optional<std::string> prepare();
    void startCheckpointer();
    static int afterCommit(void* self, sqlite3*, const char*, int logPages);
    std::optional<std::string> writeRows(bool clearFirst, const std::vector<Change>& changes);
    std::string lastError() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // file stores only
};

}  // namespace engine
