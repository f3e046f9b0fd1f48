#pragma once
// Arabic for text objects that place glyphs left to right and never join letters.
#include <string>

namespace game {

// Turns logical-order Arabic (UTF-8) into what a left-to-right text object must be given: each
// letter in its joined presentation form (U+FB50-U+FEFF, lam-alef as one ligature), each line
// laid out right to left, diacritic marks dropped, Western digits written as Arabic-Indic digits.
// Line breaks stay where they are and every line is converted by itself.
//
// A line with no Arabic letter keeps its order (Latin passes through); a line that already holds
// presentation forms is taken as shaped and left alone, so shaping twice changes nothing.
std::string OblikujArapski(const std::string& text);

}  // namespace game
