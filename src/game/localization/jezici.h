#pragma once
// The nineteen languages. The key is what "jezik" holds and the file name of every text table;
// the index is the settings screen's order, which "brojJezika" stores.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

struct Jezik {
    std::string_view kljuc;
    std::string_view ime;  // the name the settings screen shows by default
};

// "Pусский" opens with a Latin P and "Eλληνικά" with a Latin E, as the settings screen has them.
inline constexpr std::array<Jezik, 19> kJezici{{
    {"Engleski", "English"},     {"Francuski", "Français"},     {"Spanski", "Español"},   {"Ruski", "Pусский"},
    {"Nemacki", "Deutsch"},      {"Portugalski", "Português"},  {"Arapski", "العربية"},   {"Holandski", "Nederlands"},
    {"Srpski", "Srpski"},        {"Hrvatski", "Hrvatski"},      {"Malezijski", "Melayu"}, {"Turski", "Türk"},
    {"Italijanski", "Italiano"}, {"Indonezanski", "Indonesia"}, {"Vietnamski", "Việt"},   {"Grcki", "Eλληνικά"},
    {"Danski", "Danske"},        {"Tajlandski", "ภาษาไทย"},     {"Poljski", "Polish"},
}};

inline constexpr std::string_view kArapski = "Arapski";
inline constexpr std::string_view kTajlandski = "Tajlandski";
inline constexpr std::string_view kEngleskiJezik = "Engleski";
inline constexpr std::size_t kIndeksArapskog = 6;
inline constexpr std::size_t kIndeksTajlandskog = 17;

// The order the development keys Z and X step through: the order the tables were written in.
inline constexpr std::array<std::string_view, 19> kRedZaPrecice{
    "Engleski",   "Francuski", "Spanski", "Ruski",       "Portugalski", "Nemacki",    "Arapski",
    "Holandski",  "Turski",    "Danski",  "Italijanski", "Vietnamski",  "Malezijski", "Indonezanski",
    "Tajlandski", "Poljski",   "Srpski",  "Hrvatski",    "Grcki",
};

// The settings screen's index of a key; nothing for a key that is none of the nineteen.
constexpr std::optional<std::size_t> indeksJezika(std::string_view kljuc) {
    for (std::size_t i = 0; i < kJezici.size(); ++i)
        if (kJezici[i].kljuc == kljuc) return i;
    return std::nullopt;
}

}  // namespace game
