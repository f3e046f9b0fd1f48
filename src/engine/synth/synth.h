#pragma once

// Everything the rest of the engine uses from the sound library.
#include "engine/synth/audio_clip.h"
#include "engine/synth/load_sound.h"
#include "engine/synth/note_frequency.h"
#include "engine/synth/ogg_file.h"
#include "engine/synth/plucked_string.h"
#include "engine/synth/recipe_renderer.h"
#include "engine/synth/sound_error.h"
#include "engine/synth/spectrum.h"
#include "engine/synth/wav_file.h"
