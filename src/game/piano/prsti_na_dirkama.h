#pragma once
// Which piano key each finger on the screen holds down. A phone numbers the fingers touching it
// from 0 up; ten of them are followed, which is more than two hands put on a phone. A finger
// beyond that (an eleventh at once, or a number of 10 or more) is not followed: it plays and
// lights nothing, and never disturbs the keys the others hold.
#include <array>

namespace game {

class PrstiNaDirkama {
public:
    static constexpr int kPrstiju = 10;
    static bool pratiSe(int prst) { return prst >= 0 && prst < kPrstiju; }

    // The finger came down on key n (1 and up): true when the key is to sound.
    bool spusten(int prst, int n);
    // The finger slid onto key n: true only when that is another key than the one it held, so
    // sliding across the keyboard plays each key once and resting on one does not repeat it.
    bool pomeren(int prst, int n);
    // The fingers still on the screen this frame; every other one lets its key go.
    void ostaju(const std::array<bool, kPrstiju>& naEkranu);
    void pustiSve();

    // Some finger holds key n down.
    bool drzi(int n) const;
    // The key finger `prst` holds, or -1.
    int dirka(int prst) const { return pratiSe(prst) ? pomNote_[prst] : -1; }

private:
    bool postavi(int prst, int n);
    std::array<int, kPrstiju> pomNote_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

}  // namespace game
