/*
 * Turns SVG files into premultiplied bitmaps on worker threads, with a disk cache in front of the
 * rasteriser. Requests become entries in a map plus keys in a queue; a worker pops a key, makes
 * the bitmap with the mutex released, stores the result in the entry and signals. Callers collect
 * results with take or takeDone, which remove the entry, so asking again starts over. One mutex
 * guards the entries, the queue, the busy count and the statistics. A key in the queue has an
 * entry that is neither done nor being made, and the code that changes either keeps them in step.
 */
#include "desktop/raster/art_pipeline.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "desktop/raster/svg_raster.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// What the disk cache may hold: every room and sprite of the game at two window sizes fits.
constexpr std::uintmax_t kCacheBytes = 256ull << 20;
// Opens the layout readCache and writeCache share: these 8 bytes, width and height at 4 bytes
// each, 1 opaque byte, then the pixels, so 2x2 art takes 17 + 16 = 33 bytes. When the layout
// changes, change these bytes too, so that files already on disk count as misses.
constexpr char kMagic[8] = {'M', 'A', 'C', 'A', 'A', 'R', 'T', '1'};

// FNV-1a: a name for a cache file that is the same in every run and every build.
uint64_t fnv(const std::string& s, uint64_t h = 1469598103934665603ull) {
    // Unsigned, so a UTF-8 byte above 127 mixes in as 128 to 255 and is not sign-extended over the
    // upper bits.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool readCache(const std::string& file, const ArtKey& key, ArtBitmap& out) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return false;
    char magic[8];
    int32_t w = 0, h = 0;
    uint8_t opaque = 0;
    f.read(magic, 8);
    f.read(reinterpret_cast<char*>(&w), 4);
    f.read(reinterpret_cast<char*>(&h), 4);
    f.read(reinterpret_cast<char*>(&opaque), 1);
    // The size is compared before the resize below, so the allocation follows the size asked for,
    // not whatever the file says.
    if (!f || std::memcmp(magic, kMagic, 8) != 0 || w != key.width || h != key.height) return false;
    out.width = w;
    out.height = h;
    out.opaque = opaque != 0;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    f.read(reinterpret_cast<char*>(out.rgba.data()), static_cast<std::streamsize>(out.rgba.size()));
    // A short file is a miss as well, but by now `out` is partly filled: its content counts only
    // when this returns true.
    if (!f || f.gcount() != static_cast<std::streamsize>(out.rgba.size())) return false;
    // Touched, so that trimming the cache keeps what is still shown.
    utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
    return true;
}

void writeCache(const std::string& file, const ArtBitmap& b) {
    // Written aside and renamed, so another copy of the game never reads half a file.
    const std::string tmp = file + ".tmp" + std::to_string(::getpid()) + "-" +
        std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return;
        const int32_t w = b.width, h = b.height;
        const uint8_t opaque = b.opaque ? 1 : 0;
        f.write(kMagic, 8);
        f.write(reinterpret_cast<const char*>(&w), 4);
        f.write(reinterpret_cast<const char*>(&h), 4);
        f.write(reinterpret_cast<const char*>(&opaque), 1);
        f.write(reinterpret_cast<const char*>(b.rgba.data()), static_cast<std::streamsize>(b.rgba.size()));
        if (!f) {
            f.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return;
        }
    }
    // The stream closed with the block above, so its buffer is written out before the file gets
    // its final name. Failing here only costs the cached copy; the caller still has its bitmap.
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace

// Finds the box around all pixels with non-zero alpha, right and bottom edges exclusive. A row 4
// wide with ink at x = 1 and 2 gives inkX0 = 1 and inkX1 = 3. Needs width, height, opaque and rgba
// set first; opaque art skips the scan and gets the full box.
void ArtBitmap::findInk() {
    inkX0 = width;
    inkY0 = height;
    inkX1 = inkY1 = 0;
    if (opaque) {
        inkX0 = inkY0 = 0;
        inkX1 = width;
        inkY1 = height;
        return;
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3]) {
                first = x;
                break;
            }
        if (first < 0) continue;
        // Stops at `first` at the latest, so `last` is set whenever the row has ink.
        for (int x = width - 1; x >= first; --x)
            if (row[x * 4 + 3]) {
                last = x;
                break;
            }
        inkX0 = std::min(inkX0, first);
        inkX1 = std::max(inkX1, last + 1);
        inkY0 = std::min(inkY0, y);
        inkY1 = y + 1;
    }
    // Without ink the box is still inside out from its starting values; it becomes all zeros.
    if (inkX1 <= inkX0 || inkY1 <= inkY0) inkX0 = inkY0 = inkX1 = inkY1 = 0;
}

