#include "reverb.h"

#include <array>

namespace sounds {
namespace {

// Primes, in samples, so that the echoes do not pile up on one pitch.
constexpr std::array<std::size_t, 10> echoDelays{1051, 1153, 1259, 1381, 1493, 1621, 1753, 1889, 2029, 2203};
constexpr std::array<std::size_t, 4> diffuserDelays{601, 421, 263, 149};

Signal Echoes(const Signal& dry, std::size_t delay, double seconds) {
    const double feedback = Gain(-60 * static_cast<double>(delay) / (seconds * sampleRate));
    Signal wet(dry.size());
    double dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        dulled += 0.65 * (wet[i - delay] - dulled);
        wet[i] = dry[i - delay] + feedback * dulled;
    }
    return wet;
}

// An all-pass filter: smears each echo in time and leaves its tone alone.
Signal Diffuse(const Signal& input, std::size_t delay) {
    constexpr double feedback = 0.6;
    Signal output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const double delayed = i < delay ? 0 : input[i - delay] + feedback * output[i - delay];
        output[i] = delayed - feedback * input[i];
    }
    return output;
}

} // namespace

Signal Reverb(Signal dry, double seconds, Side side) {
    // Slightly different rooms for the two ears make the sound wide.
    const std::size_t stretch = side == Side::Left ? 0 : 38;
    dry.resize(dry.size() + SampleCount(seconds));
    HighPass(dry, 250);
    LowPass(dry, 4500);

    Signal wet;
    for (const std::size_t delay : echoDelays) {
        Mix(wet, Echoes(dry, delay + stretch, seconds), 0, 0.2);
    }
    for (const std::size_t delay : diffuserDelays) {
        wet = Diffuse(wet, delay + stretch);
    }
    return wet;
}

} // namespace sounds
