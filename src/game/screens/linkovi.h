#pragma once
// The game's pages outside it (assets/config/linkovi.json): the store's rating page, the makers'
// other games, the privacy policy, the social pages and the mail address. A page with no address
// shows no button.
#include <string>

namespace engine {
class Engine;
}

namespace game {

struct Linkovi {
    std::string rate, moreGames, privacy, like, follow, mail;
};

// Reads the configuration; a missing or broken file (one log line) or an address that may not be
// opened (refused with a log line) counts as no address.
Linkovi ucitajLinkove(engine::Engine& e, const std::string& path = "config/linkovi.json");

}  // namespace game
