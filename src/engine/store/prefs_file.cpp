#include "engine/store/prefs_file.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),"
    " value"
    ") WITHOUT ROWID";

// SQLite's own default for when the log is long enough to fold back into the file (4 MB).
constexpr int kCheckpointPages = 1000;
constexpr int kRunawayLogPages = 8 * kCheckpointPages;

// A frame must never stall long on a lock held by a second copy of the game; after this the
// commit fails, the values stay in memory and the next commit tries again.
constexpr int kBusyTimeoutMs = 100;

// Only these two say something about the bytes in the file. Everything else (a full disk, an I/O
// error, a read-only file or folder, a lock held by another copy, no memory) is about the
// machine now, and the file may be perfectly sound, so it must stay where it is.
bool saysDamaged(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    int rc = SQLITE_OK;
    Statement(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

// The connection's message is more precise, but only while it still belongs to this code.
// For the disk's own failures the system's word says what happened ("No space left on device").
std::string describe(sqlite3* db, int rc) {
    std::string text = db && sqlite3_errcode(db) == rc ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    if (db && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL))
        if (const int e = sqlite3_system_errno(db)) text += std::string(": ") + std::strerror(e);
    return text;
}

std::optional<std::string> integrityProblem(sqlite3* db, int& rc);

PrefsFile::Opened failure(sqlite3* db, int rc, const std::string& context) {
    PrefsFile::Opened result;
    result.reason = context.empty() ? describe(db, rc) : context + ": " + describe(db, rc);
    result.status = PrefsFile::Status::Unavailable;
    if (!saysDamaged(rc)) return result;
    // SQLite's word alone is not enough to move a save away: the integrity check has to agree,
    // by finding a fault or by failing on the file's bytes itself (not on the disk).
    int checkRc = SQLITE_OK;
    const auto problem = integrityProblem(db, checkRc);
    if (problem && (checkRc == SQLITE_OK || saysDamaged(checkRc))) result.status = PrefsFile::Status::Damaged;
    return result;
}

PrefsFile::Opened damaged(std::string reason) {
    PrefsFile::Opened result;
    result.status = PrefsFile::Status::Damaged;
    result.reason = std::move(reason);
    return result;
}

// WAL keeps every commit atomic and crash-safe. synchronous=NORMAL is enough with WAL: a crash
// of the game loses nothing committed and a power cut can at worst drop the last commits, never
// leave the file half-written; FULL would put an fsync on every commit.
int configure(sqlite3* db, bool memory) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (memory) return SQLITE_OK;
    Statement wal(db, "PRAGMA journal_mode=WAL");
    if (wal.rc != SQLITE_OK) return wal.rc;
    int rc = sqlite3_step(wal.stmt);
    if (rc != SQLITE_ROW) return rc;
    // Once folded in, a log that grew long is cut back rather than kept at its largest size.
    return sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=4194304", nullptr, nullptr, nullptr);
}

int createSchema(sqlite3* db) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
        "; PRAGMA user_version=" + std::to_string(PrefsFile::kSchemaVersion) + "; COMMIT;";
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// What a column of our table looks like, as PRAGMA table_info reports it.
struct Column {
    const char* name;
    bool primaryKey;
};
constexpr Column kColumns[] = {{"key", true}, {"type", false}, {"value", false}};

enum class Shape { Ours, Missing, Wrong };

