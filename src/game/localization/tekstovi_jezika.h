#pragma once
// One language's table of one family, with the English table behind it. A missing table or a
// position the table does not reach would leave a text blank on screen; the English entry is
// shown instead and the log says which file and position were missing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/localization/tabela_tekstova.h"

namespace engine {
class Engine;
}

namespace game {

// A family of tables: the resource path is prefix + language key + suffix.
struct PorodicaTabela {
    std::string_view prefiks;
    std::string_view sufiks;
    std::string putanja(std::string_view kljuc) const;
};

inline constexpr PorodicaTabela kGlavniInterfejs{"Lokalizacija/", ""};
inline constexpr PorodicaTabela kInterfejsPrveScene{"Lokalizacija/Interfejs/", ""};
inline constexpr PorodicaTabela kMiniIgre{"MiniGames/", "Interfejs"};
inline constexpr PorodicaTabela kIksOksMastermind{"LokIksOksMasterMind/", ""};

class TekstoviJezika {
public:
    // Reads the table at once; a missing or broken one is logged here, once.
    TekstoviJezika(engine::Engine& e, PorodicaTabela porodica, std::string_view kljuc);

    const std::string& putanja() const { return putanja_; }
    bool imaTabelu() const { return tabela_.has_value(); }

    // The entry's string, or English's when this table lacks it; nothing when neither has it.
    std::optional<std::string> tekst(std::size_t pozicija);
    // The scale of the entry `tekst` gives, when that entry has one.
    std::optional<float> velicina(std::size_t pozicija);

private:
    const TabelaTekstova* izvorZa(std::size_t pozicija);
    const TabelaTekstova* engleska();

    engine::Engine& engine_;
    PorodicaTabela porodica_;
    std::string putanja_;
    std::optional<TabelaTekstova> tabela_;
    std::optional<TabelaTekstova> engleska_;
    bool englesku_trazio_ = false;
};

// The lines of a text side by side, each break (Windows ones too) turned into one space.
std::string uJedanRed(std::string s);

}  // namespace game
