/*
 * Makes, measures and reshapes signals that lie whole in memory. The filters, the fade and the
 * mixer change their signal in place, so a caller runs one after another on the same signal, as
 * `Noise` does. `SampleCount` turns every length and offset given in seconds into samples by
 * rounding, so equal times give equal counts.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace sounds {

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// Amplitude, not power, hence the 20: -60 dB gives 0.001 and 0 dB gives 1.
double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

double Rise(double time, double seconds) {
    const double x = std::clamp(time / seconds, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Signal Noise(double seconds, double hertz) {
    // The standard distributions differ between libraries; the engine itself does not.
    std::mt19937 random;
    Signal noise = Generate(seconds, [&](double) { return static_cast<double>(random()) / random.max() - 0.5; });
    // A single pass of either filter slopes gently; four of each narrow the band.
    for (int pass = 0; pass < 4; ++pass) {
        HighPass(noise, hertz);
        LowPass(noise, hertz);
    }
    // Needs at least one sample, as the RMS divides by the size.
    Scale(noise, 1 / Rms(noise));
    return noise;
}

void Mix(Signal& target, const Signal& source, double atSeconds, double gain) {
    const std::size_t offset = SampleCount(atSeconds);
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * gain;
    }
}

void Scale(Signal& signal, double gain) {
    for (double& sample : signal) {
        sample *= gain;
    }
}

void FadeOut(Signal& signal, double seconds) {
    const std::size_t count = std::min(signal.size(), SampleCount(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the end, so the last sample becomes 0.
        signal[signal.size() - 1 - i] *= Rise(static_cast<double>(i) / sampleRate, seconds);
    }
}

void LowPass(Signal& signal, double hertz) {
    const double follow = 1 - std::exp(-tau * hertz / sampleRate);
    double level = 0;
    for (double& sample : signal) {
        level += follow * (sample - level);
        sample = level;
    }
}

void HighPass(Signal& signal, double hertz) {
    Signal lows = signal;
    LowPass(lows, hertz);
    Mix(signal, lows, 0, -1);
}

Signal Wrap(const Signal& signal, double seconds) {
    Signal loop(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // In a loop of 100 samples, sample 250 is added to sample 50. The loop must hold at least
        // one sample.
        loop[i % loop.size()] += signal[i];
    }
    return loop;
}

double Peak(const Signal& signal) {
    const auto [lowest, highest] = std::ranges::minmax(signal);
    return std::max(-lowest, highest);
}

double Rms(const Signal& signal) {
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(signal.size()));
}

} // namespace sounds
