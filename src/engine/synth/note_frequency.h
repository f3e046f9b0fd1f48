#pragma once

#include <string>

namespace engine {

// Equal temperament with A4 = 440 Hz. Accepts a letter A-G, any number of '#' or 'b',
// and an octave number that may be negative: "A4", "C#5", "Eb3", "C-1".
// Throws SoundError with the text `bad note name "..."` otherwise.
double noteFrequency(const std::string& note);

}  // namespace engine
