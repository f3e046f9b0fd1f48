#pragma once
// UTF-8 decoding that never fails: a bad byte becomes U+FFFD so one broken string cannot stop drawing.
#include <cstdint>
#include <string_view>
#include <vector>

namespace desktop {

struct CodePoint {
    char32_t value;
    uint32_t offset;  // byte offset of its first byte in the source string
    uint32_t length;  // bytes it takes
};

std::vector<CodePoint> decodeUtf8(std::string_view text);

}  // namespace desktop
