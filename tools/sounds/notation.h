#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Music as text. Pitches count semitones, with middle C ("C4") at 60. A slip of the pen throws std::invalid_argument.
namespace sounds {

struct Event {
    std::string symbol;
    int step;
    int steps;
};

// Reads one word a step: "-" holds the event before it, "." rests, and any other word starts an event.
// "|" closes a bar, and takes no time. The line must be `bars` full bars long.
std::vector<Event> ParseLine(std::string_view line, int stepsPerBar, int bars);

struct Chord {
    int root;                  // in the range of the bass
    std::array<int, 3> voices; // ascending, round middle C
};

// Reads chord names such as "C F#m7 Bbmaj7 Gsus".
std::vector<Chord> ParseChords(std::string_view names);

// Reads a note name such as "C4", "F#5" or "Bb3".
int ParsePitch(std::string_view name);

double Hertz(int pitch);

} // namespace sounds
