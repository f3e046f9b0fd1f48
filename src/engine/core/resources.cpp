/*
 * Finds assets below a root folder, reads texts and turns sound files into shared clips. A sound
 * is looked for in the clips_ map of one Resources object, then in a process-wide map of futures
 * checked against the file's size and time, and is rendered by loadSound() if neither has it.
 * prefetchClips() fills both maps and blocks while several threads render; renderInBackground()
 * queues jobs and returns. clip() ties these together: it takes a finished sound, makes a queued
 * one itself or waits for one in progress. The process-wide map and the job queue have mutexes;
 * the maps inside a Resources object have none.
 */
#include "engine/core/resources.h"

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <atomic>
#include <functional>
#include <sstream>
#include <thread>

namespace engine {}  // namespace engine
#include "engine/synth/load_sound.h"
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
namespace engine {

namespace {
// Sounds not needed yet are made by a few threads of low priority, one sound at a time each: on
// a machine with one or two cores the frame keeps its core, and a sound asked for before its
// turn is made at once by whoever asks (see take()).
class BackgroundSounds {
public:
    using Clip = std::shared_ptr<AudioClip>;
    // A worker and take() can reach the same job at once. The flag lets just the first of them run
    // the task, since a packaged_task may be run only once; the other returns without waiting.
    struct Job {
        std::packaged_task<Clip()> task;
        std::atomic_flag taken = ATOMIC_FLAG_INIT;
        void run() {
            if (!taken.test_and_set()) task();
        }
    };
    static BackgroundSounds& instance() {
        static BackgroundSounds pool;
        return pool;
    }
    std::shared_future<Clip> add(const std::string& file, std::function<Clip()> make) {
        auto job = std::make_shared<Job>();
        job->task = std::packaged_task<Clip()>(std::move(make));
        auto future = job->task.get_future().share();
        {
            std::lock_guard lock(mutex_);
            // Workers start with the first job, so a process that queues no sound has no extra
            // threads.
            if (threads_.empty()) {
                // hardware_concurrency() may give 0, which counts as one core here. One or two
                // cores give one worker; four cores give 3, cut down to 2.
                const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
                const unsigned n = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 2u);
                for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
            }
            queue_.push_back(job);
            // Only a weak reference: the queue, or whoever runs the job, keeps it alive, so a
            // finished job leaves nothing here to run.
            byFile_[file] = job;
        }
        wake_.notify_one();
        return future;
    }
    // Makes the file's sound on this thread if no worker has started it yet.
    void take(const std::string& file) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex_);
            auto it = byFile_.find(file);
            if (it == byFile_.end()) return;
            // Null when the job has already ended. The job itself runs after the lock is released,
            // because rendering is long and the workers need the mutex to fetch their next job.
            job = it->second.lock();
            byFile_.erase(it);
        }
        if (job) job->run();
    }
    // Jobs still queued are dropped, but a sound being rendered is finished first, as join() waits
    // for its worker.
    ~BackgroundSounds() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

private:
    void work() {
        // Lower this thread alone (Linux gives each thread its own nice value).
        setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
        // The mutex is held except while a job runs. A job that take() has already run is still in
        // the queue; its flag makes run() return at once.
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            std::shared_ptr<Job> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job->run();
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::map<std::string, std::weak_ptr<Job>> byFile_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};
}  // namespace

