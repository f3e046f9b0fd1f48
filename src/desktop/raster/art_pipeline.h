#pragma once
// Art rasterised ahead of need: worker threads turn (file, size) requests into bitmaps ready for
// a texture, through a disk cache, so that showing a room never waits for librsvg on the main
// thread. The main thread asks for what a scene will show when it loads (prefetch) and takes
// each bitmap when it first draws it (take), waiting only for what it needs that very frame.
#include <compare>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

class SvgRasterizer;

struct ArtKey {
    std::string path;  // under the asset root
    int width = 0, height = 0;
    auto operator<=>(const ArtKey&) const = default;
};

// A bitmap as textures want it: colour premultiplied by alpha, RGBA bytes, rows top to bottom.
struct ArtBitmap {
    int width = 0, height = 0;
    bool opaque = false;  // every pixel has full alpha: it may be drawn without blending
    std::vector<uint8_t> rgba;
    // The pixels with any alpha lie in columns [inkX0, inkX1) and rows [inkY0, inkY1): what is
    // outside is transparent and need not be drawn. Empty when nothing is.
    int inkX0 = 0, inkY0 = 0, inkX1 = 0, inkY1 = 0;
    void findInk();
};

class ArtPipeline {
public:
    // `cacheDir` empty: no disk cache. `workers` at least 1.
    ArtPipeline(std::string assetRoot, std::string cacheDir, int workers);
    ~ArtPipeline();
    ArtPipeline(const ArtPipeline&) = delete;
    ArtPipeline& operator=(const ArtPipeline&) = delete;

    // Queues keys that are not already done or queued, behind what is queued.
    void prefetch(const std::vector<ArtKey>& keys);
    // The same, ahead of everything queued (what the next frame shows), in the order given.
    void prefetchFirst(const std::vector<ArtKey>& keys);
    // Hands over the bitmap of a key and forgets it. `wait` true: makes it on the calling thread
    // unless a worker already has it (then waits for that); false: nullptr unless it is done
    // (and queues it). A failure gives nullptr with `error` set once done. Only one thread
    // takes with `wait`.
    std::shared_ptr<ArtBitmap> take(const ArtKey& key, bool wait, std::string* error = nullptr);
    // Hands over finished bitmaps (not failures) up to about `maxBytes` in all, at least one.
    std::vector<std::pair<ArtKey, std::shared_ptr<ArtBitmap>>> takeDone(std::size_t maxBytes);
    // Forgets what was prefetched and not taken, done or still queued (a new scene asks anew).
    void dropUntaken();
    // True when nothing is queued or being made.
    bool idle() const;
    // Blocks until idle (tests, and start-up that wants the first scene's art before drawing).
    void waitIdle() const;

    struct Stats {
        std::size_t rasterised = 0, fromDisk = 0, failed = 0;
        std::size_t byTaker = 0;  // of those, made by the thread that waited for them
    };
    Stats stats() const;

    // The folder the game caches art in: $XDG_CACHE_HOME/maca/art, or ~/.cache/maca/art.
    static std::string defaultCacheDir();
    // How many workers suit this machine: the cores but one for the game, at most three.
    static int defaultWorkers();
    // Keeps the disk cache under `maxBytes`, oldest files first (a cache read refreshes a file's
    // time, so art still in use stays).
    static void trimCache(const std::string& dir, std::uintmax_t maxBytes);

private:
    struct Job;
    void work();
    std::shared_ptr<ArtBitmap> make(const ArtKey& key, std::string& error, class SvgRasterizer& svg);
    std::string cacheFile(const ArtKey& key, const std::string& fullPath) const;

    std::string root_, cacheDir_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_, done_;
    std::deque<ArtKey> queue_;
    struct Entry {
        bool done = false;
        bool making = false;  // a worker has it
        std::shared_ptr<ArtBitmap> bitmap;
        std::string error;
    };
    std::map<ArtKey, Entry> entries_;  // queued, being made, or done and not yet taken
    std::size_t busy_ = 0;
    bool stopping_ = false;
    Stats stats_;
    std::vector<std::thread> workers_;
    std::unique_ptr<SvgRasterizer> callerSvg_;  // the taking thread's, made when first needed
};

}  // namespace desktop
