#pragma once

#include "instruments.h"

#include <string_view>
#include <vector>

namespace sounds {

// The melody and the patterns are lines as ParseLine reads them. A pattern is one bar, played under every chord.
struct Tune {
    double beatsPerMinute;
    int beatsPerBar = 4;
    int stepsPerBeat = 2;
    double swing = 0; // how late every second step comes, in steps

    Instrument lead;
    Instrument backing;

    std::string_view chords; // one a bar
    std::string_view melody;
    std::string_view backingPattern; // 1 to 3: the chord's voices, 4: the lowest an octave up; "123" strums
    std::string_view bassPattern;    // 1: root, 5: fifth, 8: octave
    std::string_view drumPattern;    // k: kick, w: wood block, b: brush, s: shaker; "ks" plays both
};

std::vector<Tune> Tunes();

} // namespace sounds