// Rendered sounds are kept for the whole process, keyed by file and its size and time, so a
// scene loaded again (a return from a mini-game, or one test after another) does not make its
// sounds again. Sounds being made in the background are here too, as futures.
namespace {
// Size and time are those the file had when the entry was stored. If either differs later, the
// entry no longer counts.
struct ClipEntry {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    std::shared_future<std::shared_ptr<AudioClip>> clip;
};
std::mutex gClipsMutex;
std::map<std::string, ClipEntry>& processClips() {
    static std::map<std::string, ClipEntry> m;
    return m;
}
// Reports a missing or unreadable file by false rather than by an exception, so the callers simply
// treat the sound as not cached.
bool stamp(const std::string& file, std::uintmax_t& size, std::filesystem::file_time_type& time) {
    std::error_code ec;
    size = std::filesystem::file_size(file, ec);
    if (ec) return false;
    time = std::filesystem::last_write_time(file, ec);
    return !ec;
}
// The entry for a file, when it is still current.
std::optional<std::shared_future<std::shared_ptr<AudioClip>>> processClip(const std::string& file) {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    if (!stamp(file, size, time)) return std::nullopt;
    std::lock_guard<std::mutex> lock(gClipsMutex);
    auto it = processClips().find(file);
    if (it == processClips().end() || it->second.size != size || it->second.time != time) return std::nullopt;
    return it->second.clip;
}
void rememberClip(const std::string& file, std::shared_future<std::shared_ptr<AudioClip>> clip) {
    ClipEntry e;
    if (!stamp(file, e.size, e.time)) return;
    e.clip = std::move(clip);
    std::lock_guard<std::mutex> lock(gClipsMutex);
    processClips()[file] = std::move(e);
}
// Wraps a clip that is already made, so finished sounds and sounds still being made can share one
// map.
std::shared_future<std::shared_ptr<AudioClip>> readyFuture(std::shared_ptr<AudioClip> c) {
    std::promise<std::shared_ptr<AudioClip>> p;
    p.set_value(std::move(c));
    return p.get_future().share();
}
// Waiting for zero seconds only asks for the state and does not block.
bool isReady(const std::shared_future<std::shared_ptr<AudioClip>>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

// Works on the text alone, before the root is put in front. Only a whole ".." part is refused:
// "a/../b" fails, "a..b" passes.
bool Resources::safeRelative(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// The order of exts is the order of preference: the first one that gives a regular file wins. The
// error_code form makes a failed lookup count as "not this one" instead of throwing.
std::optional<std::string> Resources::locate(const std::string& path, std::initializer_list<const char*> exts) const {
    if (!safeRelative(path)) return std::nullopt;
    for (const char* ext : exts) {
        std::filesystem::path full = std::filesystem::path(root_) / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return std::nullopt;
}

// A text from putText() wins before the path is even checked, so it needs no file. Other texts are
// cached by full file name, and a file changed on disk is not read again until setRoot() clears
// the cache.
std::optional<std::string> Resources::readText(const std::string& path, std::initializer_list<const char*> exts) {
    if (auto g = given_.find(path); g != given_.end()) return g->second;
    auto full = locate(path, exts);
    if (!full) return std::nullopt;
    auto it = cache_.find(*full);
    if (it != cache_.end()) return it->second;
    std::ifstream in(*full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return cache_[*full] = ss.str();
}

std::shared_ptr<const AudioClip> Resources::clip(const std::string& path, std::string* error) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    auto full = locate(path);
    if (!full) {
        if (error) *error = path + ": sound not found under " + root_;
        return nullptr;
    }
    // The future holds null when the background render failed. Control then falls through to the
    // load below, which tries again and can give the caller the reason.
    if (auto made = processClip(*full)) {
        if (!isReady(*made)) BackgroundSounds::instance().take(*full);  // not started: made here
        if (auto c = made->get()) {                                     // waits for a sound still being made
            clips_[path] = c;
            return c;
        }
    }
    try {
        auto c = std::make_shared<AudioClip>(loadSound(*full));
        if (c->name.empty()) c->name = path;
        clips_[path] = c;
        rememberClip(*full, readyFuture(c));
        return c;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace engine

namespace engine {

void Resources::prefetchClips(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::string>> todo;  // resource path, file
    for (const auto& p : paths) {
        if (clips_.count(p)) continue;
        bool queued = false;
        for (auto& t : todo) queued = queued || t.first == p;
        if (queued) continue;
        auto full = locate(p);
        if (!full) continue;
        // Asking isReady() first keeps get() from waiting here.
        if (auto made = processClip(*full); made && isReady(*made) && made->get()) {
            clips_[p] = made->get();
            continue;
        }
        todo.emplace_back(p, *full);
    }
    // A single sound gains nothing from extra threads, so it is left for clip() to load on first
    // use.
    if (todo.size() < 2) return;
    // The calling thread is one of the workers: with 16 cores this gives 8, so 7 threads are
    // started.
    const unsigned workers = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 8));
    std::vector<std::shared_ptr<AudioClip>> done(todo.size());
    // The counter hands out each index once, and a thread writes only the slots it drew, so done
    // needs no lock. clips_ is not touched until all threads have been joined.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            try {
                done[i] = std::make_shared<AudioClip>(loadSound(todo[i].second));
            } catch (const std::exception&) {
                // clip() loads it again and reports the error where it is used
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned k = 1; k < workers; ++k) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (std::size_t i = 0; i < todo.size(); ++i)
        if (done[i]) {
            if (done[i]->name.empty()) done[i]->name = todo[i].first;
            clips_[todo[i].first] = done[i];
            rememberClip(todo[i].second, readyFuture(done[i]));
        }
}

// Null covers a bad path, a sound not started or not finished, and one whose render failed; clip()
// is the call that tells these apart.
std::shared_ptr<const AudioClip> Resources::readyClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto full = locate(path);
    if (!full) return nullptr;
    auto made = processClip(*full);
    if (!made || !isReady(*made) || !made->get()) return nullptr;
    clips_[path] = made->get();
    return clips_[path];
}

void Resources::renderInBackground(const std::vector<std::string>& paths) {
    for (const auto& p : paths) {
        if (clips_.count(p)) continue;
        auto full = locate(p);
        // An entry for the unchanged file stops a second job, whether that sound is queued,
        // running, done or failed.
        if (!full || processClip(*full)) continue;
        const std::string file = *full, name = p;
        // The lambda owns copies of both strings because it may run after this call has returned.
        auto job = BackgroundSounds::instance().add(file, [file, name]() -> std::shared_ptr<AudioClip> {
            try {
                auto c = std::make_shared<AudioClip>(loadSound(file));
                if (c->name.empty()) c->name = name;
                return c;
            } catch (const std::exception&) {
                return nullptr;  // clip() makes it again in the foreground and reports why
            }
        });
        rememberClip(file, job);
    }
}

}  // namespace engine