ArtPipeline::ArtPipeline(std::string assetRoot, std::string cacheDir, int workers)
    : root_(std::move(assetRoot)), cacheDir_(std::move(cacheDir)) {
    if (!cacheDir_.empty()) {
        std::error_code ec;
        fs::create_directories(cacheDir_, ec);
        if (ec) cacheDir_.clear();  // no cache rather than no art
    }
    // Started last, once cacheDir_ is settled, because the workers read it without the lock. At
    // least one runs even when `workers` is zero or negative, else queued art would never be made.
    for (int i = 0; i < std::max(1, workers); ++i)
        workers_.emplace_back([this, i] {
            if (i == 0 && !cacheDir_.empty()) trimCache(cacheDir_, kCacheBytes);
            work();
        });
}

ArtPipeline::~ArtPipeline() {
    {
        // Set under the lock, so a worker between testing the condition and falling asleep cannot
        // miss the wake-up. Queued art is abandoned, but a bitmap in the making is finished before
        // the join returns.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

void ArtPipeline::prefetchFirst(const std::vector<ArtKey>& keys) {
    std::size_t added = 0;
    {
        std::lock_guard lock(mutex_);
        // Walked backwards because each key goes to the front: asking for A, B with C queued
        // pushes B, then A, and leaves A, B, C. A key already waiting is moved up, not queued
        // twice.
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
            auto it = entries_.find(*k);
            if (it != entries_.end()) {
                if (it->second.done || it->second.making) continue;
                if (auto q = std::find(queue_.begin(), queue_.end(), *k); q != queue_.end()) queue_.erase(q);
            } else {
                entries_.emplace(*k, Entry{});
            }
            queue_.push_front(*k);
            ++added;
        }
    }
    if (added) wake_.notify_all();
}

// A relative path in either variable is ignored. With neither usable the result is empty, which
// the constructor takes as no disk cache.
std::string ArtPipeline::defaultCacheDir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/maca/art";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/maca/art";
    return {};
}

int ArtPipeline::defaultWorkers() {
    const unsigned n = std::thread::hardware_concurrency();
    // Leaves one core free, within 1 to 3 workers: 8 cores give 3, 2 give 1, and an unknown count,
    // reported as 0, gives 1.
    return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 3u));
}

void ArtPipeline::trimCache(const std::string& dir, std::uintmax_t maxBytes) {
    std::error_code ec;
    struct File {
        fs::path path;
        fs::file_time_type time;
        std::uintmax_t size;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".art") continue;
        File f{it->path(), it->last_write_time(ec), it->file_size(ec)};
        total += f.size;
        files.push_back(std::move(f));
    }
    if (total <= maxBytes) return;
    // Oldest first, by the time readCache renews on each hit. With a limit of 100 and files of 50,
    // 40 and 30 from old to new, the total of 120 drops to 70 after the first removal and the rest
    // stay.
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& f : files) {
        if (total <= maxBytes) break;
        if (fs::remove(f.path, ec)) total -= f.size;
    }
}

std::string ArtPipeline::cacheFile(const ArtKey& key, const std::string& fullPath) const {
    // Keyed by the file, its size and time as well as the size asked: changed art is drawn anew.
    struct stat st {};
    // An empty name makes the caller skip the cache for both reading and writing.
    if (::stat(fullPath.c_str(), &st) != 0) return {};
    const std::string id = key.path + '\n' + std::to_string(key.width) + 'x' + std::to_string(key.height) + '\n' +
        std::to_string(st.st_size) + '\n' + std::to_string(st.st_mtim.tv_sec) + '.' +
        std::to_string(st.st_mtim.tv_nsec);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.art", static_cast<unsigned long long>(fnv(id)));
    return cacheDir_ + "/" + name;
}

// Called without the mutex held, by workers and by a waiting take, each with its own rasteriser;
// it locks only to count. The ink box is not in the cache file, so it is found again after a read.
std::shared_ptr<ArtBitmap> ArtPipeline::make(const ArtKey& key, std::string& error, SvgRasterizer& svg) {
    auto bitmap = std::make_shared<ArtBitmap>();
    std::string file;
    if (!cacheDir_.empty() && staysInsideRoot(key.path)) {
        file = cacheFile(key, (fs::path(root_) / key.path).string());
        if (!file.empty() && readCache(file, key, *bitmap)) {
            bitmap->findInk();
            std::lock_guard lock(mutex_);
            ++stats_.fromDisk;
            return bitmap;
        }
    }
    if (!svg.renderPremultiplied(key.path, key.width, key.height, bitmap->rgba, bitmap->opaque)) {
        error = svg.lastError();
        std::lock_guard lock(mutex_);
        ++stats_.failed;
        return nullptr;
    }
    bitmap->width = key.width;
    bitmap->height = key.height;
    bitmap->findInk();
    if (!file.empty()) writeCache(file, *bitmap);
    std::lock_guard lock(mutex_);
    ++stats_.rasterised;
    return bitmap;
}

