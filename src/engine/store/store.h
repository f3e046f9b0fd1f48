#pragma once
// The persisted store: the game's typed key/value preferences.
//
// Values live in memory, so reads cost a hash lookup; writes only mark the key dirty. commit()
// writes every pending change (deletions too) to SQLite in one transaction, and tick() does so
// once at least a second of real time has passed since the last commit. The engine ticks it
// every frame and commits on pause, quit and scene load; the destructor commits what is left.
//
// Reading a key that holds another type gives the default, as reading a missing key does.
//
// Opening never fails: a damaged file is moved aside (see store_opener.h) and a fresh one
// started. A sound file that cannot be used now (full disk, I/O error, read-only, locked) is left
// where it is: the store plays on in memory from what the file holds and, at most every
// kStoreRetrySeconds and once more when it is destroyed, a commit tries the file again and writes
// everything changed since the start there. Each such event, and the first failed commit of a run
// of failures, is reported through `warn` (stderr when none is given). A failed commit keeps every
// value in memory and the next commit tries again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/store/store_path.h"
#include "engine/store/store_value.h"

namespace engine {

class PrefsFile;

class Store {
public:
    // `path` may be ":memory:" (tests). The folder is created when missing.
    explicit Store(std::string path, std::function<void(const std::string&)> warn = {});
    ~Store();
    Store(Store&&) noexcept;
    Store& operator=(Store&&) noexcept;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, std::string def = "") const;
    bool hasKey(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);
    void deleteKey(const std::string& key);
    void deleteAll();

    void commit();
    // `realSeconds` is the real (unscaled) time since start, not a frame delta. It may start
    // anywhere; a value smaller than the last one (a new clock) restarts the one-second wait.
    void tick(double realSeconds);
    // Commits what is pending, then reads the file again as a restarted game would. A store that
    // fell back to memory keeps its values.
    void reload();

    // The file in use: the requested path, or ":memory:" after a fallback.
    std::string path() const;
    bool persistent() const;
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    // Every key, sorted, for debugging.
    std::vector<std::string> keys() const;

private:
    void set(const std::string& key, StoreValue value);
    void open();
    void load();
    void commitNow(bool lastChance);
    bool reattach(bool lastChance);

    std::string requestedPath_;
    std::function<void(const std::string&)> warn_;
    std::unique_ptr<PrefsFile> file_;
    std::unordered_map<std::string, StoreValue> values_;
    std::unordered_set<std::string> dirty_;  // keys set or deleted since the last commit
    bool clearAll_ = false;                  // deleteAll since the last commit
    bool commitFailing_ = false;
    bool waiting_ = false;     // file_ is memory standing in for a file to be tried again
    double nextRetry_ = -1.0;  // real seconds; below zero: at the next commit
    bool ticked_ = false;
    double lastTick_ = 0.0;
    double lastCommit_ = 0.0;
};

}  // namespace engine
