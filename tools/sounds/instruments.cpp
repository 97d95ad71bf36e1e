/*
 * Synthesises the notes and drums from decaying waves and noise. Pitched instruments start from
 * Ring, which adds up sine overtones, or compute their wave sample by sample, and they render
 * longer than the hold so that the note can ring on. Blip and Puff take no hold; their length
 * follows from the decay. Each voice passes through Shape, which raises the start from silence and
 * fades the end, so that notes can be mixed in anywhere without clicks.
 */
#include "instruments.h"

#include <cmath>

namespace sounds {
namespace {

// A decay is the time to fall to 1/e; after this many of them a sound is 60 dB down.
constexpr double decaysToSilence = 7;

struct Overtone {
    double ratio;
    double level;
    double decaySeconds;
};

Signal Shape(Signal signal, double attackSeconds, double releaseSeconds) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= Rise(static_cast<double>(i) / sampleRate, attackSeconds);
    }
    FadeOut(signal, releaseSeconds);
    return signal;
}

Signal Ring(double hertz, double seconds, const std::vector<Overtone>& overtones) {
    Signal signal;
    for (const Overtone& overtone : overtones) {
        const double pitch = hertz * overtone.ratio;
        // Rolling off the top keeps high notes sweet and clear of aliasing.
        const double level = overtone.level * (1 - Rise(pitch - 4000, 8000));
        Mix(signal, Generate(seconds, [&](double time) {
                return level * std::exp(-time / overtone.decaySeconds) * std::sin(tau * pitch * time);
            }));
    }
    return signal;
}

} // namespace

Signal Marimba(double hertz, double seconds) {
    // Higher bars die sooner: the decay is 0.3 s at 440 Hz and 0.15 s two octaves up.
    const double decay = 0.3 * std::sqrt(440 / hertz);
    const Signal bar = Ring(hertz, seconds + 0.8, {{1, 1, decay}, {4, 0.35, decay / 4}, {9.9, 0.1, decay / 14}});
    return Shape(bar, 0.003, 0.4);
}

Signal MusicBox(double hertz, double seconds) {
    // No two teeth of a comb are quite in tune, and that is its shimmer.
    const Signal tooth =
        Ring(hertz, seconds + 1.1,
             {{1, 0.85, 0.6}, {1.002, 0.15, 0.8}, {2, 0.16, 0.35}, {3, 0.05, 0.2}, {6.27, 0.12, 0.06}});
    return Shape(tooth, 0.002, 0.9);
}

Signal Kalimba(double hertz, double seconds) {
    Signal tine = Ring(hertz, seconds + 0.8, {{1, 1, 0.4}, {2, 0.12, 0.15}, {3, 0.06, 0.1}, {5.9, 0.22, 0.035}});
    Mix(tine, Puff(500, 0.002, 0.008), 0, 0.1);
    return Shape(tine, 0.003, 0.6);
}

Signal PluckedString(double hertz, double seconds) {
    constexpr double pluckPoint = 0.19;
    std::vector<Overtone> overtones;
    for (double n = 1; n <= 12; ++n) {
        const double stiffness = 1 + 0.00006 * n * n;
        // A string hardly sounds the overtones that have a node near the point where it is
        // plucked. At 0.19 of its length, the fifth gets sin(0.95 pi), about 0.16, against 0.56
        // for the first, before the power of n lowers it further.
        const double level = std::sin(tau / 2 * n * pluckPoint) / std::pow(n, 1.6);
        overtones.push_back({n * stiffness, level, 0.8 / (1 + 0.0006 * hertz * std::pow(n, 1.4))});
    }
    return Shape(Ring(hertz, seconds + 0.4, overtones), 0.004, 0.4);
}

