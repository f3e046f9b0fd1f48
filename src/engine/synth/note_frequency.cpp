/*
 * Reads a note name from left to right into a semitone and an octave, then converts them through a
 * MIDI number to hertz.
 */
#include "engine/synth/note_frequency.h"

#include "engine/synth/sound_error.h"

#include <cctype>
#include <cmath>

namespace engine {

namespace {

[[noreturn]] void badNote(const std::string& note) { throw SoundError("bad note name \"" + note + "\""); }

}  // namespace

double noteFrequency(const std::string& note) {
    static constexpr int letterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.empty()) badNote(note);
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') badNote(note);
    int semitone = letterSemitone[letter - 'A'];
    size_t i = 1;
    // The letter is already consumed, so a 'b' here is a flat: "bb3" is B flat.
    for (; i < note.size() && (note[i] == '#' || note[i] == 'b'); ++i) semitone += note[i] == '#' ? 1 : -1;
    bool negative = false;
    if (i < note.size() && note[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == note.size() || note.size() - i > 2) badNote(note);
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(note[i]))) badNote(note);
        octave = octave * 10 + (note[i] - '0');
    }
    if (negative) octave = -octave;
    // C4 gives 60 and A4 gives 69. Accidentals may cross the octave: Cb4 is 59, the same as B3.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

}  // namespace engine