Shape tableShape(sqlite3* db, int& rc) {
    Statement info(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if ((rc = info.rc) != SQLITE_OK) return Shape::Wrong;
    std::size_t n = 0;
    bool matches = true;
    while ((rc = sqlite3_step(info.stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 0));
        const bool pk = sqlite3_column_int(info.stmt, 1) != 0;
        if (n >= std::size(kColumns) || !name || std::string(name) != kColumns[n].name || pk != kColumns[n].primaryKey)
            matches = false;
        ++n;
    }
    if (rc != SQLITE_DONE) return Shape::Wrong;
    rc = SQLITE_OK;
    if (n == 0) return Shape::Missing;
    return matches && n == std::size(kColumns) ? Shape::Ours : Shape::Wrong;
}

// Integrity check of the whole file; returns its first complaint, or nothing when sound.
std::optional<std::string> integrityProblem(sqlite3* db, int& rc) {
    Statement check(db, "PRAGMA integrity_check(1)");
    if ((rc = check.rc) != SQLITE_OK) return describe(db, rc);
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return describe(db, rc);
    rc = SQLITE_OK;
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    std::string text = first ? first : "";
    if (text == "ok") return std::nullopt;
    for (char& c : text)
        if (c == '\n') c = ' ';  // one warning, one line
    return text.empty() ? std::string("no answer") : text;
}

int queryInt(sqlite3* db, const char* sql, int& value) {
    Statement q(db, sql);
    if (q.rc != SQLITE_OK) return q.rc;
    int rc = sqlite3_step(q.stmt);
    if (rc != SQLITE_ROW) return rc;
    value = sqlite3_column_int(q.stmt, 0);
    return SQLITE_OK;
}

}  // namespace

PrefsFile::PrefsFile(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsFile::~PrefsFile() {
    checkpointer_.reset();  // before the close, which folds in whatever the log still holds
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
}

PrefsFile::Opened PrefsFile::openExisting(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<PrefsFile> file(new PrefsFile(path, db));  // closes db on every way out
    if (rc != SQLITE_OK) return failure(db, rc, "cannot be opened");
    // SQLite quietly opens a file it may not write for reading only; the game could then save
    // nothing, and would only find out at the first commit.
    if (sqlite3_db_readonly(db, "main") == 1) {
        Opened readOnly;
        readOnly.status = Status::Unavailable;
        readOnly.reason = "it is read-only";
        return readOnly;
    }
    if ((rc = configure(db, false)) != SQLITE_OK) return failure(db, rc, "");
    if (auto problem = integrityProblem(db, rc)) {
        if (rc != SQLITE_OK) return failure(db, rc, "");
        return damaged("integrity check failed: " + *problem);
    }
    int version = 0;
    if ((rc = queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) return failure(db, rc, "");
    const Shape shape = tableShape(db, rc);
    if (rc != SQLITE_OK) return failure(db, rc, "");

    if (shape == Shape::Missing) {
        int tables = 0;
        if ((rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK) return failure(db, rc, "");
        if (version != 0 || tables != 0) return damaged("it is a database but not a Maca store");
        // An empty database, e.g. a zero-length file: it becomes ours.
        if ((rc = createSchema(db)) != SQLITE_OK) return failure(db, rc, "cannot create the table");
        version = kSchemaVersion;
    } else if (shape == Shape::Wrong) {
        return damaged("its prefs table has the wrong shape");
    }
    if (version != kSchemaVersion)
        return damaged("it has schema version " + std::to_string(version) + ", this game reads " +
                       std::to_string(kSchemaVersion));
    if (auto error = file->prepare()) return damaged(*error);
    file->startCheckpointer();
    return {std::move(file), Status::Ok, {}};
}

PrefsFile::Opened PrefsFile::create(const std::string& path) {
    sqlite3* db = nullptr;
    const bool memory = path == ":memory:";
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    std::unique_ptr<PrefsFile> file(new PrefsFile(path, db));
    Opened failed;
    failed.status = Status::Unavailable;
    if (rc == SQLITE_OK) rc = configure(db, memory);
    if (rc == SQLITE_OK) rc = createSchema(db);
    if (rc != SQLITE_OK) {
        failed.reason = describe(db, rc);
        return failed;
    }
    if (auto error = file->prepare()) {
        failed.reason = *error;
        return failed;
    }
    if (!memory) file->startCheckpointer();
    return {std::move(file), Status::Ok, {}};
}

std::optional<std::string> PrefsFile::prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"},
        {&remove_, "DELETE FROM prefs WHERE key = ?1"},
        {&select_, "SELECT key, type, value FROM prefs"},
    };
    for (auto [stmt, sql] : statements)
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) return lastError();
    return std::nullopt;
}

// Replaces SQLite's automatic checkpoint, which would run inside the commit.
void PrefsFile::startCheckpointer() {
    checkpointer_ = std::make_unique<WalCheckpointer>(path_);
    sqlite3_wal_hook(db_, &PrefsFile::afterCommit, this);
}

