// The store conventions: presence keys, "da"/"ne" answers and time stamps in the serial form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/store/store.h"
#include "game/frame/store_keys.h"
#include "platform/local_time.h"

namespace {

class StoreKeys : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        oldTz_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        setenv("TZ", "Europe/Belgrade", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    engine::Store s{":memory:"};
    std::string oldTz_;
    bool hadTz_ = false;
};

TEST_F(StoreKeys, PresenceAndYesNo) {
    EXPECT_FALSE(game::imaKljuc(s, "tutorijal"));
    game::upisiKljuc(s, "tutorijal", "sadsadasdsad");
    EXPECT_TRUE(game::imaKljuc(s, "tutorijal"));
    EXPECT_EQ(game::procitajDaNe(s, "OstavljenDaSpava"), game::DaNe::Nista);
    game::upisiDaNe(s, "OstavljenDaSpava", true);
    EXPECT_EQ(s.getString("OstavljenDaSpava"), "da");
    EXPECT_EQ(game::procitajDaNe(s, "OstavljenDaSpava"), game::DaNe::Da);
    s.setString("OstavljenDaSpava", "Da");  // neither: only the exact words count
    EXPECT_EQ(game::procitajDaNe(s, "OstavljenDaSpava"), game::DaNe::Nista);
}

struct Stamp {
    platform::LocalDateTime local;
    const char* text;  // worked out by hand: UTC ticks since 0001-01-01, bit 63 set, as signed decimal
};
void PrintTo(const Stamp& p, std::ostream* os) { *os << p.text; }

class TimeStamps : public StoreKeys, public ::testing::WithParamInterface<Stamp> {};

// 2026-07-01 09:30 in Belgrade is summer time (UTC+2): 07:30 UTC.
//   days 0001-01-01 .. 2026-07-01 = 739,797; seconds = 739,797 * 86,400 + 7.5 * 3,600 = 63,918,487,800
//   ticks = 639,184,878,000,000,000; with bit 63 set as a signed number: ticks - 2^63
//   = -8,584,187,158,854,775,808.
// 2026-01-15 12:00 is winter time (UTC+1): 11:00 UTC; days = 739,630;
//   ticks = 639,040,716,000,000,000 -> -8,584,331,320,854,775,808.
INSTANTIATE_TEST_SUITE_P(Belgrade, TimeStamps,
                         ::testing::Values(Stamp{{2026, 7, 1, 9, 30, 0}, "-8584187158854775808"},
                                           Stamp{{2026, 1, 15, 12, 0, 0}, "-8584331320854775808"}));

TEST_P(TimeStamps, AreTheSerialFormOfTheLocalTimeAndReadBack) {
    const int64_t instant = platform::fromLocal(GetParam().local);
    game::upisiVreme(s, "StaroVremeKuhinja", instant);
    EXPECT_EQ(s.getString("StaroVremeKuhinja"), GetParam().text);
    EXPECT_EQ(game::procitajVreme(s, "StaroVremeKuhinja"), instant);
}

TEST_F(StoreKeys, ADamagedTimeStampReadsAsNone) {
    EXPECT_EQ(game::procitajVreme(s, "StaroVremeKupatilo"), std::nullopt);
    s.setString("StaroVremeKupatilo", "yesterday");
    EXPECT_EQ(game::procitajVreme(s, "StaroVremeKupatilo"), std::nullopt);
}

}  // namespace
