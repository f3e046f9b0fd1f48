/*
 * Runs each HTTPS GET on a thread of its own and passes the result back through a shared WebReply.
 * Its atomic done flag is the handover: the worker fills the other fields first, and the caller
 * reads them after seeing it set. The transfers of one CurlWebGet share one cancel flag, which
 * curl polls through the progress callback. The fake fills the same kind of reply when a test
 * tells it to, so callers poll both alike.
 */
#include "platform/web_get.h"

#include <curl/curl.h>

#include <csignal>
#include <mutex>

namespace platform {

std::shared_ptr<const WebReply> FakeWebGet::get(const std::string& url, int timeoutMs) {
    requests.push_back(url);
    timeouts.push_back(timeoutMs);
    auto r = std::make_shared<WebReply>();
    open_.push_back(r);
    return r;
}

void FakeWebGet::answer(long status, std::string body) {
    if (open_.empty()) return;
    auto r = open_.back();
    open_.clear();
    r->status = status;
    r->ok = status >= 200 && status < 300;
    r->body = std::move(body);
    if (!r->ok) r->error = "status " + std::to_string(status);
    r->done = true;
}

void FakeWebGet::fail(std::string error) {
    if (open_.empty()) return;
    auto r = open_.back();
    open_.clear();
    // ok and status keep their defaults, false and 0, so this reads as a request that got no HTTP
    // answer, unlike answer(404, ...).
    r->error = std::move(error);
    r->done = true;
}

namespace {

std::once_flag gCurlOnce;

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    constexpr size_t kMaxBody = 64 * 1024;  // the reply is a small object; more is not it
    // Taking fewer bytes than offered makes curl abort the transfer. With 60000 bytes held and
    // 6000 more offered, 66000 exceeds 65536, so the request fails and fetch clears the body.
    if (body->size() + size * count > kMaxBody) return 0;
    body->append(data, size * count);
    return size * count;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

void fetch(const std::string& url, int timeoutMs, const std::string& caFile, std::atomic<bool>* cancel,
           const std::shared_ptr<WebReply>& out) {
    CURL* c = curl_easy_init();
    if (!c) {
        out->error = "curl cannot start";
        out->done = true;
        return;
    }
    char err[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A redirect is reported, not followed: a 302 ends with ok false and the error "status 302".
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &out->body);
    // curl calls the progress function only while NOPROGRESS is 0; otherwise the cancel flag would
    // go unread.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, cancel);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out->status);
        out->ok = out->status >= 200 && out->status < 300;
        if (!out->ok) out->error = "status " + std::to_string(out->status);
    } else {
        out->error = err[0] ? err : curl_easy_strerror(rc);
        // Drops what arrived before the failure, so a broken transfer does not leave part of a
        // body behind.
        out->body.clear();
    }
    curl_easy_cleanup(c);
    out->done = true;
}

}  // namespace

CurlWebGet::CurlWebGet(std::string caFile)
    : caFile_(std::move(caFile)), cancel_(std::make_shared<std::atomic<bool>>(false)) {
    std::call_once(gCurlOnce, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // A peer that hangs up mid-write must cost a failed request, not the process: with
        // signals off in curl (it runs on threads of its own), the game ignores SIGPIPE itself.
        std::signal(SIGPIPE, SIG_IGN);
    });
}

CurlWebGet::~CurlWebGet() {
    *cancel_ = true;
    // The flag is raised before the joins; otherwise each join could last until that transfer's
    // own timeout.
    for (auto& r : running_) r.thread.join();
}

std::shared_ptr<const WebReply> CurlWebGet::get(const std::string& url, int timeoutMs) {
    auto r = std::make_shared<WebReply>();
    // Finished threads are joined as new requests come, so they never pile up.
    std::erase_if(running_, [](Running& x) {
        if (!x.reply->done) return false;
        x.thread.join();
        return true;
    });
    // The thread holds copies of its inputs and a share of the reply and the flag, so the caller
    // may drop the reply before the transfer ends.
    running_.push_back({std::thread([url, timeoutMs, ca = caFile_, cancel = cancel_, r] {
                            fetch(url, timeoutMs, ca, cancel.get(), r);
                        }),
                        r});
    return r;
}

}  // namespace platform