Signal ElectricPiano(double hertz, double seconds) {
    Signal tone = Generate(seconds + 0.2, [&](double time) {
        const double phase = tau * hertz * time;
        // How far the wave bends its own phase. It falls from 1.25 towards 0.35, so a note starts
        // bright and mellows.
        const double bark = 0.35 + 0.9 * std::exp(-time / 0.25);
        const double tine = 0.05 * std::exp(-time / 0.04) * std::sin(7 * phase);
        const double tremolo = 1 + 0.1 * std::sin(tau * 4.2 * time);
        return (std::sin(phase + bark * std::sin(phase)) + tine) * std::exp(-time / 0.95) * tremolo;
    });
    HighPass(tone, 60);
    return Shape(tone, 0.004, 0.2);
}

Signal Flute(double hertz, double seconds) {
    const double length = seconds + 0.08;
    double phase = 0;
    Signal tone = Generate(length, [&](double time) {
        // A player lets the note settle before adding vibrato.
        const double vibrato = Rise(time - 0.15, 0.5) * std::sin(tau * 5 * time);
        // Vibrato changes the pitch from sample to sample, so the phase is summed instead of
        // computed from the time. This needs Generate to call once per sample, in order.
        phase += tau * hertz * (1 + 0.004 * vibrato) / sampleRate;
        const double pipe =
            std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.09 * std::sin(3 * phase) + 0.02 * std::sin(4 * phase);
        return pipe * (1 + 0.08 * vibrato) * std::exp(-time / 3.5);
    });
    Mix(tone, Noise(length, 2 * hertz), 0, 0.012);
    Mix(tone, Puff(3 * hertz, 0.02, 0.03), 0, 0.07);
    return Shape(tone, 0.06, 0.15);
}

Signal Pad(double hertz, double seconds) {
    Signal choir;
    for (const double detune : {-0.003, 0.0, 0.0035}) {
        const Signal voice = Ring(hertz * (1 + detune), seconds + 0.35, {{1, 1, 8}, {2, 0.3, 5}, {3, 0.12, 3}});
        // The three weights add up to 1, and the two detuned voices beat softly against the middle
        // one.
        Mix(choir, voice, 0, detune == 0 ? 0.6 : 0.2);
    }
    return Shape(choir, 0.25, 0.5);
}

Signal Bass(double hertz, double seconds) {
    // Phone speakers cannot play the fundamental; the overtones carry the line there.
    const Signal string = Ring(hertz, seconds + 0.06, {{1, 1, 1.1}, {2, 0.45, 0.6}, {3, 0.2, 0.3}, {4, 0.08, 0.15}});
    return Shape(string, 0.012, 0.1);
}

Signal Blip(const Glide& glide) {
    double phase = 0;
    const Signal tone = Generate(decaysToSilence * glide.decaySeconds, [&](double time) {
        // After slideSeconds, 37% of the way is left: a glide from 220 to 784 Hz has then reached
        // about 577 Hz.
        const double hertz = std::lerp(glide.toHertz, glide.fromHertz, std::exp(-time / glide.slideSeconds));
        phase += tau * hertz / sampleRate;
        return (std::sin(phase) + 0.1 * std::sin(2 * phase)) * std::exp(-time / glide.decaySeconds);
    });
    return Shape(tone, 0.004, glide.decaySeconds);
}

Signal Puff(double hertz, double attackSeconds, double decaySeconds) {
    Signal noise = Noise(decaysToSilence * decaySeconds, hertz);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] *= std::exp(-static_cast<double>(i) / sampleRate / decaySeconds);
    }
    return Shape(noise, attackSeconds, decaySeconds);
}

Signal Kick() {
    return Blip({.fromHertz = 130, .toHertz = 55, .slideSeconds = 0.02, .decaySeconds = 0.06});
}

Signal WoodBlock() {
    return Shape(Ring(830, 0.12, {{1, 0.45, 0.016}, {1.58, 0.22, 0.01}, {2.7, 0.1, 0.006}}), 0.001, 0.02);
}

Signal Brush() {
    Signal brush = Puff(2000, 0.006, 0.05);
    // The balance within the kit is set here, since the arranger weighs a hit by its place in the
    // music and not by its drum.
    Scale(brush, 0.13);
    return brush;
}

Signal Shaker() {
    Signal shaker = Puff(5000, 0.014, 0.02);
    Scale(shaker, 0.11);
    return shaker;
}

} // namespace sounds
