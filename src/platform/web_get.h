#pragma once
// A secure web GET with a timeout, answered off the main thread. The caller keeps the reply
// and looks at it once a frame; nothing ever waits for the network on the main thread.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct WebReply {
    std::atomic<bool> done{false};
    // Set before `done`; read only once `done` is true.
    bool ok = false;  // a reply came, with a status in 200..299
    long status = 0;  // the HTTP status, 0 when none came
    std::string body;
    std::string error;  // why it failed, for the log
};

class WebGet {
public:
    virtual ~WebGet() = default;
    virtual std::shared_ptr<const WebReply> get(const std::string& url, int timeoutMs) = 0;
};

// Tests: replies are handed over by the test; `requests` lists every address asked for.
class FakeWebGet : public WebGet {
public:
    std::shared_ptr<const WebReply> get(const std::string& url, int timeoutMs) override;
    // Answers the latest request; earlier ones still open are dropped unanswered.
    void answer(long status, std::string body);
    void fail(std::string error);
    std::vector<std::string> requests;
    std::vector<int> timeouts;

private:
    std::vector<std::shared_ptr<WebReply>> open_;
};

// libcurl: https only, the peer's certificate and host name verified, the whole request bounded
// by its timeout. Each request has a thread of its own; destroying this object cancels and
// joins them at once.
class CurlWebGet : public WebGet {
public:
    // `caFile`: certificates to trust instead of the system's (tests); empty for the system's.
    explicit CurlWebGet(std::string caFile = {});
    ~CurlWebGet() override;
    std::shared_ptr<const WebReply> get(const std::string& url, int timeoutMs) override;

private:
    std::string caFile_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    struct Running {
        std::thread thread;
        std::shared_ptr<const WebReply> reply;
    };
    std::vector<Running> running_;
};

}  // namespace platform
