#pragma once
// What every plate of the kitchen shares. A plate has 17 children: index 1 is the plate itself,
// always shown and never a food; every other index is one food, shown at the same place on it.
#include "engine/core/component.h"
#include "engine/core/random.h"

namespace game {

// Where a shown food sits, relative to its plate.
constexpr engine::Vec3 kMestoHrane{0, 0.489f, -0.5f};
constexpr int kBrojDeceTanjira = 17;
constexpr int kSamTanjir = 1;

// A food index for a plate: 0..16 with the plate's own index turned into 2, so 2 comes up twice
// as often as any other food.
int izvuciHranu(engine::Random& r);

// Puts food `i` of the plate at its place and shows it (an index the plate lacks does nothing).
void pokaziHranu(engine::GameObject& tanjir, int i);

}  // namespace game
