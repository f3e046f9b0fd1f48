#pragma once
// The talking cat's ears: opens the microphone, measures how loud it is every frame, tells
// the listen-and-repeat cycle when the player starts speaking and when a second of silence
// ends it (seven seconds at the most), and then plays what it heard back at a higher pitch.
//
// The capture goes into a 10 s looping clip played live by this object's own audio source,
// kept silent by the "PricanjeVolume" mixer parameter at -80 dB: the level is read from that
// source's output. Three seconds of listening plus seven of recording fit the ten seconds, so
// nothing of one cycle is overwritten before it is played back.
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
class Microphone;
}  // namespace engine

namespace game {

class slusanjeIsmaranje;

class MicControlC : public engine::Component {
public:
    static constexpr float kDuzinaSnimka = 10;  // the looping capture, seconds
    static constexpr double kCekanje = 0.5;     // before the microphone opens
    static constexpr double kSlusanje = 3;      // the listening window
    static constexpr double kTisina = 1;        // a silence window
    static constexpr double kNajduze = 7;       // the longest recording
    static constexpr float kVisina = 1.4f;      // the pitch she repeats at
    static constexpr double kPrviUzorak = 1;    // how long a device may take to deliver
    static constexpr const char* kParametar = "PricanjeVolume";

    std::string selectedDevice;
    float sensitivity = 100;
    float loudness = 0;
    float sourceVolume = 80;
    int minFreq = 0, maxFreq = 0;
    int amountSamples = 256;
    bool buttonToSpeak = false;
    float mTimer = 0;
    float mRefTime = 10;
    bool slusha = false;
    bool snima = false;
    slusanjeIsmaranje* SlushanjeSkripta = nullptr;
    float PragCula = 50;
    float Vreme = 0;
    bool Provera = false;
    bool cuo = false;
    bool prestaoSnimanje = false;

    static void describe(engine::Describe<MicControlC>& d);
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void ProveriSlushanje();
    void Snimaj();

    bool mikrofonRadi() const { return mikrofonUkljucen_; }
    engine::AudioSource* kanal() const { return kanal_; }

private:
    engine::Routine slushaj();
    engine::Routine prozorTisine();
    engine::Routine granica();
    engine::Routine pokreniMikrofon(bool zatimSlushaj);
    void zaustaviMikrofon();
    void ugasiUredjaj();
    void zaustaviIPusti();
    void izgubljenUredjaj();
    void glasnoca(float dB);
    void javiSlushanje(bool cuo);
    engine::Microphone* mikrofon() const;

    engine::AudioSource* kanal_ = nullptr;
    std::vector<float> uzorci_;  // the last output samples, kept between frames
    bool mikrofonUkljucen_ = false;
    bool pokrece_ = false;  // waiting for the device's first sample
};

}  // namespace game
