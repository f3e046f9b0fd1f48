#pragma once
// The promoted apps of the thought bubbles: configuration in assets/config/promocije.json.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct Promocija {
    std::string paket;   // the app's package name, asked about on the host
    std::string adresa;  // its store page
};

// Reads the configuration's text; nullopt and the fault in `greska` when it is not a list of
// apps, each with a non-empty package name and an address.
std::optional<std::vector<Promocija>> procitajPromocije(const std::string& text, std::string* greska);

// Loads the configuration at a resource path. A missing or bad file writes one log line and
// gives no apps, so no promotion is shown.
std::vector<Promocija> ucitajPromocije(engine::Engine& e, const std::string& path);

// The button of the n-th app (1-based) in its bubble.
std::string dugmePromocije(int n);
// The app (0-based) a button belongs to, or -1.
int promocijaZaDugme(const std::string& name);

}  // namespace game
