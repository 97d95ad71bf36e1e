/*
 * Parses the text form of tunes into events, chords and pitches, and turns pitches into
 * frequencies. Lines and chord lists are split at white space; TakeLetter reads the front of a
 * note or chord name and leaves the rest, an octave or a kind of chord, to its caller. A line with
 * the wrong number of steps throws, so a miscounted bar cannot shift the music after it.
 */
#include "notation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

constexpr int lowestRoot = 40;
constexpr int lowestVoice = 54;

// Four-note chords leave their root to the bass.
const std::map<std::string_view, std::array<int, 3>> chordShapes{
    {"", {0, 4, 7}},   {"m", {0, 3, 7}},   {"sus", {0, 5, 7}},   {"6", {4, 7, 9}},
    {"7", {4, 7, 10}}, {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}},
};

void Require(bool condition, std::string_view problem, std::string_view text) {
    if (!condition) {
        throw std::invalid_argument(std::string(problem) + ": " + std::string(text));
    }
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// Takes the letter and its accidental off the front of `name`, and returns their semitones above C.
int TakeLetter(std::string_view& name) {
    // The index in this string is the number of semitones above C: D is at 2, F at 5.
    const std::size_t natural = std::string_view("C D EF G A B").find(name.at(0));
    Require(natural != std::string_view::npos, "unknown note", name);
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') - name.starts_with('b');
    name.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(natural) + accidental;
}

// Keeping every chord within one octave makes the voices move by small steps.
int InOctaveFrom(int lowest, int pitch) {
    // The remainder is made positive because % keeps the sign of a negative left side. From 54, a
    // pitch of 7 gives -47 % 12 = -11, then 1, hence 55.
    return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

Chord ParseChord(std::string_view name) {
    const int root = TakeLetter(name);
    Require(chordShapes.contains(name), "unknown kind of chord", name);
    Chord chord{InOctaveFrom(lowestRoot, root), chordShapes.at(name)};
    for (int& voice : chord.voices) {
        // For a C chord, 0, 4 and 7 become 60, 64 and 55, hence the sort below.
        voice = InOctaveFrom(lowestVoice, root + voice);
    }
    std::ranges::sort(chord.voices);
    return chord;
}

} // namespace

// For example, "C4 - . E4 |" at four steps a bar gives C4 at step 0 for two steps and E4 at step 3
// for one.
std::vector<Event> ParseLine(std::string_view line, int stepsPerBar, int bars) {
    std::vector<Event> events;
    int step = 0;
    for (const std::string& word : Words(line)) {
        if (word == "|") {
            Require(step % stepsPerBar == 0, "misplaced bar line", line);
            continue;
        }
        if (word == "-") {
            Require(!events.empty(), "nothing to hold", line);
            ++events.back().steps;
        } else if (word != ".") {
            events.push_back({word, step, 1});
        }
        ++step;
    }
    Require(step == stepsPerBar * bars, "wrong number of steps", line);
    return events;
}

std::vector<Chord> ParseChords(std::string_view names) {
    std::vector<Chord> chords;
    std::ranges::transform(Words(names), std::back_inserter(chords), ParseChord);
    return chords;
}

int ParsePitch(std::string_view name) {
    const int semitones = TakeLetter(name);
    // "Bb3" gives 12 * 4 + 10 = 58, where 10 is B at 11 less the flat.
    return 12 * (std::stoi(std::string(name)) + 1) + semitones;
}

double Hertz(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

} // namespace sounds