// The thread's checkpoint never catches up with commits that come faster than it flushes, and
// the log then never starts over; far past the limit, the commit folds it in itself.
int PrefsFile::afterCommit(void* self, sqlite3* db, const char*, int logPages) {
    if (logPages >= kRunawayLogPages)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    else if (logPages >= kCheckpointPages) static_cast<PrefsFile*>(self)->checkpointer_->request();
    return SQLITE_OK;
}

std::string PrefsFile::lastError() const { return describe(db_, sqlite3_errcode(db_)); }

namespace {

// Every well-formed row of `select` (key, type, value) into `out`.
PrefsFile::ReadResult readRows(sqlite3* db, sqlite3_stmt* select, std::unordered_map<std::string, StoreValue>& out) {
    PrefsFile::ReadResult result;
    std::size_t& skipped = result.skipped;
    sqlite3_reset(select);
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!keyText) {
            ++skipped;
            continue;
        }
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const int valueType = sqlite3_column_type(select, 2);
        switch (static_cast<StoreType>(sqlite3_column_int(select, 1))) {
            case StoreType::Int: {
                if (valueType != SQLITE_INTEGER) break;
                // A 64-bit value cut down to an int would be some other number entirely.
                const sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    result.outOfRange.push_back(std::move(key));
                    continue;
                }
                out[std::move(key)] = static_cast<int>(v);
                continue;
            }
            case StoreType::Float: {
                if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) break;
                const double v = sqlite3_column_double(select, 2);
                if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
                    result.outOfRange.push_back(std::move(key));
                    continue;
                }
                out[std::move(key)] = static_cast<float>(v);
                continue;
            }
            case StoreType::String: {
                if (valueType != SQLITE_TEXT) break;
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                out[std::move(key)] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
                continue;
            }
        }
        ++skipped;
    }
    if (rc != SQLITE_DONE) result.error = describe(db, rc);
    sqlite3_reset(select);
    return result;
}

// A file name as a "file:" URI: '%', '?' and '#' would otherwise be read as URI syntax.
std::string fileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

}  // namespace

PrefsFile::ReadResult PrefsFile::readAll(std::unordered_map<std::string, StoreValue>& out) const {
    return readRows(db_, select_, out);
}

PrefsFile::ReadResult PrefsFile::peek(const std::string& path, std::unordered_map<std::string, StoreValue>& out) {
    // A plain read-only connection still needs the shared-memory file of the log, which a full
    // disk cannot grow; "immutable" reads the file alone, missing at worst what a crash left in
    // the log since the last checkpoint.
    ReadResult last;
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = fileUri(path, query);
        const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
        std::unordered_map<std::string, StoreValue> values;
        if (rc != SQLITE_OK) {
            last = {};
            last.error = describe(db, rc);
        } else {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            Statement select(db, "SELECT key, type, value FROM prefs");
            if (select.rc == SQLITE_OK) {
                last = readRows(db, select.stmt, values);
            } else {
                last = {};
                last.error = describe(db, select.rc);
            }
        }  // the statement is finalized before the close
        sqlite3_close(db);
        if (!last.error) {
            out = std::move(values);
            return last;
        }
    }
    return last;
}

std::optional<std::string> PrefsFile::write(bool clearFirst, const std::vector<Change>& changes) {
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return lastError();
    auto error = writeRows(clearFirst, changes);
    if (!error && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) error = lastError();
    if (error && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

std::optional<std::string> PrefsFile::writeRows(bool clearFirst, const std::vector<Change>& changes) {
    if (clearFirst && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return lastError();
    for (const Change& change : changes) {
        const std::string& key = *change.key;
        sqlite3_stmt* stmt = change.value ? upsert_ : remove_;
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change.value) {
            const StoreValue& value = *change.value;
            sqlite3_bind_int(stmt, 2, static_cast<int>(storeTypeOf(value)));
            if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(stmt, 3, *i);
            else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(stmt, 3, *f);
            else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(stmt);
        std::optional<std::string> error;
        if (rc != SQLITE_DONE) error = describe(db_, rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (error) return error;
    }
    return std::nullopt;
}

}  // namespace engine
