// The reminders planned when the player leaves: which need, how long, the night shift, the texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "game/localization/arabic_shaping.h"
#include "game/localization/tabela_tekstova.h"
#include "game/needs/podsetnici.h"
#include "platform/local_notifications.h"

namespace {

namespace fs = std::filesystem;
using game::Podsetnik;
using game::StanjeZaPodsetnike;

// One folder per process and test, so runs from several build folders never share one.
std::string testName() {
    std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : n)
        if (c == '/') c = '_';
    return n;
}

// Tables whose texts name their own position ("E4" is English position 4), beside a few broken ones.
class Podsetnici : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("maca-podsetnici-" + std::to_string(getpid()) + "-" + testName());
        fs::create_directories(dir_ / "Notifikacije");
        table("Engleski", "E", 10);
        table("Kratki", "K", 3);
        table("Tajlandski", "T", 10);
        write("Pokvaren", "<Notifikacije><Tekst>nije zatvoreno</Notifikacije>");
        write("Prazan",
              "<Notifikacije><a>0</a><a>1</a><a>2</a><a>3</a><a>4</a><a>5</a><a> </a><a>7</a></Notifikacije>");
        resources_.setRoot(dir_.string());
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& jezik, const std::string& xml) {
        std::ofstream(dir_ / "Notifikacije" / (jezik + ".xml")) << xml;
    }
    void table(const std::string& jezik, const std::string& prefix, int entries) {
        std::string xml = "<Notifikacije>";
        for (int i = 0; i < entries; ++i) xml += "<Tekst>" + prefix + std::to_string(i) + "</Tekst>";
        write(jezik, xml + "</Notifikacije>");
    }
    std::vector<Podsetnik> plan(const StanjeZaPodsetnike& s) {
        return game::PlanirajPodsetnike(s, random_, resources_, log_);
    }

    fs::path dir_;
    engine::Resources resources_;
    engine::Random random_{7};
    engine::Log log_;
};

StanjeZaPodsetnike stanje(float spavanje, float igra, float hrana, float cistoca, int sat, bool spava = false) {
    StanjeZaPodsetnike s;
    s.spavanje = spavanje;
    s.igra = igra;
    s.stil = 50;
    s.hrana = hrana;
    s.cistoca = cistoca;
    s.sat = sat;
    s.ostavljenDaSpava = spava;
    return s;
}

struct Case {
    const char* name;
    StanjeZaPodsetnike stanje;
    std::optional<Podsetnik> need;  // the need's reminder; nothing when none is planned
    const char* logLine;            // its log line
    int64_t fewDays;                // delay of the come-back reminder
};
void PrintTo(const Case& p, std::ostream* os) { *os << p.name; }

constexpr int64_t kDays = game::kZaNekolikoDana;

