/*
 * Feeds faulty recipes to the renderer and compares the whole error text, not just the fact that
 * it failed. Each case pairs a recipe with the exact message expected, which leads from the file
 * through the layer and any nested part to the fault. Rewording a message in the engine therefore
 * means changing its case here as well.
 */
#include "engine/synth/sound_error.h"
#include "synth_test_support.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct BadRecipe {
    const char* recipe;
    const char* message;
};
// GoogleTest finds this through the parameter's namespace and prints the message as the case's
// description, instead of the raw bytes of the struct.
void PrintTo(const BadRecipe& p, std::ostream* os) { *os << p.message; }

class RecipeErrors : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(RecipeErrors, NameTheFileThePlaceAndTheFault) {
    try {
        // The second argument is the file name that errors must start with; the recipe itself
        // comes from the string.
        test::render(GetParam().recipe, "sounds/click.json");
        // FAIL returns from the test at once. It throws no SoundError in normal use, so the
        // handler below sees just the renderer's own errors.
        FAIL() << "rendered without complaint";
    } catch (const SoundError& e) {
        EXPECT_EQ(std::string(e.what()), std::string(GetParam().message));
    }
}

// Positions in messages count from 0: the misspelt wave in the third layer is reported as layer 2,
// and "Q#2" in the second note as note 1. A filter given as a single object is named without a
// number, while one in a list gets its position, as in "filter 0". A layer may not be like itself,
// hence the fault for layer 1 with "like": 1. In the last case one voice is 600 s at 192000 Hz, or
// 115.2 million samples, and 10000 repeats bring that to 1152000 million, far above the limit of
// 200 million.
INSTANTIATE_TEST_SUITE_P(
    Faults, RecipeErrors,
    ::testing::Values(
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duration": 1},
                                 {"wave": "sine", "pitch": 440, "duration": 1},
                                 {"wave": "sqare", "pitch": 440, "duration": 1}]})",
                  "sounds/click.json: layer 2: unknown wave \"sqare\""},
        BadRecipe{R"({"layers": [{"pitch": 440, "duration": 1}]})", "sounds/click.json: layer 0: missing \"wave\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440}]})",
                  "sounds/click.json: layer 0: missing \"duration\""},
        BadRecipe{R"({"layers": [{"wave": "saw", "duration": 1}]})", "sounds/click.json: layer 0: missing \"pitch\""},
        BadRecipe{R"({"gain": 0})", "sounds/click.json: missing \"layers\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": "H4", "duration": 1}]})",
                  "sounds/click.json: layer 0: bad note name \"H4\""},
        BadRecipe{R"({"layers": [{"wave": "pluck", "notes": [["C4", 0, 1], ["Q#2", 1, 1]]}]})",
                  "sounds/click.json: layer 0: note 1: bad note name \"Q#2\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duraton": 1}]})",
                  "sounds/click.json: layer 0: unknown field \"duraton\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duration": "long"}]})",
                  "sounds/click.json: layer 0: \"duration\" must be a number"},
        BadRecipe{R"({"layers": [{"wave": "noise", "duration": 1,
                                  "filter": {"type": "notch", "cutoff": 500}}]})",
                  "sounds/click.json: layer 0: filter: unknown filter type \"notch\" (lowpass, highpass or bandpass)"},
        BadRecipe{R"({"layers": [{"wave": "noise", "duration": 1, "filter": [{"type": "lowpass"}]}]})",
                  "sounds/click.json: layer 0: filter 0: missing \"cutoff\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duration": 1, "sweep": {"time": 1}}]})",
                  "sounds/click.json: layer 0: sweep: missing \"to\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": [[0.5, 440], [0.1, 880]], "duration": 1}]})",
                  "sounds/click.json: layer 0: \"pitch\" point 1 time must not go backwards"},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duration": 1, "envelope": {"sustain": 2}}]})",
                  "sounds/click.json: layer 0: envelope: \"sustain\" is 2, must be within 0..1"},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duration": 1}, {"like": 1}]})",
                  "sounds/click.json: layer 1: \"like\" must be the number of an earlier layer"},
        BadRecipe{R"({"layers": [{"wave": "noise", "pitch": 440, "duration": 1}]})",
                  "sounds/click.json: layer 0: \"pitch\" means nothing to a noise; shape it with a filter"},
        BadRecipe{R"({"layers": [{"wave": "crackle", "duration": 1}]})",
                  "sounds/click.json: layer 0: missing \"density\""},
        BadRecipe{R"({"layers": [{"wave": "sine", "pitch": 440, "duration": 1, "notes": [["C4", 0, 1]]}]})",
                  "sounds/click.json: layer 0: \"pitch\" and \"notes\" cannot both be given"},
        BadRecipe{R"({"layers": [{"wave": "saw", "pitch": 300, "duration": 1, "formants": [{"q": 4}]}]})",
                  "sounds/click.json: layer 0: formant 0: missing \"cutoff\""},
        BadRecipe{R"({"layers": [{"wave": "saw", "pitch": 300, "duration": 1, "formants": [{"cutoff": 500},
                  {"cutoff": 900}, {"cutoff": 1500}, {"cutoff": 2500}, {"cutoff": 3500}]}]})",
                  "sounds/click.json: layer 0: \"formants\" must be a list of 1 to 4 bands"},
        BadRecipe{R"({"layers": []})", "sounds/click.json: \"layers\" must be a non-empty list"},
        // Every value legal, the whole about an hour of work: refused before any of it is done.
        BadRecipe{R"({"sampleRate": 192000, "layers": [{"wave": "saw", "pitch": 440, "duration": 600,
                                                      "repeat": {"count": 10000, "every": 0.01}}]})",
                  "sounds/click.json: would compute 1152153 million samples; a sound may take at most 200 "
                  "million (shorten it, lower its sample rate or repeat a layer less)"}));

}  // namespace
}  // namespace engine
