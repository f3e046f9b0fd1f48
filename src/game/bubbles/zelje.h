#pragma once
// The cat's own wishes for her thought bubble: the mini-games, the songs, the piano. They take
// the place of a promoted app when there is none to show (always, on the desktop), and a tap
// takes the player to what she wished for. Configuration: assets/config/zelje.json.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

enum class Zelja { Igrice, Pesme, Klavir };

struct ZeljaMacke {
    Zelja zelja;
    std::string slika;  // the picture in her bubble (a resource path)
};

// Reads the configuration's text; nullopt and the fault in `greska` when it is not a list of
// known wishes, each with a picture.
std::optional<std::vector<ZeljaMacke>> procitajZelje(const std::string& text, std::string* greska);

// Loads the configuration at a resource path. A missing or bad file writes one log line and
// gives no wishes.
std::vector<ZeljaMacke> ucitajZelje(engine::Engine& e, const std::string& path);

// The main screen's operation that takes the player to the wish.
const char* porukaZaZelju(Zelja z);

}  // namespace game
