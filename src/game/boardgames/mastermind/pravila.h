#pragma once
// The rules of the code-breaking game, apart from the board so that they can be checked on
// their own: how a row is answered with pegs, and what a solved row is worth.
#include <array>

namespace game::mastermind {

inline constexpr int kBoja = 6;    // colours to choose from
inline constexpr int kMesta = 4;   // balls in a code and in a row
inline constexpr int kRedova = 8;  // rows on the board
inline constexpr int kNajviseBodova = 999999;

struct Odgovor {
    int crne = 0;  // right colour in the right slot
    int bele = 0;  // right colour in another slot
};

// Black pegs are settled before any white one, and every ball of the guess and of the code
// counts at most once, so a colour repeated in the guess earns no more than the code holds.
Odgovor oceni(const std::array<int, kMesta>& kod, const std::array<int, kMesta>& pokusaj);

// Points of the row just solved (1 = the first row); 0 outside 1..8.
int poeniZaRed(int red);
// The bonus for solving in `sekundi` whole seconds: 10000 / s², nothing at 0 s.
int bonusZaVreme(int sekundi);

}  // namespace game::mastermind