const Case kCases[] = {
    // 300 * 6 = 1800 s; 10 + 0 = 10 is daytime.
    {"AwakeSleepy", stanje(6, 50, 50, 50, 10), Podsetnik{1800, "E6"}, " Notifikacija trazi da spava za 1800 sec. ",
     kDays},
    // 3030 - 30 * 40 = 1830 s; 2 + 0 is night, so 12 hours later.
    {"AsleepAtTwo", stanje(40, 50, 50, 50, 2, true), Podsetnik{45030, "E5"},
     " Notifikacija trazi da se probudi za 45030 sec. ", kDays + 43200},
    // A sleeping cat is only woken, whatever she lacks.
    {"AsleepAndHungry", stanje(90, 50, 3, 3, 12, true), Podsetnik{330, "E5"},
     " Notifikacija trazi da se probudi za 330 sec. ", kDays},
    // 120 * 9 + 1 (9.7 counts as 9), and food comes before a bath.
    {"HungryBeforeDirty", stanje(50, 50, 9.7f, 0, 12), std::nullopt, " Notifikacija trazi da jede 1081 sec. ", kDays},
    // 300 * 5 + 1, and no space before the number in this line.
    {"Dirty", stanje(50, 50, 50, 5, 12), Podsetnik{1501, "E9"}, " Notifikacija trazi da se kupa1501 sec. ", kDays},
    // 240 * 50 + 1 = 12001 s; 9 + 3 = 12.
    {"Play", stanje(50, 50, 50, 50, 9), std::nullopt, " Notifikacija trazi da se igra 12001 sec. ", kDays},
    // 19 + 3 = 22 is past 20.
    {"PlayInTheEvening", stanje(50, 50, 50, 50, 19), std::nullopt, " Notifikacija trazi da se igra 55201 sec. ", kDays},
    // 240 * 15 + 1 = 3601 s: 7 + 1 = 8 is already daytime.
    {"PlayLandsAtEight", stanje(50, 15, 50, 50, 7), std::nullopt, " Notifikacija trazi da se igra 3601 sec. ",
     kDays + 43200},
    // 20 + 0 is still daytime; 20:00 + 3 days is too.
    {"SleepyAtEightPm", stanje(1, 50, 50, 50, 20), Podsetnik{300, "E6"}, " Notifikacija trazi da spava za 300 sec. ",
     kDays},
    // Exactly 10 on a need keeps every reminder but the few-days one quiet.
    {"FoodExactlyTen", stanje(0, 0, 10, 0, 12), std::nullopt, nullptr, kDays},
    {"CleanExactlyTen", stanje(0, 0, 50, 10, 12), std::nullopt, nullptr, kDays},
    {"SleepExactlyTen", stanje(10, 0, 50, 50, 12), std::nullopt, nullptr, kDays},
    {"PlayExactlyTen", stanje(50, 10, 50, 50, 12), std::nullopt, nullptr, kDays},
    // Leaving at 22:00: the come-back reminder waits for 10:00.
    {"FewDaysAtNight", stanje(50, 10, 50, 50, 22), std::nullopt, nullptr, kDays + 43200},
};

class PlanCases : public Podsetnici, public ::testing::WithParamInterface<Case> {};

TEST_P(PlanCases, ChoosesTheNeedAndItsDelay) {
    const Case& c = GetParam();
    const auto plans = plan(c.stanje);
    const bool planned = c.logLine != nullptr;
    ASSERT_EQ(plans.size(), planned ? 2u : 1u);
    if (planned) {
        const std::string& line = log_.lines().at(0);
        EXPECT_EQ(line, c.logLine);
        const int64_t delay = std::stoll(line.substr(line.find_first_of("0123456789")));
        EXPECT_EQ(plans[0].delaySeconds, delay);
        if (c.need) {
            EXPECT_EQ(plans[0], *c.need);
        }
    }
    EXPECT_EQ(plans.back(), (Podsetnik{c.fewDays, "E7"}));
    EXPECT_EQ(log_.lines().back(), " Notifikacija za nekoliko dana ");
    EXPECT_EQ(log_.lines().size(), planned ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Needs, PlanCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Podsetnici, HungryAt9pmWaitsForMorning) {
    const auto plans = plan(stanje(50, 50, 5, 50, 21));
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].delaySeconds, 43801);  // 120 * 5 + 1 = 601; 21 is past 20
}

// The draws pick the text as the table of reminders says: food 0 -> 4, 1 -> 8; play 0 -> 1,
// 1 -> 0, 2 -> 2.
TEST_F(Podsetnici, RandomDrawsPickTheText) {
    for (int k = 0; k < 20; ++k) {
        engine::Random next = random_;
        const int draw = next.range(0, 2);
        EXPECT_EQ(plan(stanje(50, 50, 5, 50, 12))[0].text, draw == 0 ? "E4" : "E8");
    }
    const char* play[] = {"E1", "E0", "E2"};
    for (int k = 0; k < 20; ++k) {
        engine::Random next = random_;
        const int draw = next.range(0, 3);
        EXPECT_EQ(plan(stanje(50, 50, 50, 50, 12))[0].text, play[draw]);
    }
}

TEST_F(Podsetnici, TheLanguagesOwnTableGivesTheText) {
    auto s = stanje(6, 50, 50, 50, 10);
    s.jezik = "Tajlandski";
    const auto plans = plan(s);
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].text, "T6");
    EXPECT_EQ(plans[1].text, "T7");
}

