/*
 * Answers reads from a map in memory and records changes as a set of keys plus a clear-all flag.
 * commitNow turns that record into one batch for the file and drops it only after the write
 * succeeded. While the real file cannot be used, file_ is a memory database and waiting_ is set,
 * so a commit first goes through reattach, which swaps the real file in. The commit interval and
 * the retry deadline are both measured on the time last passed to tick.
 */
#include "engine/store/store.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <utility>

#include "engine/store/prefs_file.h"
#include "engine/store/store_opener.h"

namespace engine {

namespace {

constexpr double kCommitInterval = 1.0;  // seconds of real time

// Null when the key is missing and also when it holds another type, so both end in the caller's
// default. The pointer leads into the map and must not outlive the entry.
template <typename T>
const T* lookup(const std::unordered_map<std::string, StoreValue>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Store::Store(std::string path, std::function<void(const std::string&)> warn)
    : requestedPath_(std::move(path)), warn_(std::move(warn)) {
    // Has to be set before open(), which may already have something to report.
    if (!warn_) warn_ = [](const std::string& message) { std::cerr << "maca: " << message << '\n'; };
    open();
}

Store::~Store() {
    // A moved-from store has no file_ and nothing to save. Passing true skips the retry deadline,
    // as no later commit will come.
    if (file_) commitNow(true);
}

Store::Store(Store&&) noexcept = default;
// This store's own pending changes go to its own file before the fields are overwritten. The
// fields are moved by hand, so a new one has to be added here too.
Store& Store::operator=(Store&& other) noexcept {
    if (this != &other) {
        if (file_) commitNow(true);
        requestedPath_ = std::move(other.requestedPath_);
        warn_ = std::move(other.warn_);
        file_ = std::move(other.file_);
        values_ = std::move(other.values_);
        dirty_ = std::move(other.dirty_);
        clearAll_ = other.clearAll_;
        commitFailing_ = other.commitFailing_;
        waiting_ = other.waiting_;
        nextRetry_ = other.nextRetry_;
        ticked_ = other.ticked_;
        lastTick_ = other.lastTick_;
        lastCommit_ = other.lastCommit_;
    }
    return *this;
}

void Store::open() {
    OpenedStoreFile opened = openStoreFile(requestedPath_, warn_, std::time(nullptr));
    file_ = std::move(opened.file);
    // A map in waitingFor, even an empty one, means the file is to be tried again. file_ is then
    // an empty memory database, so the values come from the map and not from load().
    waiting_ = opened.waitingFor.has_value();
    nextRetry_ = -1.0;
    if (waiting_) values_ = std::move(*opened.waitingFor);
    else load();
}

// Changes made while the file could not be used stay pending, so that they all go to the file
// once it can be used, on top of what it held.
bool Store::reattach(bool lastChance) {
    // The deadline is set before the attempt, so a failed one has to wait as well: after a try at
    // 10 s, commits return here until 10 + kStoreRetrySeconds.
    if (!lastChance && nextRetry_ >= 0.0 && lastTick_ < nextRetry_) return false;
    nextRetry_ = lastTick_ + kStoreRetrySeconds;
    auto file = retryStoreFile(requestedPath_);
    if (!file) return false;
    // values_ is not read again from the file; commitNow carries on and writes the pending keys to
    // it.
    file_ = std::move(file);
    waiting_ = false;
    warn_("store file " + requestedPath_ + " can be used again; saving there from now on");
    return true;
}

void Store::load() {
    values_.clear();
    const auto read = file_->readAll(values_);
    if (read.error)
        warn_("store file " + file_->path() + " could not be read to the end (" + *read.error +
              "); keeping what was read");
    if (!read.outOfRange.empty()) {
        std::string keys;
        for (const std::string& key : read.outOfRange) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        warn_("store file " + file_->path() + ": ignored " + keys +
              ", numbers too large for their type or not finite; they read as missing");
    }
    if (read.skipped > 0)
        warn_("store file " + file_->path() + ": ignored " + std::to_string(read.skipped) +
              " entries whose value does not match their type");
}

int Store::getInt(const std::string& key, int def) const {
    const int* value = lookup<int>(values_, key);
    return value ? *value : def;
}

float Store::getFloat(const std::string& key, float def) const {
    const float* value = lookup<float>(values_, key);
    return value ? *value : def;
}

std::string Store::getString(const std::string& key, std::string def) const {
    const std::string* value = lookup<std::string>(values_, key);
    return value ? *value : def;
}

// Ignores the type, so this can be true for a key whose getInt still gives the default.
bool Store::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void Store::setInt(const std::string& key, int value) { set(key, value); }
void Store::setFloat(const std::string& key, float value) { set(key, value); }
void Store::setString(const std::string& key, std::string value) { set(key, std::move(value)); }

// Games write the same value every frame; an unchanged value costs no commit.
void Store::set(const std::string& key, StoreValue value) {
    // try_emplace leaves the argument untouched when the key exists, so it can still be compared
    // and moved below. Going from int 1 to float 1.0 counts as a change because the types differ.
    auto [it, inserted] = values_.try_emplace(key, std::move(value));
    if (!inserted) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_.insert(key);
}

void Store::deleteKey(const std::string& key) {
    // Deleting an absent key costs no commit. A key in dirty_ with no entry in values_ is what
    // commitNow takes for a deletion.
    if (values_.erase(key) > 0) dirty_.insert(key);
}

void Store::deleteAll() {
    values_.clear();
    // Earlier changes are covered by the clear. Keys set from now on enter dirty_ again and are
    // written along with it.
    dirty_.clear();
    clearAll_ = true;
}

void Store::commit() { commitNow(false); }

void Store::commitNow(bool lastChance) {
    // Set before anything can fail, so tick waits a full interval after a failed commit instead of
    // trying again every frame.
    lastCommit_ = lastTick_;
    if (!hasPendingChanges()) return;
    if (waiting_ && !reattach(lastChance)) return;
    std::vector<PrefsFile::Change> changes;
    changes.reserve(dirty_.size());
    // The changes hold pointers into dirty_ and values_, so neither may be modified until write
    // returns.
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        changes.push_back({&key, it == values_.end() ? nullptr : &it->second});
    }
    if (auto error = file_->write(clearAll_, changes)) {
        if (!commitFailing_)
            warn_("cannot write store file " + file_->path() + " (" + *error +
                  "); keeping the values in memory and trying again at the next commit");
        commitFailing_ = true;
        return;
    }
    commitFailing_ = false;
    dirty_.clear();
    clearAll_ = false;
}

void Store::tick(double realSeconds) {
    // A retry deadline taken from another clock means nothing on this one. With a change pending
    // and a first tick at 500.0, the difference is 0, and the commit comes with the first tick at
    // 501.0 or later.
    if (!ticked_ || realSeconds < lastTick_) {
        lastCommit_ = realSeconds;
        nextRetry_ = -1.0;
    }
    ticked_ = true;
    lastTick_ = realSeconds;
    if (hasPendingChanges() && realSeconds - lastCommit_ >= kCommitInterval) commit();
}

void Store::reload() {
    commit();
    // A commit that failed leaves its changes pending; they are laid over what the file holds so
    // that a reload never loses a value the game still has.
    auto pendingValues = std::move(values_);
    // Copied, because dirty_ and clearAll_ must stay set for the next commit to write these
    // changes; open() touches neither.
    auto pendingKeys = dirty_;
    const bool pendingClear = clearAll_;
    if (file_->inMemory()) {  // also while waiting for the file: nothing newer is there
        values_ = std::move(pendingValues);
        return;
    }
    file_.reset();
    open();
    // Clear first, then the single keys: after a deleteAll and a set of one key, only that key is
    // left.
    if (pendingClear) values_.clear();
    for (const std::string& key : pendingKeys) {
        auto it = pendingValues.find(key);
        if (it == pendingValues.end()) values_.erase(key);
        else values_[key] = it->second;
    }
}

std::string Store::path() const { return file_ ? file_->path() : requestedPath_; }

bool Store::persistent() const { return file_ && !file_->inMemory(); }

std::vector<std::string> Store::keys() const {
    std::vector<std::string> result;
    result.reserve(values_.size());
    for (const auto& entry : values_) result.push_back(entry.first);
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace engine
