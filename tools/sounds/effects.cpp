/*
 * Builds short mono effects from the instruments, one function for each. A function layers blips,
 * phrases and strums in one signal at hand-set offsets and weights, then passes it to Master.
 * Master adds the room, sets the length, filters, fades and sets the peak, so the weights inside
 * an effect matter only against each other.
 */
#include "effects.h"

#include "instruments.h"
#include "notation.h"
#include "reverb.h"

namespace sounds {
namespace {

struct Finish {
    double seconds;
    double reverb;
    double peakDecibels = -9; // leaves room for several effects over the music
};

double HertzOf(std::string_view note) {
    return Hertz(ParsePitch(note));
}

// A line of one bar, of any number of steps.
Signal Phrase(Instrument instrument, std::string_view line, int steps, double stepSeconds) {
    // The step count is given as the bar length, so ParseLine throws if the line has more or fewer
    // steps than the caller states.
    Signal phrase;
    for (const Event& event : ParseLine(line, steps, 1)) {
        Mix(phrase, instrument(HertzOf(event.symbol), event.steps * stepSeconds), event.step * stepSeconds);
    }
    return phrase;
}

Signal Strum(Instrument instrument, std::initializer_list<std::string_view> notes, double seconds) {
    Signal chord;
    double time = 0;
    for (const std::string_view note : notes) {
        Mix(chord, instrument(HertzOf(note), seconds), time);
        // Notes enter 18 ms apart, so the last of five starts 72 ms after the first.
        time += 0.018;
    }
    return chord;
}

// Nearly a pure tone: bright overtones are what tire the ear in a sound heard hundreds of times.
Signal Chime(std::string_view note, double decaySeconds) {
    const double hertz = HertzOf(note);
    return Blip({.fromHertz = 0.98 * hertz, .toHertz = hertz, .slideSeconds = 0.01, .decaySeconds = decaySeconds});
}

Signal Pop() {
    // A rise from 220 Hz towards 784 Hz, over a quieter fall from 300 Hz towards 147 Hz, with a
    // faint puff of noise at the front.
    Signal pop = Blip({.fromHertz = 220, .toHertz = HertzOf("G5"), .slideSeconds = 0.032, .decaySeconds = 0.04});
    Mix(pop, Blip({.fromHertz = 300, .toHertz = HertzOf("D3"), .slideSeconds = 0.015, .decaySeconds = 0.045}), 0, 0.5);
    Mix(pop, Puff(1800, 0.001, 0.005), 0, 0.1);
    return pop;
}

Signal Master(Signal sound, const Finish& finish) {
    // The order matters: the reverb is added before the cut so that its tail can fill the given
    // length, and the peak is set last because the filter and the fade change it.
    Mix(sound, Reverb(sound, finish.seconds), 0, finish.reverb);
    sound.resize(SampleCount(finish.seconds));
    HighPass(sound, 40);
    FadeOut(sound, finish.seconds / 3);
    Scale(sound, Gain(finish.peakDecibels) / Peak(sound));
    return sound;
}

} // namespace

// Spawn and shot sound at every drop, so they stay a little under the merge.
Signal SpawnEffect() {
    const Signal bubble =
        Blip({.fromHertz = 380, .toHertz = HertzOf("D5"), .slideSeconds = 0.014, .decaySeconds = 0.024});
    return Master(bubble, {.seconds = 0.18, .reverb = 0.1, .peakDecibels = -12});
}

Signal ShotEffect() {
    Signal sound = Blip({.fromHertz = 700, .toHertz = HertzOf("G3"), .slideSeconds = 0.05, .decaySeconds = 0.045});
    Mix(sound, Puff(1300, 0.035, 0.04), 0, 0.13);
    return Master(sound, {.seconds = 0.28, .reverb = 0.08, .peakDecibels = -11});
}

Signal MergeEffect() {
    Signal sound = Pop();
    Mix(sound, Chime("G5", 0.12), 0.04, 0.35);
    Mix(sound, Chime("D6", 0.09), 0.05, 0.45);
    Mix(sound, Chime("G6", 0.12), 0.105, 0.4);
    return Master(sound, {.seconds = 0.65, .reverb = 0.25});
}

Signal WinEffect() {
    constexpr double step = 0.095;
    constexpr std::string_view call = "D5 G5 A5 B5 - G5 C6 - G5 E5 - G5 A5 - F#5 D6 - C6 B5 - - - - - - - - -";
    Signal sound = Phrase(ElectricPiano, call, 28, step);
    Mix(sound, Phrase(Marimba, call, 28, step), 0, 0.6);
    // Each word here lasts three steps of the call, so the bass changes at call steps 0, 6, 12 and
    // 18, where the four strums below enter. The call's last note also starts at step 18.
    Mix(sound, Phrase(Bass, "G2 - C3 - D3 - G2 - - -", 10, 3 * step), 0, 0.6);
    Mix(sound, Strum(PluckedString, {"B3", "D4", "G4"}, 4 * step), 0, 0.6);
    Mix(sound, Strum(PluckedString, {"C4", "E4", "G4"}, 4 * step), 6 * step, 0.6);
    Mix(sound, Strum(PluckedString, {"D4", "F#4", "A4"}, 4 * step), 12 * step, 0.6);
    Mix(sound, Strum(ElectricPiano, {"D4", "G4", "B4", "D5", "G5"}, 1.3), 18 * step, 0.4);
    Mix(sound, Phrase(MusicBox, "D6 G6 B6 D7 B6 G6", 6, 0.07), 20 * step, 0.3);
    return Master(sound, {.seconds = 3.4, .reverb = 0.3});
}

Signal LoseEffect() {
    constexpr double step = 0.13;
    Signal sound = Phrase(ElectricPiano, "D5 - Bb4 - A4 - F#4 - G4 - - - - - -", 15, step);
    Mix(sound, Strum(Marimba, {"C4", "Eb4"}, step), 0, 0.3);
    Mix(sound, Strum(Marimba, {"A3", "D4"}, step), 4 * step, 0.3);
    // Step 8, 1.04 s in, is where the phrase lands on its last, held note.
    Mix(sound, Strum(ElectricPiano, {"G2", "G3", "Bb3", "D4"}, 1), 8 * step, 0.35);
    return Master(sound, {.seconds = 2.4, .reverb = 0.3});
}

// Two drops, and what they merge into.
Signal LogoEffect() {
    Signal sound = Pop();
    Mix(sound, Pop(), 0.17);
    Mix(sound, Strum(Marimba, {"G3", "D4", "B4"}, 0.5), 0.38, 0.4);
    Mix(sound, Phrase(MusicBox, "G5 B5 D6 A6 G6 -", 6, 0.07), 0.38, 0.36);
    return Master(sound, {.seconds = 1.8, .reverb = 0.3});
}

} // namespace sounds
