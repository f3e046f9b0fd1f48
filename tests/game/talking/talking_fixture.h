#pragma once
// The main scene with a scripted microphone, and the listening object under the test's control
// (the starter that shows it by itself is switched off unless a test wants it).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../glavna_fixture.h"
#include "engine/core/animation_animator.h"
#include "engine/core/audio_microphone.h"
#include "engine/core/audio_scripted_microphone.h"
#include "engine/core/audio_source.h"
#include "engine/core/audio_system.h"
#include "game/talking/mic_control_c.h"
#include "game/talking/microphone_record.h"
#include "game/talking/slusanje_ismaranje.h"
#include "harness/test_game.h"

struct Talking : ::testing::Test {
    harness::TestGame g;
    engine::ScriptedMicrophone* mic = nullptr;
    engine::GameObject* slusanje = nullptr;
    game::MicControlC* uho = nullptr;
    game::slusanjeIsmaranje* ciklus = nullptr;

    void SetUp() override {
        auto* audio = g.engine().system<engine::AudioSystem>();
        mic = &static_cast<engine::ScriptedMicrophone&>(
            audio->setMicrophoneBackend(std::make_unique<engine::ScriptedMicrophone>()));
        g.store().setString("DozvolaMikrofona", "da");  // the player allowed the microphone
        glavna_fixture::otvori(g);
        g.find("PokretacSlusanja")->setActive(false);
        slusanje = g.engine().findIncludingInactive("/SlushanjeObjekat");
        uho = slusanje->getComponent<game::MicControlC>();
        ciklus = slusanje->getComponent<game::slusanjeIsmaranje>();
        g.wait(2.5);  // the cat's own first wait is over
    }
    engine::AudioSystem& audio() { return *g.engine().system<engine::AudioSystem>(); }
    int macka() { return g.find("MackaCela")->getComponent<engine::Animator>()->getInteger("MackaAnimacija"); }
    float usta() { return g.find("MackaCela")->getComponent<engine::Animator>()->getFloat("PricanjeFloat"); }
    float pricanjeDb() {
        float db = 0;
        audio().mixer().getFloat("PricanjeVolume", db);
        return db;
    }
    // A voice-like loud tone (about 0.3 mean absolute level), then nothing.
    static std::vector<float> glas(double sekundi, float amp = 0.5f, double hz = 220) {
        std::vector<float> s(static_cast<std::size_t>(sekundi * 44100));
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = amp * static_cast<float>(std::sin(2 * M_PI * hz * i / 44100.0));
        return s;
    }
    void reci(double sekundi) { mic->queue(glas(sekundi), 44100); }
    bool kanalSvira() { return uho->kanal() && uho->kanal()->isPlaying(); }
    // Steps frames until the predicate holds; the seconds it took, or -1.
    template <class P>
    double doK(P p, double najvise = 15) {
        for (double t = 0; t < najvise; t += harness::Driver::kFrame) {
            if (p()) return t;
            g.frames(1);
        }
        return -1;
    }
};
