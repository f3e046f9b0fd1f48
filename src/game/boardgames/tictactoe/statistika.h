#pragma once
// The tic-tac-toe results kept on the device: the player's wins, the bot's wins and the draws,
// over all difficulties and at each one, and the same three for two players.
#include <array>
#include <string>

namespace engine {
class Store;
}

namespace game::iksoks {

// Key suffixes of the four difficulties, 1 Easy .. 4 Expert.
inline constexpr const char* kTezine[5] = {"", "Easy", "Medium", "Hard", "Expert"};

// The fifteen one-player keys: X (the player), O (the bot), draws; the total first, then each
// difficulty in turn.
std::array<std::string, 15> kljuceviJednog();
inline const std::array<std::string, 3> kKljuceviDvojice = {"brojPobedaXMulti", "brojPobedaOMulti",
                                                            "brojNeresenoMulti"};

// Reads the keys into `v`, or writes them all as 0 when the first is missing.
template <std::size_t N>
void ucitajIliNapravi(engine::Store* s, const std::array<std::string, N>& kljucevi, std::array<int, N>& v);
template <std::size_t N>
void sacuvaj(engine::Store* s, const std::array<std::string, N>& kljucevi, const std::array<int, N>& v);

}  // namespace game::iksoks