void ArtPipeline::work() {
    // Each worker parses the files it draws itself: librsvg's handles are not shared between threads.
    SvgRasterizer svg(root_);
    std::unique_lock lock(mutex_);
    for (;;) {
        if (queue_.empty()) {
            // Nothing left to draw: the parsed files go, they are the workers' biggest keep.
            lock.unlock();
            svg.clear();
            lock.lock();
        }
        // Keys queued while the lock was released above are not lost, since the condition is
        // tested before sleeping.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        ArtKey key = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        // Marked in the same locked stretch as the pop, so take sees a key either still queued or
        // being made, never in between.
        if (auto it = entries_.find(key); it != entries_.end()) it->second.making = true;
        lock.unlock();
        std::string error;
        std::shared_ptr<ArtBitmap> bitmap = make(key, error, svg);
        lock.lock();
        --busy_;
        if (auto it = entries_.find(key); it != entries_.end()) {
            it->second.done = true;
            it->second.making = false;
            it->second.bitmap = std::move(bitmap);
            it->second.error = std::move(error);
        }
        // Wakes everyone, as waiters want different things: take its own key, waitIdle an empty
        // queue.
        done_.notify_all();
    }
}

void ArtPipeline::prefetch(const std::vector<ArtKey>& keys) {
    std::size_t added = 0;
    {
        std::lock_guard lock(mutex_);
        for (const ArtKey& k : keys) {
            if (entries_.count(k)) continue;
            entries_.emplace(k, Entry{});
            queue_.push_back(k);
            ++added;
        }
    }
    if (added) wake_.notify_all();
}

// Hands over the bitmap and forgets the entry. Without `wait`, art not ready is queued if new and
// null comes back with `error` untouched; for finished art `error` is written, and null then means
// it failed.
std::shared_ptr<ArtBitmap> ArtPipeline::take(const ArtKey& key, bool wait, std::string* error) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(key, Entry{}).first;
        if (!wait) {
            queue_.push_back(key);
            wake_.notify_one();
        }
    } else if (!it->second.done && !it->second.making && wait) {
        // Out of the queue, so that no worker makes it a second time.
        if (auto q = std::find(queue_.begin(), queue_.end(), key); q != queue_.end()) queue_.erase(q);
    }
    if (wait && !it->second.done && !it->second.making) {
        // Needed this frame and no worker has it: made here at once, rather than waited for
        // behind whatever the workers are busy with.
        it->second.making = true;
        ++busy_;
        lock.unlock();
        // Used with the mutex released, so waiting takes must not run on two threads at once.
        if (!callerSvg_) callerSvg_ = std::make_unique<SvgRasterizer>(root_);
        std::string err;
        std::shared_ptr<ArtBitmap> bitmap = make(key, err, *callerSvg_);
        callerSvg_->clear();
        lock.lock();
        --busy_;
        ++stats_.byTaker;
        // Looked up anew after the unlocked stretch; the entry is still there because dropUntaken
        // keeps what is being made and takeDone skips what is not done.
        it = entries_.find(key);
        it->second.done = true;
        it->second.making = false;
        it->second.bitmap = std::move(bitmap);
        it->second.error = std::move(err);
        done_.notify_all();
    }
    if (wait) done_.wait(lock, [&] { return entries_.at(key).done; });
    it = entries_.find(key);
    if (!it->second.done) return nullptr;
    std::shared_ptr<ArtBitmap> out = std::move(it->second.bitmap);
    if (error) *error = it->second.error;
    entries_.erase(it);
    return out;
}

std::vector<std::pair<ArtKey, std::shared_ptr<ArtBitmap>>> ArtPipeline::takeDone(std::size_t maxBytes) {
    std::vector<std::pair<ArtKey, std::shared_ptr<ArtBitmap>>> out;
    std::size_t bytes = 0;
    std::lock_guard lock(mutex_);
    // The limit is tested before each bitmap, so the last may overshoot and one goes out even if
    // it alone is too big. With a limit of 1000 and bitmaps of 600 bytes, two are returned.
    for (auto it = entries_.begin(); it != entries_.end() && (out.empty() || bytes < maxBytes);) {
        // Failed art has no bitmap and stays, so that take can still report its error.
        if (!it->second.done || !it->second.bitmap) {
            ++it;
            continue;
        }
        bytes += it->second.bitmap->rgba.size();
        out.emplace_back(it->first, std::move(it->second.bitmap));
        it = entries_.erase(it);
    }
    return out;
}

void ArtPipeline::dropUntaken() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    // Entries being made stay, because their maker looks them up again to store the result.
    std::erase_if(entries_, [](const auto& kv) { return !kv.second.making; });
}

bool ArtPipeline::idle() const {
    std::lock_guard lock(mutex_);
    // Both parts are needed: the queue is already empty while the last bitmap is still being made.
    return queue_.empty() && busy_ == 0;
}

void ArtPipeline::waitIdle() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

ArtPipeline::Stats ArtPipeline::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

}  // namespace desktop
