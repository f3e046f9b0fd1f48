#pragma once
// Folds the write-ahead log back into the store file on a thread of its own.
//
// A checkpoint flushes the disk (two fsyncs, some milliseconds); SQLite's automatic one runs
// inside whichever commit crosses the log's size limit, which would be a dropped frame every few
// minutes of play. Here the commit only signals and a second connection does the work.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class WalCheckpointer {
public:
    explicit WalCheckpointer(std::string path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Cheap; called after a commit that left the log long.
    void request();

private:
    void run();

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
