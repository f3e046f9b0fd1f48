#pragma once
// The nineteen languages. The key is what "jezik" holds and the file name of every text table;
// the index is the settings screen's order, which "brojJezika" stores.
#include <array>
#include <string_view>

namespace game {

struct Jezik {
    std::string_view kljuc;
    std::string_view ime;  // the name the settings screen shows by default
};

// "Pусский" opens with a Latin P and "Eλληνικά" with a Latin E, as the settings screen has them.
inline constexpr std::array<Jezik, 19> kJezici{{
    {"Engleski", "English"},      {"Francuski", "Français"},      {"Spanski", "Español"},
    {"Ruski", "Pусский"},         {"Nemacki", "Deutsch"},         {"Portugalski", "Português"},
    {"Arapski", "العربية"},       {"Holandski", "Nederlands"},    {"Srpski", "Srpski"},
    {"Hrvatski", "Hrvatski"},     {"Malezijski", "Melayu"},       {"Turski", "Türk"},
    {"Italijanski", "Italiano"},  {"Indonezanski", "Indonesia"},  {"Vietnamski", "Việt"},
    {"Grcki", "Eλληνικά"},        {"Danski", "Danske"},           {"Tajlandski", "ภาษาไทย"},
    {"Poljski", "Polish"},
}};

inline constexpr std::string_view kArapski = "Arapski";
inline constexpr std::string_view kTajlandski = "Tajlandski";

}  // namespace game
