/*
 * Checks noteFrequency both ways: a table of names against their pitches in hertz, and a list of
 * malformed names that must each raise a SoundError quoting the name.
 */
#include "engine/synth/note_frequency.h"
#include "engine/synth/sound_error.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct NoteCase {
    const char* name;
    double hz;
};
void PrintTo(const NoteCase& p, std::ostream* os) { *os << p.name; }

class NoteFrequency : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteFrequency, MatchesEqualTemperament) {
    // The tolerance is relative, a millionth of the pitch: 0.00044 Hz at A4, but 0.025 Hz at G10.
    EXPECT_NEAR(noteFrequency(GetParam().name), GetParam().hz, GetParam().hz * 1e-6);
}

// The octave number belongs to the letter, before the accidental applies: Cb4 is a semitone below
// C4, so it equals B3 at 246.94 Hz, not B4.
INSTANTIATE_TEST_SUITE_P(Names, NoteFrequency,
                         ::testing::Values(NoteCase{"A4", 440.0}, NoteCase{"A3", 220.0}, NoteCase{"C4", 261.625565},
                                           NoteCase{"C#5", 554.365262}, NoteCase{"Db5", 554.365262},
                                           NoteCase{"Eb3", 155.563492}, NoteCase{"B3", 246.941651},
                                           NoteCase{"Bb3", 233.081881}, NoteCase{"Cb4", 246.941651},
                                           NoteCase{"E#4", 349.228231}, NoteCase{"C-1", 8.175799},
                                           NoteCase{"G10", 25087.707903}));

TEST(NoteFrequency, RejectsWhatIsNotANote) {
    for (const char* bad : {"", "H4", "A", "4", "A4x", "C#", "A 4", "Ab-", "A123"}) {
        try {
            noteFrequency(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const SoundError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("bad note name \"") + bad + "\"");
        }
    }
}

}  // namespace
}  // namespace engine
