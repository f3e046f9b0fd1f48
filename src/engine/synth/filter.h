#pragma once

namespace engine {

enum class FilterType { Lowpass, Highpass, Bandpass };

// One- or two-pole filter whose cutoff may move while it runs. Two poles use the familiar
// biquad forms (band pass with 0 dB at the centre); one pole is the gentle 6 dB/octave slope,
// and a one-pole band pass is a high pass and a low pass at the same corner.
class Filter {
public:
    Filter(FilterType type, int poles, double q, int sampleRate);

    void setCutoff(double hz);
    void process(float* samples, int n);

private:
    FilterType type_;
    int poles_;
    double q_;
    double sampleRate_;
    double cutoff_ = -1.0;
    // biquad
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
    // one pole
    double alpha_ = 1;
    double low_ = 0, lowBand_ = 0;
};

}  // namespace engine
