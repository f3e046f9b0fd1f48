/*
 * Converts text line by line: UTF-8 is decoded to code points, marks and digits are rewritten,
 * FriBidi joins the letters and puts them in visual order, and the result is encoded again. Marks
 * go first because the later steps pair FriBidi's per-character arrays with the string by index. A
 * line leaves the path early when it already holds presentation forms or has no Arabic letter. No
 * state is kept between calls.
 */
#include "game/localization/arabic_shaping.h"

#include <fribidi.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace game {
namespace {

std::u32string decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. D8 A7 gives 0x18, then 0x18 << 6 | 0x27 = U+0627.
        char32_t c = extra <= 0 ? b : b & (0x7F >> (extra + 1));
        // A sequence cut off by the end of the line fails here, before its missing bytes are read.
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {  // a stray byte shows as the replacement mark instead of eating the rest
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string encode(const std::u32string& u) {
    std::string out;
    out.reserve(u.size() * 2);
    for (char32_t c : u) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Harakat, Quranic annotation signs and the other combining marks of the Arabic blocks.
bool isMark(char32_t c) {
    return in(c, 0x0610, 0x061A) || in(c, 0x064B, 0x065F) || c == 0x0670 || in(c, 0x06D6, 0x06DC) ||
        in(c, 0x06DF, 0x06E4) || in(c, 0x06E7, 0x06E8) || in(c, 0x06EA, 0x06ED) || in(c, 0x08D3, 0x08E1) ||
        in(c, 0x08E3, 0x08FF);
}

// Arabic-Indic digits are outside these ranges, so a line of digits alone does not count as
// Arabic.
bool isArabicLetter(char32_t c) {
    return in(c, 0x0620, 0x064A) || in(c, 0x066E, 0x06D3) || c == 0x06D5 || in(c, 0x06EE, 0x06EF) ||
        in(c, 0x06FA, 0x06FF) || in(c, 0x0750, 0x077F) || in(c, 0x08A0, 0x08C9);
}

// The second range ends before U+FEFF, so a byte order mark does not make a line look shaped.
bool isPresentationForm(char32_t c) { return in(c, 0xFB50, 0xFDFF) || in(c, 0xFE70, 0xFEFC); }

// Invisible once the line is in visual order; a text object would draw them as empty boxes.
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || in(c, 0x202A, 0x202E) || in(c, 0x2066, 0x2069);
}

// A hamza or madda typed as a separate mark after its carrier is the precomposed letter; dropping
// the mark alone would turn "أ" into a bare alef.
char32_t composed(char32_t base, char32_t mark) {
    struct Pair {
        char32_t base, mark, letter;
    };
    // Carrier, mark, result: alef U+0627 with hamza above U+0654 becomes U+0623.
    static constexpr Pair pairs[] = {
        {0x0627, 0x0653, 0x0622}, {0x0627, 0x0654, 0x0623}, {0x0627, 0x0655, 0x0625}, {0x0648, 0x0654, 0x0624},
        {0x064A, 0x0654, 0x0626}, {0x06C1, 0x0654, 0x06C2}, {0x06D2, 0x0654, 0x06D3}, {0x06D5, 0x0654, 0x06C0},
    };
    for (const Pair& p : pairs)
        if (p.base == base && p.mark == mark) return p.letter;
    return 0;
}

std::u32string withoutMarks(const std::u32string& line) {
    std::u32string out;
    out.reserve(line.size());
    for (char32_t c : line) {
        if (isMark(c)) {
            // A mark with no character before it has no carrier and is just dropped. Since dropped
            // marks never enter out, a hamza typed after a vowel sign still finds its carrier at
            // the back.
            if (!out.empty())
                if (char32_t letter = composed(out.back(), c)) out.back() = letter;
            continue;
        }
        // '7' becomes U+0667; this runs before the bidi types are read, so the digits are ordered
        // as Arabic numbers.
        if (in(c, U'0', U'9')) c = 0x0660 + (c - U'0');
        out.push_back(c);
    }
    return out;
}

// Expects at least one character, which shapeLine ensures by sending only lines with an Arabic
// letter. If FriBidi fails, the line comes back in logical order with its marks and digits already
// rewritten.
std::u32string toVisual(const std::u32string& logical) {
    const auto n = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiChar> str(logical.begin(), logical.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiArabicProp> joining(n);
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    // An Arabic line reads from the right even when it opens with a Latin word or a number.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()))
        return logical;
    // Joining and shaping come before the reordering because a letter's form depends on its
    // neighbours in logical order.
    fribidi_get_joining_types(str.data(), n, joining.data());
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    // The default flags add the mirroring of brackets, the Arabic ones the presentation forms and
    // the lam-alef ligatures.
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), n, joining.data(), str.data());
    if (!fribidi_reorder_line(flags, types.data(), n, 0, direction, levels.data(), str.data(), nullptr)) return logical;
    std::u32string out;
    out.reserve(str.size());
    for (FriBidiChar c : str)  // a ligature leaves a filler where its second letter stood
        if (c != FRIBIDI_CHAR_FILL && !isBidiControl(c)) out.push_back(static_cast<char32_t>(c));
    return out;
}

std::string shapeLine(std::string_view line) {
    const std::u32string u = decode(line);
    // Returned byte for byte: marks and digits in such a line stay too, since a second reordering
    // would turn it back.
    if (std::any_of(u.begin(), u.end(), isPresentationForm)) return std::string(line);
    const std::u32string plain = withoutMarks(u);
    // Digits are already converted here, so "3/5" alone keeps its order but gets Arabic-Indic
    // digits.
    if (std::none_of(plain.begin(), plain.end(), isArabicLetter)) return encode(plain);
    return encode(toVisual(plain));
}

}  // namespace

std::string OblikujArapski(const std::string& text) {
    std::string out;
    // An Arabic letter of two UTF-8 bytes grows to three as a presentation form.
    out.reserve(text.size() * 3 / 2);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        // The carriage return is held back from the reordering, which could move it away from the
        // line's end.
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.remove_suffix(1);
        out += shapeLine(line);
        if (crlf) out += '\r';
        // Tested after shaping, so the last line is converted even without a closing line break.
        if (end == std::string::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace game
