#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace sounds {

inline constexpr int sampleRate = 44100;
inline constexpr double tau = 2 * std::numbers::pi;

// One channel of samples; full scale is 1.
using Signal = std::vector<double>;

// One signal for mono, or left and right, of equal length.
using Channels = std::vector<Signal>;

std::size_t SampleCount(double seconds);
double Gain(double decibels);

// A smooth ramp from 0 at time 0 to 1 at `seconds`, flat on both sides.
double Rise(double time, double seconds);

// Calls `wave` once for each sample, in order, with the time in seconds.
template <typename Wave> Signal Generate(double seconds, Wave wave) {
    Signal signal(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] = wave(static_cast<double>(i) / sampleRate);
    }
    return signal;
}

// Noise in a broad band round `hertz`, at an RMS of 1 and the same on every run.
Signal Noise(double seconds, double hertz);

// Adds `source` to `target`, which grows as needed.
void Mix(Signal& target, const Signal& source, double atSeconds = 0, double gain = 1);

void Scale(Signal& signal, double gain);
void FadeOut(Signal& signal, double seconds);
void LowPass(Signal& signal, double hertz);
void HighPass(Signal& signal, double hertz);

// Folds whatever rings past `seconds` onto the start, as a listener hears it on the second time round.
Signal Wrap(const Signal& signal, double seconds);

double Peak(const Signal& signal);
double Rms(const Signal& signal);

} // namespace sounds
