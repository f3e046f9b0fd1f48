#pragma once
// What the fixture tables under tests/data/localization hold (see make_fixtures.py there), and the
// game set up on them.
#include <string>

#include "harness/test_game.h"

namespace fixture_text {

inline harness::TestGame fixtureGame() {
    harness::TestGameOptions o;
    o.assets = std::string(MACA_TEST_DATA) + "/localization";
    return harness::TestGame(o);
}

// UTF-8 of a list of code points, so the expectations can be written as the numbers they are.
inline std::string u8(std::u32string_view cps) {
    std::string out;
    for (char32_t c : cps) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline std::string latin(const std::string& lang, const std::string& family, int n) {
    return lang + " " + family + " " + std::to_string(n);
}

inline std::string thai(int n) { return "แมว " + std::to_string(n); }

inline float scaleOf(int n) { return 0.5f + static_cast<float>(n) / 200.0f; }

// "قطة n" as a text object must get it: the number in Arabic-Indic digits (U+0660 + d) keeps its
// own left-to-right order and stands at the left, where the line ends for an Arabic reader; then
// the word read from its right end: teh marbuta final FE94, tah medial FEC4, qaf initial FED7.
inline std::string arabicCat(int n) {
    std::u32string s;
    for (char c : std::to_string(n)) s += static_cast<char32_t>(0x0660 + (c - '0'));
    s += U" \uFE94\uFEC4\uFED7";
    return u8(s);
}

}  // namespace fixture_text
