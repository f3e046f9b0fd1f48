#pragma once
// The computer keyboard as a piano: a desktop has one pointer, so one finger, and chords and
// quick runs need more. The home row holds the white keys from middle C (A S D F G H J K L ; ')
// and the row above it the black keys between them (W E, T Y U, O P), as music programs lay
// them out. The keyboard's last white and black keys have no letter.
#include <array>

#include "engine/core/input.h"

namespace game {

struct TasterDirke {
    engine::Key taster;
    int dirka;  // the key's number, as in its name "Nota<n>"
};

inline constexpr std::array<TasterDirke, 18> kTasteriKlavira{{
    {engine::Key::A, 1},
    {engine::Key::W, 2},
    {engine::Key::S, 3},
    {engine::Key::E, 4},
    {engine::Key::D, 5},
    {engine::Key::F, 6},
    {engine::Key::T, 7},
    {engine::Key::G, 8},
    {engine::Key::Y, 9},
    {engine::Key::H, 10},
    {engine::Key::U, 11},
    {engine::Key::J, 12},
    {engine::Key::K, 13},
    {engine::Key::O, 14},
    {engine::Key::L, 15},
    {engine::Key::P, 16},
    {engine::Key::Semicolon, 17},
    {engine::Key::Quote, 18},
}};

// The piano key a computer key plays, or 0.
int dirkaZaTaster(engine::Key k);

}  // namespace game
