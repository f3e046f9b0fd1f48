#pragma once
// Every game a player can play against the bot: the bot's random choices become branches with
// their odds, so the whole tree can be walked and measured.
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "game/boardgames/tictactoe/pravila.h"

namespace iksoks_test {

using game::iksoks::Tabla;

// Plays the bot's draws from a script and tells when every script has been tried. A draw in
// 0..99 only matters by which side of the rules' limits it falls on, so five values stand for
// the whole range, each with its share of it.
class SviIzbori : public game::iksoks::Izvor {
public:
    int od0do99() override {
        static constexpr int kVrednosti[5] = {0, 10, 20, 31, 40};
        return kVrednosti[sledeci(5, &tezina100)];
    }
    int jedanOd(int n) override { return sledeci(n, nullptr); }
    double verovatnoca = 1;  // of the script just played
    // Moves to the next script; false when all have been played.
    bool dalje() {
        stek_.resize(pozicija_);  // a shorter script leaves the longer one's tail unused
        while (!stek_.empty() && stek_.back().izbor + 1 >= stek_.back().od) stek_.pop_back();
        if (stek_.empty()) return false;
        ++stek_.back().izbor;
        pozicija_ = 0;
        verovatnoca = 1;
        return true;
    }
    void pocni() {
        pozicija_ = 0;
        verovatnoca = 1;
    }

private:
    static double tezina100(int i) {
        static constexpr double kUdeo[5] = {0.10, 0.10, 0.11, 0.09, 0.60};
        return kUdeo[i];
    }
    int sledeci(int od, double (*udeo)(int)) {
        if (pozicija_ == stek_.size()) stek_.push_back({0, od});
        const int i = stek_[pozicija_++].izbor;
        verovatnoca *= udeo ? udeo(i) : 1.0 / od;
        return i;
    }
    struct Korak {
        int izbor, od;
    };
    std::vector<Korak> stek_;
    std::size_t pozicija_ = 0;
};

// The cells the bot may take on this board, with their odds.
inline std::map<int, double> raspodelaBota(const Tabla& t, int tezina) {
    std::map<int, double> r;
    SviIzbori izvor;
    izvor.pocni();
    do {
        Tabla kopija = t;
        const int c = game::iksoks::potezBota(kopija, tezina, izvor);
        if (c >= 0) r[c] += izvor.verovatnoca;
    } while (izvor.dalje());
    return r;
}

struct Mera {
    double linije = 0;     // complete games
    double sPrisilom = 0;  // games in which, at some turn, the player could force a win
    bool prisila = false;  // the player can force a win from here
    double najbolje = 0;   // the player's best chance of winning from here
};

class Stablo {
public:
    explicit Stablo(int tezina) : tezina_(tezina) {}

    // The player (X) is to move.
    Mera igrac(const Tabla& t) {
        const long long k = kljuc(t);
        if (auto it = igrac_.find(k); it != igrac_.end()) return it->second;
        Mera m;
        for (int c = 0; c < 9; ++c) {
            if (t[c] != game::iksoks::kPrazno) continue;
            Tabla s = t;
            s[c] = game::iksoks::kX;
            Mera p;
            if (game::iksoks::pobednickaLinija(s, game::iksoks::kX) >= 0) {
                p = {1, 0, true, 1};
            } else if (game::iksoks::puna(s)) {
                p = {1, 0, false, 0};
            } else {
                p = bot(s);
            }
            m.linije += p.linije;
            m.sPrisilom += p.sPrisilom;
            m.prisila = m.prisila || p.prisila;
            m.najbolje = std::max(m.najbolje, p.najbolje);
        }
        if (m.prisila) m.sPrisilom = m.linije;
        igrac_[k] = m;
        return m;
    }

    // The bot (O) is to move: every cell it may take is a branch.
    Mera bot(const Tabla& t) {
        Mera m;
        m.prisila = true;
        for (auto [c, p] : raspodelaBota(t, tezina_)) {
            Tabla s = t;
            s[c] = game::iksoks::kO;
            Mera g;
            if (game::iksoks::pobednickaLinija(s, game::iksoks::kO) >= 0 || game::iksoks::puna(s)) g = {1, 0, false, 0};
            else g = igrac(s);
            m.linije += g.linije;
            m.sPrisilom += g.sPrisilom;
            m.prisila = m.prisila && g.prisila;
            m.najbolje += p * g.najbolje;
        }
        return m;
    }

private:
    static long long kljuc(const Tabla& t) {
        long long k = 0;
        for (int c : t) k = k * 3 + (c + 1);
        return k;
    }
    int tezina_;
    std::unordered_map<long long, Mera> igrac_;
};

}  // namespace iksoks_test
