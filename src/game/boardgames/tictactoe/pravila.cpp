/*
 * Finds completed lines and picks the bot's cell. potezBota() walks the rules listed for the
 * difficulty, each drawing from Izvor, and the first one to name a cell places O there. Nothing is
 * kept between calls, so the same board, difficulty and draws give the same move.
 */
#include "game/boardgames/tictactoe/pravila.h"

namespace game::iksoks {

int pobednickaLinija(const Tabla& t, int znak) {
    for (int l = 0; l < 8; ++l)
        if (t[kLinije[l][0]] == znak && t[kLinije[l][1]] == znak && t[kLinije[l][2]] == znak) return l;
    return -1;
}

bool puna(const Tabla& t) {
    for (int c : t)
        if (c == kPrazno) return false;
    return true;
}

namespace {

// Skip ranges by difficulty (index 1..4): the rule gives up when r <= the value; -1 never.
constexpr int kNapad[5] = {0, 39, 19, 9, -1};
// At Easy draws 0 to 39 skip the block, so it is tried on 60 of the 100 values; at Expert it is
// always tried.
constexpr int kOdbrana[5] = {0, 39, 19, 9, -1};
constexpr int kCentar[5] = {0, 0, 29, 9, 9};
constexpr int kUglovi[5] = {0, 0, 0, 9, -1};

// The bot's scan: row 0, column 0, row 1, column 1, row 2, column 2, then the two diagonals.
constexpr int kSken[8][3] = {{0, 1, 2}, {0, 3, 6}, {3, 4, 5}, {1, 4, 7}, {6, 7, 8}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

// The first line scanned where `moj` has two marks more than `tudj` (two and an empty cell):
// its empty cell, or -1.
int dvaURedu(const Tabla& t, int moj, int tudj) {
    // A mark of `moj` adds one and a mark of `tudj` takes one away, so two and an empty cell give
    // 2, while a blocked pair gives 1.
    for (const auto& l : kSken) {
        int skor = 0, prazno = -1;
        for (int c : l) {
            if (t[c] == moj) ++skor;
            else if (t[c] == tudj) --skor;
            else prazno = c;
        }
        if (skor == 2 && prazno >= 0) return prazno;
    }
    return -1;
}

int uglovi(const Tabla& t, int r) {
    const bool dijagonala = (t[0] == kX && t[8] == kX) || (t[2] == kX && t[6] == kX);
    // With X on 0 and 8, a draw of 50 takes the first free side cell, 1 if it is empty; a draw of
    // 20 goes on to the corners and takes 2 if that is empty.
    if (dijagonala && r >= 31) {
        for (int c : {1, 3, 5, 7})
            if (t[c] == kPrazno) return c;
        return -1;
    }
    // Cell 8 comes first unless X holds 5. In that case it is not tried at all, and -1 passes the
    // move to the random rule.
    if (t[8] == kPrazno && t[5] != kX) return 8;
    for (int c : {2, 6, 0})
        if (t[c] == kPrazno) return c;
    return -1;
}

}  // namespace

int potezBota(Tabla& t, int tezina, Izvor& izvor, Pravilo* koje) {
    if (tezina < 1) tezina = 1;
    if (tezina > 4) tezina = 4;
    static constexpr Pravilo kRedosled[4][5] = {
        {Pravilo::Napad, Pravilo::Odbrana, Pravilo::Nasumicno, Pravilo::Nista, Pravilo::Nista},
        {Pravilo::Napad, Pravilo::Odbrana, Pravilo::Centar, Pravilo::Nasumicno, Pravilo::Nista},
        {Pravilo::Napad, Pravilo::Odbrana, Pravilo::Centar, Pravilo::Uglovi, Pravilo::Nasumicno},
        {Pravilo::Napad, Pravilo::Odbrana, Pravilo::Centar, Pravilo::Uglovi, Pravilo::Nasumicno},
    };
    for (Pravilo p : kRedosled[tezina - 1]) {
        int c = -1;
        switch (p) {
            case Pravilo::Napad:
                // Completing its own pair comes before blocking X's, so the bot wins when it can
                // do both.
                if (izvor.od0do99() > kNapad[tezina]) c = dvaURedu(t, kO, kX);
                break;
            case Pravilo::Odbrana:
                if (izvor.od0do99() > kOdbrana[tezina]) c = dvaURedu(t, kX, kO);
                break;
            case Pravilo::Centar:
                // The draw is made even when the centre is taken, so a scripted Izvor must supply
                // it.
                if (izvor.od0do99() > kCentar[tezina] && t[4] == kPrazno) c = 4;
                break;
            case Pravilo::Uglovi: {
                // One draw serves twice: it decides whether the rule runs, and uglovi() uses it to
                // choose between sides and corners.
                const int r = izvor.od0do99();
                if (r > kUglovi[tezina]) c = uglovi(t, r);
                break;
            }
            case Pravilo::Nasumicno: {
                int prazna[9], n = 0;
                for (int i = 0; i < 9; ++i)
                    if (t[i] == kPrazno) prazna[n++] = i;
                // Any empty cell will do, so a list that reaches this rule fails only on a full
                // board.
                if (n > 0) c = prazna[izvor.jedanOd(n)];
                break;
            }
            case Pravilo::Nista: break;
        }
        if (c >= 0) {
            t[c] = kO;
            if (koje) *koje = p;
            return c;
        }
        // Nista only pads the shorter lists, so the first one ends the search.
        if (p == Pravilo::Nista) break;
    }
    if (koje) *koje = Pravilo::Nista;
    return -1;
}

}  // namespace game::iksoks
