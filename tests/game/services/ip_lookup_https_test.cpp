// The IP lookup against a real HTTPS server on 127.0.0.1 with a certificate made for the test:
// the reply decides the shield, and every kind of failure (a slow server, a server that never
// answers, a reply that is not the expected JSON, a certificate for another name) turns it on,
// without ever holding a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <string>

#include "game/services/android_tool.h"
#include "harness/test_game.h"
#include "platform/publisher_sdk.h"
#include "platform/web_get.h"
#include "tls_server.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string odgovor(const std::string& province, const std::string& city) {
    return R"({"code":0,"data":{"country":"中国","province":")" + province + R"(","city":")" + city +
        R"(","ip":"10.0.0.1","server_time":"2026-12-26 10:00:00"}})";
}

struct Ishod {
    bool shield;
    double seconds;       // until the lookup ended
    double longestFrame;  // the slowest frame meanwhile, in seconds
};

// Starts the game with the lookup pointed at `server`, the shield set to `before`, asks again
// (as a store answer does) and plays frames until the lookup is over.
Ishod pretrazi(tls_test::TlsServer& server, bool before) {
    harness::TestGame g;
    platform::CurlWebGet web(server.caFile());
    platform::FakePublisherSdk sdk;
    game::IpLookupConfig cfg{server.address()};
    g.engine().provide<platform::WebGet>(&web);
    g.engine().provide<platform::PublisherSdk>(&sdk);
    g.engine().provide<game::IpLookupConfig>(&cfg);
    g.launchFirst();
    game::AndroidTool& t = game::AndroidTool::single(g.engine());
    while (t.lookupRunning()) g.frames(1);  // the lookup made as it was created
    t.ShieldAddress = before;
    const auto start = Clock::now();
    t.SetPlatform("NONE");
    double longest = 0;
    while (t.lookupRunning() && Clock::now() - start < std::chrono::seconds(10)) {
        const auto f = Clock::now();
        g.frames(1);
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - f).count());
    }
    return {t.ShieldAddress, std::chrono::duration<double>(Clock::now() - start).count(), longest};
}

TEST(IpLookupHttps, TheCityDecidesTheShieldAndTheProvinceOfGuangdongLeavesIt) {
    struct Case {
        std::string province, city;
        bool before, after;
    };
    for (const Case& c : {Case{"北京市", "北京市", false, true}, Case{"四川省", "成都市", true, false},
                          Case{"广东省", "广州市", false, false}, Case{"广东省", "成都市", true, true}}) {
        SCOPED_TRACE(c.city);
        tls_test::TlsServer server({odgovor(c.province, c.city)});
        const Ishod r = pretrazi(server, c.before);
        EXPECT_EQ(r.shield, c.after);
        EXPECT_EQ(server.lastPath(), "/getIp");
    }
}

TEST(IpLookupHttps, FailuresTurnTheShieldOnAndNeverHoldAFrame) {
    struct Case {
        const char* what;
        tls_test::ServerOptions o;
        double atLeast, atMost;
    };
    tls_test::ServerOptions sporo{odgovor("四川省", "成都市")};
    sporo.delaySeconds = 3;
    tls_test::ServerOptions nikad;
    nikad.neverAnswer = true;
    tls_test::ServerOptions tudje{odgovor("四川省", "成都市")};
    tudje.certName = "lookup.example.org";
    tls_test::ServerOptions greska{odgovor("四川省", "成都市")};
    greska.status = 500;
    const Case cases[] = {
        {"a reply after 3 s", sporo, 1.8, 2.9},
        {"no answer at all", nikad, 1.8, 2.9},
        {"not JSON", {"<html>moved</html>"}, 0, 1.5},
        {"JSON of another shape", {R"({"code":0,"data":"none"})"}, 0, 1.5},
        {"a certificate for another name", tudje, 0, 1.5},
        {"a server error", greska, 0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tls_test::TlsServer server(c.o);
        const Ishod r = pretrazi(server, false);
        EXPECT_TRUE(r.shield);
        EXPECT_GE(r.seconds, c.atLeast);
        EXPECT_LE(r.seconds, c.atMost);
        EXPECT_LT(r.longestFrame, 0.1);
    }
}

TEST(IpLookupHttps, TheWebGetVerifiesThePeerAndBoundsTheWait) {
    tls_test::TlsServer ok({R"({"x":1})"});
    platform::CurlWebGet trusted(ok.caFile());
    auto r = trusted.get(ok.address() + "/getIp", 2000);
    while (!r->done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"x":1})");
    // Without the test's certificate among those trusted, the same server is refused.
    platform::CurlWebGet system;
    auto s = system.get(ok.address() + "/getIp", 2000);
    while (!s->done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(s->ok);
    EXPECT_TRUE(s->body.empty());
    // Plain http is not asked at all.
    auto h = trusted.get("http://127.0.0.1:" + std::to_string(ok.port()) + "/getIp", 2000);
    while (!h->done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(h->ok);
}

TEST(IpLookupHttps, ClosingTheGameDoesNotWaitForALookupThatHangs) {
    tls_test::ServerOptions nikad;
    nikad.neverAnswer = true;
    tls_test::TlsServer server(nikad);
    const auto start = Clock::now();
    {
        platform::CurlWebGet web(server.caFile());
        auto r = web.get(server.address() + "/getIp", 2000);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.5);
}

}  // namespace
