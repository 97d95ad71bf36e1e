/*
 * Turns a tune's text into a stereo loop of fixed loudness. The constructor parses the chords, and
 * their number sets the length in bars. Each of the four parts is then parsed into events,
 * rendered note by note into a mono track through Strike, and handed to Place, which levels, pans
 * and reverberates it into the shared mix. Timing goes through TimeOf, so swing and lead-in reach
 * each part alike. The whole mix is scaled once at the end, because the level of the sum is not
 * known before that.
 */
#include "arranger.h"

#include "notation.h"
#include "reverb.h"

#include <cmath>
#include <map>

namespace sounds {
namespace {

constexpr double loopDecibels = -22;
constexpr double roomSeconds = 1.7;
constexpr double strumSeconds = 0.014;

// Puts the seam in the calm just before the first beat, where the encoder's error is smallest.
constexpr double leadInSeconds = 0.03;

// A player's place in the mix. The level is measured, so any instrument can take the seat.
struct Seat {
    double decibels;
    double pan; // -1 is left, 1 is right
    double reverb;
};

class Arranger {
public:
    explicit Arranger(const Tune& tune)
        : _tune(tune), _chords(ParseChords(tune.chords)), _bars(static_cast<int>(_chords.size())),
          _stepsPerBar(tune.beatsPerBar * tune.stepsPerBeat),
          _stepSeconds(60 / tune.beatsPerMinute / tune.stepsPerBeat) {}

    Channels Play() const {
        Channels mix(2);
        Place(mix, Melody(), {.decibels = 0, .pan = 0.12, .reverb = 0.26});
        Place(mix, Backing(), {.decibels = -4, .pan = -0.3, .reverb = 0.34});
        Place(mix, BassLine(), {.decibels = -2.5, .pan = 0, .reverb = 0.04});
        Place(mix, Drums(), {.decibels = -13, .pan = 0.15, .reverb = 0.2});

        // The RMS over both channels together. Using one factor for the two keeps the balance that
        // panning gave them.
        const double rms = std::hypot(Rms(mix[0]), Rms(mix[1])) / std::numbers::sqrt2;
        for (Signal& channel : mix) {
            Scale(channel, Gain(loopDecibels) / rms);
        }
        return mix;
    }

private:
    Signal Melody() const {
        Signal track;
        for (const Event& event : ParseLine(_tune.melody, _stepsPerBar, _bars)) {
            Strike(track, event, Note(_tune.lead, ParsePitch(event.symbol), event));
        }
        return track;
    }

    Signal Backing() const {
        Signal track;
        for (const Event& event : EveryBar(_tune.backingPattern)) {
            const auto [low, middle, high] = ChordAt(event).voices;
            // Digits pick chord voices from the bottom up, and 4 repeats the lowest an octave
            // higher. They are struck in the order written, so "321" strums downwards.
            const std::map<char, int> pitches{{'1', low}, {'2', middle}, {'3', high}, {'4', low + 12}};
            double delay = 0;
            for (const char voice : event.symbol) {
                Strike(track, event, Note(_tune.backing, pitches.at(voice), event), delay);
                delay += strumSeconds;
            }
        }
        return track;
    }

    Signal BassLine() const {
        const std::map<std::string, int> intervals{{"1", 0}, {"5", 7}, {"8", 12}};
        Signal track;
        for (const Event& event : EveryBar(_tune.bassPattern)) {
            Strike(track, event, Note(Bass, ChordAt(event).root + intervals.at(event.symbol), event));
        }
        return track;
    }

    Signal Drums() const {
        const std::map<char, Signal> kit{{'k', Kick()}, {'w', WoodBlock()}, {'b', Brush()}, {'s', Shaker()}};
        Signal track;
        for (const Event& event : EveryBar(_tune.drumPattern)) {
            for (const char drum : event.symbol) {
                Strike(track, event, kit.at(drum));
            }
        }
        return track;
    }

    std::vector<Event> EveryBar(std::string_view pattern) const {
        std::vector<Event> events;
        for (int bar = 0; bar < _bars; ++bar) {
            for (Event event : ParseLine(pattern, _stepsPerBar, 1)) {
                // Steps come back counted from the bar's own start. With 8 steps a bar, step 3 of
                // bar 2 becomes 19, and ChordAt divides that back to bar 2.
                event.step += bar * _stepsPerBar;
                events.push_back(event);
            }
        }
        return events;
    }

    const Chord& ChordAt(const Event& event) const {
        return _chords[static_cast<std::size_t>(event.step / _stepsPerBar)];
    }

    // Swing delays odd steps only. At a swing of 0.2, step 3 sounds at 3.2 steps, so a one-step
    // note lasts 1.2 steps from step 2 and 0.8 from step 3.
    double TimeOf(int step) const { return leadInSeconds + (step + (step % 2) * _tune.swing) * _stepSeconds; }

    Signal Note(Instrument instrument, int pitch, const Event& event) const {
        return instrument(Hertz(pitch), TimeOf(event.step + event.steps) - TimeOf(event.step));
    }

    // Leaning on the beat, and swelling through each four-bar phrase, keeps the playing from sounding mechanical.
    void Strike(Signal& track, const Event& event, const Signal& sound, double delay = 0) const {
        const double accent = event.step % _tune.stepsPerBeat == 0 || event.steps > 1 ? 1 : 0.82;
        // The factor runs from 0.93 at the start of a phrase to 1.07 two bars in, and back.
        const double swell = 1 - 0.07 * std::cos(tau * event.step / (4 * _stepsPerBar));
        Mix(track, sound, TimeOf(event.step) + delay, accent * swell);
    }

    void Place(Channels& mix, const Signal& track, const Seat& seat) const {
        const double loopSeconds = _bars * _stepsPerBar * _stepSeconds;
        const double gain = Gain(seat.decibels) / Rms(Wrap(track, loopSeconds));
        for (const Side side : {Side::Left, Side::Right}) {
            const bool left = side == Side::Left;
            Signal heard;
            // The squares of the two gains add up to 2 at any pan, which keeps the power steady: a
            // pan of 0.12 gives 0.938 left and 1.058 right.
            Mix(heard, track, 0, std::sqrt(left ? 1 - seat.pan : 1 + seat.pan));
            Mix(heard, Reverb(track, roomSeconds, side), 0, seat.reverb);
            HighPass(heard, 25);
            Mix(mix[left ? 0 : 1], Wrap(heard, loopSeconds), 0, gain);
        }
    }

    Tune _tune;
    // Must stay declared before _bars, whose initialiser reads its size.
    std::vector<Chord> _chords;
    int _bars;
    int _stepsPerBar;
    double _stepSeconds;
};

} // namespace

Channels Arrange(const Tune& tune) {
    return Arranger(tune).Play();
}

} // namespace sounds
