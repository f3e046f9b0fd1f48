/*
 * Decodes UTF-8 into code points whose byte ranges follow one another without gaps, so malformed
 * input still covers its bytes with U+FFFD.
 */
#include "desktop/raster/utf8.h"

namespace desktop {

std::vector<CodePoint> decodeUtf8(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const uint32_t n = static_cast<uint32_t>(text.size());
    uint32_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        uint32_t need = 0;
        char32_t cp = 0, min = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            need = 1;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            need = 2;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            need = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            out.push_back({0xFFFD, i, 1});
            ++i;
            continue;
        }
        uint32_t j = 1;
        for (; j <= need && i + j < n && (s[i + j] & 0xC0) == 0x80; ++j) cp = (cp << 6) | (s[i + j] & 0x3F);
        // Here j counts the bytes consumed, including the lead. E2 82 41 stops at j = 2, becomes
        // one U+FFFD of length 2, and decoding resumes at 41. Overlong forms such as C0 80 fail
        // the min test, and surrogates are rejected too.
        if (j <= need || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back({0xFFFD, i, j});
            i += j;
            continue;
        }
        out.push_back({cp, i, need + 1});
        i += need + 1;
    }
    return out;
}

}  // namespace desktop
