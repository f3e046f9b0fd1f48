#pragma once
// A small HTTPS server on 127.0.0.1 for the lookup's tests: a certificate of its own made on
// the spot (for 127.0.0.1, or for another name to test a mismatch), one canned reply, an
// optional delay before it, or no answer at all.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace tls_test {

struct ServerOptions {
    std::string body = "{}";
    int status = 200;
    double delaySeconds = 0;             // before the reply is written
    bool neverAnswer = false;            // accepts the connection and says nothing
    std::string certName = "127.0.0.1";  // an IP address or a DNS name
};

class TlsServer {
public:
    explicit TlsServer(ServerOptions o);
    ~TlsServer();
    int port() const { return port_; }
    std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }
    // The server's certificate (self-signed), as a file the client may trust.
    const std::string& caFile() const { return caFile_; }
    int requests() const { return requests_; }
    std::string lastPath() const {
        std::lock_guard<std::mutex> l(mutex_);
        return lastPath_;
    }

private:
    void serve();
    ServerOptions o_;
    int listenFd_ = -1;
    int port_ = 0;
    std::string caFile_;
    void* ctx_ = nullptr;  // SSL_CTX
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex mutex_;
    std::string lastPath_;
    std::thread thread_;
};

}  // namespace tls_test
