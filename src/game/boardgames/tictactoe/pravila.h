#pragma once
// Tic-tac-toe's board and the bot's rules, apart from the scene so that every game can be
// played through quickly: the win lines in their fixed order, and the bot's choice of a cell.
#include <array>

namespace game::iksoks {

inline constexpr int kPrazno = -1, kX = 0, kO = 1;
using Tabla = std::array<int, 9>;  // cells 0-8 row by row: -1 empty, 0 X, 1 O

// The eight win lines, in the order they are tested and numbered for their line objects.
inline constexpr int kLinije[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                      {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

// The first complete line of `znak` in table order, or -1.
int pobednickaLinija(const Tabla& t, int znak);
bool puna(const Tabla& t);

// Where the bot's random choices come from: the game's random source, or a test's script.
class Izvor {
public:
    virtual ~Izvor() = default;
    virtual int od0do99() = 0;       // an integer in 0..99
    virtual int jedanOd(int n) = 0;  // an integer in 0..n-1
};

enum class Pravilo { Napad, Odbrana, Centar, Uglovi, Nasumicno, Nista };

// The bot (O) places its mark on `t` at difficulty 1 Easy .. 4 Expert: it tries its rules in
// order, each but the last skipped by its own draw, until one places a mark. Returns the cell
// (and the rule that placed it), or -1 on a full board.
int potezBota(Tabla& t, int tezina, Izvor& izvor, Pravilo* koje = nullptr);

}  // namespace game::iksoks
