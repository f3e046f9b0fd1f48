#pragma once
// The reminders worked out when the player leaves: one for the need that runs out first (or, for
// a sleeping cat, for when she is rested) and one asking the player back after a few days.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Log;
class Random;
class Resources;
}  // namespace engine
namespace platform {
class LocalNotifications;
}

namespace game {

struct Podsetnik {
    int64_t delaySeconds = 0;
    std::string text;

    friend bool operator==(const Podsetnik&, const Podsetnik&) = default;
};

struct StanjeZaPodsetnike {
    // The five levels as the needs component holds them (0..100).
    float spavanje = 0, igra = 0, stil = 0, hrana = 0, cistoca = 0;
    bool ostavljenDaSpava = false;   // the stored "OstavljenDaSpava" is "da"
    int sat = 12;                    // the local hour now, 0..23
    std::string jezik = "Engleski";  // the stored "jezik"
    bool ukljuceni = true;           // false when the store holds "podsetnici" = 0
};

// The "come back" reminder waits this long, then to the next daytime hour if it would fall at night.
inline constexpr int64_t kZaNekolikoDana = 3 * 24 * 3600;

// The plans in the order they are made: the need's reminder (if any), then the few-days one.
// Writes one log line per plan. A text missing from the language's table comes from the English
// table instead (with a log line); a plan without any text is dropped, never the others.
std::vector<Podsetnik> PlanirajPodsetnike(const StanjeZaPodsetnike& stanje, engine::Random& random,
                                          engine::Resources& resources, engine::Log& log);

// Hands the plans to the device: the reminders planned at the last exit go first.
void PredajPodsetnike(platform::LocalNotifications& obavestenja, const std::vector<Podsetnik>& planovi,
                      const std::string& naslov = "Maca");

}  // namespace game