// A table that is missing, broken, too short or empty at the position: the English text, and one
// line naming the file and the position.
TEST_F(Podsetnici, NoLanguageYetMeansEnglishWithoutComplaint) {
    auto s = stanje(6, 50, 50, 50, 10);
    s.jezik = "";
    EXPECT_EQ(plan(s)[0].text, "E6");
    EXPECT_EQ(log_.lines().size(), 2u);
}

TEST_F(Podsetnici, AMissingTextComesFromEnglish) {
    struct Fault {
        const char* jezik;
        const char* why;
    };
    for (const Fault f : {Fault{"Kratki", "tabela ima samo 3 unosa"}, Fault{"Nema", "nema datoteke"},
                          Fault{"Pokvaren", "nije XML"}, Fault{"Prazan", "prazan unos"}}) {
        log_ = engine::Log();
        auto s = stanje(6, 50, 50, 50, 10);
        s.jezik = f.jezik;
        const auto plans = plan(s);
        ASSERT_EQ(plans.size(), 2u) << f.jezik;
        EXPECT_EQ(plans[0], (Podsetnik{1800, "E6"})) << f.jezik;
        const std::string where = "Notifikacije/" + std::string(f.jezik) + ".xml, mesto 6: ";
        EXPECT_NE(log_.lines().at(1).find(where + f.why), std::string::npos) << log_.lines().at(1);
        EXPECT_NE(log_.lines().at(1).find("engleski"), std::string::npos);
    }
}

TEST_F(Podsetnici, APlanWithNoTextAnywhereDoesNotStopTheOthers) {
    table("Engleski", "E", 8);  // no bath text (9) in English either
    resources_.setRoot(dir_.string());
    auto s = stanje(50, 50, 50, 5, 12);
    s.jezik = "Kratki";
    const auto plans = plan(s);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0], (Podsetnik{kDays, "E7"}));
    EXPECT_TRUE(
        log_.containsSinceMark("Notifikacije/Engleski.xml, mesto 9: tabela ima samo 8 unosa; podsetnik preskocen"));
}

TEST_F(Podsetnici, SwitchedOffPlansNothing) {
    auto s = stanje(6, 50, 50, 50, 10);
    s.ukljuceni = false;
    EXPECT_TRUE(plan(s).empty());
    EXPECT_FALSE(log_.containsSinceMark("Notifikacija"));
}

TEST(PodsetniciArabic, TheChosenTextIsShaped) {
    engine::Resources r(MACA_SOURCE_ASSETS);
    engine::Random random;
    engine::Log log;
    auto s = stanje(6, 50, 50, 50, 10);
    s.jezik = "Arapski";
    const auto plans = game::PlanirajPodsetnike(s, random, r, log);
    ASSERT_EQ(plans.size(), 2u);
    const auto table = game::TabelaTekstova::ucitaj(r, "Notifikacije/Arapski");
    ASSERT_TRUE(table);
    EXPECT_EQ(plans[0].text, game::OblikujArapski(*table->tekst(6)));
    EXPECT_EQ(plans[1].text, game::OblikujArapski(*table->tekst(7)));
    EXPECT_NE(plans[0].text, *table->tekst(6));
}

TEST(PredajPodsetnike, WithdrawsTheEarlierOnesFirst) {
    platform::FakeNotifications device;
    device.schedule(99, "Maca", "old");
    game::PredajPodsetnike(device, {{1800, "E6"}, {kDays, "E7"}});
    EXPECT_EQ(device.cancels, 1);
    using S = platform::FakeNotifications::Scheduled;
    EXPECT_EQ(device.pending, (std::vector<S>{{1800, "Maca", "E6"}, {kDays, "Maca", "E7"}}));
    game::PredajPodsetnike(device, {});  // switched off: the planned ones go too
    EXPECT_EQ(device.cancels, 2);
    EXPECT_TRUE(device.pending.empty());
}

}  // namespace
