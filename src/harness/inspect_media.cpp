// Animator parameters, sounds and the microphone, for scripts.
#include "harness/inspect.h"

#include <sstream>

#include "engine/core/animation_animator.h"
#include "engine/core/audio_scripted_microphone.h"
#include "engine/core/audio_system.h"
#include "engine/synth/wav_file.h"
#include "game/frame/sound_service.h"

namespace harness {

bool compareAnim(engine::Engine& e, const std::string& object, const std::string& param, const std::string& op,
                 const std::string& value, std::string* why) {
    engine::GameObject* o = e.findIncludingInactive(object);
    if (!o) {
        *why = "expect anim: no object \"" + object + "\"";
        return false;
    }
    auto* a = o->getComponentInChildren<engine::Animator>(true);
    if (!a) {
        *why = "expect anim: " + object + " has no animator";
        return false;
    }
    double have = 0;
    if (!a->parameter(param, have)) {
        *why = "expect anim: the animator of " + object + " has no parameter " + param;
        return false;
    }
    double want = 0;
    if (value == "true" || value == "false") want = value == "true";
    else {
        try {
            std::size_t used = 0;
            want = std::stod(value, &used);
            if (used != value.size()) throw std::invalid_argument(value);
        } catch (...) {
            *why = "expect anim: \"" + value + "\" is not a number";
            return false;
        }
    }
    bool opOk = false;
    const bool ok = compareNumbers(have, op, want, &opOk);
    if (!opOk) {
        *why = "unknown operator \"" + op + "\"";
        return false;
    }
    if (!ok) {
        std::ostringstream ss;
        ss << "expected anim " << object << " " << param << " " << op << " " << value << ", but it is " << have;
        *why = ss.str();
    }
    return ok;
}

bool checkSound(engine::Engine& e, const std::string& object, int index, bool playing, std::string* why) {
    engine::GameObject* o = e.findIncludingInactive(object);
    if (!o) {
        *why = "expect sound: no object \"" + object + "\"";
        return false;
    }
    engine::AudioSource* src = nullptr;
    bool listed = false;
    for (auto& c : o->components())
        if (auto* list = dynamic_cast<game::SoundList*>(c.get())) {
            listed = true;
            const auto& sounds = list->sounds();
            if (index >= 0 && index < static_cast<int>(sounds.size())) src = sounds[static_cast<std::size_t>(index)];
            break;
        }
    if (!listed) src = engine::audioSourceAt(*o, index);
    if (!src) {
        *why = "expect sound: " + object + " has no sound " + std::to_string(index);
        return false;
    }
    if (src->isPlaying() == playing) return true;
    *why = "expected sound " + std::to_string(index) + " of " + object + " " + (playing ? "playing" : "stopped") +
        ", but it is " + (src->isPlaying() ? "playing" : "stopped");
    return false;
}

bool feedMicrophone(engine::Engine& e, const std::string& wavPath, std::string* error) {
    auto* audio = e.system<engine::AudioSystem>();
    if (!audio) {
        *error = "no audio system";
        return false;
    }
    engine::AudioClip clip;
    try {
        clip = engine::readWav(wavPath);
    } catch (const std::exception& ex) {
        *error = ex.what();
        return false;
    }
    // Scripts hear through a scripted microphone: install one the first time.
    auto* mic = dynamic_cast<engine::ScriptedMicrophone*>(&audio->microphone().backend());
    if (!mic)
        mic = &static_cast<engine::ScriptedMicrophone&>(
            audio->setMicrophoneBackend(std::make_unique<engine::ScriptedMicrophone>()));
    mic->queue(clip);
    return true;
}

}  // namespace harness
