/*
 * Runs an HTTPS server on a loopback port that the system picks, for a client in the same process
 * to talk to. The constructor makes the key and certificate, writes the certificate out as a PEM
 * file, binds the socket, and starts the thread last, when everything serve() reads is in place.
 * serve() then takes one connection after another until the destructor sets stop_. The test's
 * thread reads the request count and the last path while serve() changes them, so the first is
 * atomic and the second is kept under mutex_.
 */
#include "tls_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace tls_test {

namespace {

EVP_PKEY* makeKey() {
    EVP_PKEY* k = EVP_EC_gen("P-256");
    if (!k) throw std::runtime_error("cannot make a key");
    return k;
}

X509* makeCert(EVP_PKEY* key, const std::string& name) {
    X509* x = X509_new();
    X509_set_version(x, 2);
    // Masking the clock to 31 bits keeps the serial number from going negative where long has 32
    // bits.
    ASN1_INTEGER_set(X509_get_serialNumber(x),
                     static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600 * 24);
    X509_set_pubkey(x, key);
    X509_NAME* n = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // Issuer and subject are the same name and the key signs itself, so with CA:TRUE below a
    // client can load this one certificate as its root.
    X509_set_issuer_name(x, n);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    const bool ip = name.find_first_not_of("0123456789.") == std::string::npos;
    const std::string san = (ip ? "IP:" : "DNS:") + name;
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, san.c_str()}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(x, e, -1);
        X509_EXTENSION_free(e);
    }
    // The signature covers the fields and extensions set above, so it has to come last.
    X509_sign(x, key, EVP_sha256());
    return x;
}

}  // namespace

TlsServer::TlsServer(ServerOptions o) : o_(std::move(o)) {
    EVP_PKEY* key = makeKey();
    X509* cert = makeCert(key, o_.certName);
    // The process id keeps parallel test runs apart, the counter several servers within one run.
    static std::atomic<int> counter{0};
    caFile_ = (std::filesystem::temp_directory_path() /
               ("maca-test-ca-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".pem"))
                  .string();
    FILE* f = std::fopen(caFile_.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);

    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
    // The context holds its own references to both, so these can go.
    X509_free(cert);
    EVP_PKEY_free(key);
    ctx_ = ctx;

    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listenFd_, 8) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t len = sizeof a;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

TlsServer::~TlsServer() {
    // The thread uses the socket and the context, so it must have ended before either is released.
    stop_ = true;
    thread_.join();
    close(listenFd_);
    SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
    std::error_code ec;
    std::filesystem::remove(caFile_, ec);
}

void TlsServer::serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 50 ms limit brings the loop back to stop_; a bare accept() would keep the
        // destructor's join waiting for a client.
        if (poll(&p, 1, 50) <= 0) continue;
        const int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Counted before the handshake, so a client that then rejects the certificate still adds
        // one.
        ++requests_;
        if (o_.neverAnswer) {
            while (!stop_) usleep(20000);  // holds the line open and says nothing
            close(fd);
            break;
        }
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            char buf[4096];
            std::string req;
            while (req.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl, buf, sizeof buf);
                if (n <= 0) break;
                req.append(buf, static_cast<std::size_t>(n));
            }
            const auto sp = req.find(' ');
            std::lock_guard<std::mutex> l(mutex_);
            // For "GET /a?b HTTP/1.1" the spaces are at 3 and 8, so 8 - 3 - 1 = 4 characters from
            // position 4 give "/a?b".
            if (sp != std::string::npos) lastPath_ = req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(o_.delaySeconds);
            while (!stop_ && std::chrono::steady_clock::now() < until) usleep(10000);
            const std::string reply = "HTTP/1.1 " + std::to_string(o_.status) +
                " X\r\nContent-Type: application/json\r\n"
                "Content-Length: " +
                std::to_string(o_.body.size()) + "\r\nConnection: close\r\n\r\n" + o_.body;
            SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(fd);
    }
}

}  // namespace tls_test
