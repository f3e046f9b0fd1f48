// The text-table reader on any bytes: a table it accepts answers every position, and a text
// scale it gives is one that keeps the text on the screen.
#include <cstdint>
#include <string>

#include "game/localization/tabela_tekstova.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto table = game::TabelaTekstova::procitaj(xml, &why);
    if (!table) {
        if (why.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (std::size_t i = 0; i <= table->broj(); ++i) {
        const auto text = table->tekst(i);
        const auto scale = table->velicina(i);
        if (i == table->broj() && (text || scale)) __builtin_trap();
        if (scale && !(*scale >= 0.01f && *scale <= 10.0f)) __builtin_trap();
    }
    return 0;
}
