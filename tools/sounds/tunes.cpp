/*
 * Holds the tunes as text tables and hands them out as a list. In each tune a bar of melody has as
 * many words as each pattern, which is beats per bar times steps per beat, and there are as many
 * melody bars as chords. Keep these counts equal when editing a line. Fields left out take the
 * defaults of `Tune`: four beats, two steps a beat and no swing.
 */
#include "tunes.h"

namespace sounds {
namespace {

// Sixteen bars of 8 steps: 64 beats at 112 a minute last about 34 s. The last bar is silent but
// for three notes that lead back to the opening E5.
constexpr Tune strollInC{
    .beatsPerMinute = 112,
    .swing = 0.1,
    .lead = Marimba,
    .backing = ElectricPiano,
    .chords = "C Am7 F G  C Am7 Dm7 G  F G Em7 Am7  Dm7 G C Gsus",
    .melody = "E5 . G5 E5 . C5 D5 E5 | C5 - A4 - . . G4 A4 | C5 . F5 C5 . A4 C5 E5 | D5 - - - . G4 C5 D5 | "
              "E5 . G5 E5 . C5 E5 G5 | A5 - E5 - . . D5 E5 | F5 . E5 D5 . A4 C5 E5 | D5 - B4 - G4 - . . | "
              "A5 - - G5 F5 - C5 - | G5 - - F5 D5 - B4 - | G5 - - E5 D5 - B4 D5 | C5 - E5 - A4 - . . | "
              "F5 . A5 F5 . D5 E5 F5 | G5 - D5 - . B4 C5 D5 | E5 - D5 C5 - - . . | . . . . . G4 C5 D5",
    .backingPattern = ". . 123 - . 123 - .",
    .bassPattern = "1 - - 1 5 - 1 -",
    .drumPattern = "k s ws s k s ws s",
};

// Three beats of 2 steps make 6 words a bar. The backing strums 123 and then 234, the same chord
// with its lowest voice moved to the top.
constexpr Tune waltzInF{
    .beatsPerMinute = 96,
    .beatsPerBar = 3,
    .lead = MusicBox,
    .backing = Kalimba,
    .chords = "F Am Bb F  Gm7 Dm Gm7 C  F Am Bb Bbm  F C7 F C7",
    .melody = "A5 - - G5 A5 C6 | E6 - C6 - A5 - | D6 - - C6 Bb5 D6 | C6 - A5 - F5 - | "
              "Bb5 - - A5 G5 Bb5 | A5 - F5 - D5 - | G5 - A5 - Bb5 D6 | C6 - - - G5 - | "
              "A5 - - G5 A5 C6 | E6 - C6 - E6 - | F6 - - D6 Bb5 D6 | Db6 - - - Bb5 - | "
              "A5 - C6 - F5 A5 | G5 - - Bb5 E5 G5 | F5 - - - - - | . . C5 - E5 G5",
    .backingPattern = ". . 123 . 234 .",
    .bassPattern = "1 - - - - .",
    .drumPattern = "k . s . s .",
};

// A step lasts 60 / 84 / 2 = 0.357 s, so a swing of 0.28 makes every second step 0.1 s late. The
// eighth bar has E5 and not Eb5, because its chord is C7.
constexpr Tune loungeInEFlat{
    .beatsPerMinute = 84,
    .swing = 0.28,
    .lead = ElectricPiano,
    .backing = ElectricPiano,
    .chords = "Fm7 Bb7 Ebmaj7 Cm7  Fm7 Bb7 Gm7 C7  Abmaj7 Gm7 Bbsus Eb6",
    .melody = ". C5 Eb5 G5 - F5 Eb5 C5 | D5 - - F5 - - . . | . Bb4 D5 F5 - Eb5 D5 Bb4 | C5 - - G4 - - . . | "
              ". C5 Eb5 G5 - Ab5 G5 Eb5 | F5 - - D5 - - C5 D5 | F5 - D5 Bb4 - - G4 Bb4 | E5 - - G5 - - . . | "
              "G5 - Eb5 C5 - Eb5 G5 Ab5 | Bb5 - F5 D5 - - Bb4 C5 | Eb5 - F5 - C5 - Bb4 Eb5 | - - - - . . . .",
    .backingPattern = "123 - - 123 - - - .",
    .bassPattern = "1 - - . 5 - - 1",
    .drumPattern = "k . b s . k b s",
};

// Two beats of 3 steps also make 6 words a bar, but grouped in threes, unlike the waltz.
constexpr Tune liltInG{
    .beatsPerMinute = 66,
    .beatsPerBar = 2,
    .stepsPerBeat = 3,
    .lead = PluckedString,
    .backing = Pad,
    .chords = "G D Em C  G Am7 C D  Em Bm C G  Am7 D G D7",
    .melody = "B4 - D5 G5 - D5 | F#5 - E5 D5 - A4 | G4 - B4 E5 - F#5 | E5 - - - D5 C5 | "
              "B4 - D5 G5 - B5 | A5 - G5 E5 - C5 | E5 D5 C5 G4 - B4 | A4 - - - . . | "
              "G5 - F#5 E5 - B4 | F#5 - E5 D5 - B4 | E5 - G5 E5 D5 C5 | D5 - - B4 - G4 | "
              "A4 C5 E5 A5 - G5 | F#5 - D5 E5 - F#5 | G5 - - - - - | . . . D5 C5 A4",
    .backingPattern = "123 - - - - -",
    .bassPattern = "1 - - 5 - 8",
    .drumPattern = "k . s b . s",
};

// Eight chords, half as many as the longest tunes here. The backing plays one voice a step instead
// of strumming.
constexpr Tune airInD{
    .beatsPerMinute = 72,
    .lead = Flute,
    .backing = PluckedString,
    .chords = "D F#m7 G A  Bm7 G Em7 A7",
    .melody = "F#5 - - A5 E5 - D5 E5 | C#5 - - E5 A4 - - . | B4 - D5 F#5 G5 - F#5 D5 | E5 - - - - . D5 E5 | "
              "F#5 - - A5 B5 - A5 F#5 | G5 - F#5 D5 B4 - - . | G5 - F#5 E5 B4 - D5 - | E5 - - - C#5 - - .",
    .backingPattern = "1 2 3 4 2 3 4 3",
    .bassPattern = "1 - - - - - 5 -",
    .drumPattern = "k . s . b . s s",
};

// The bass moves on steps 1, 4 and 7, and the wood block joins it on 4 and 7.
constexpr Tune skipInGMinor{
    .beatsPerMinute = 124,
    .lead = Kalimba,
    .backing = Marimba,
    .chords = "Gm7 Eb Bb F  Gm7 Ebmaj7 Bb F  Cm7 Dm7 Eb F  Gm7 Eb F Gm",
    .melody = "G4 . D5 G5 . F5 D5 . | Eb5 . D5 Bb4 - - G4 . | F4 . Bb4 D5 . F5 D5 . | C5 - - A4 - - . . | "
              "G4 . D5 G5 . A5 Bb5 . | G5 . Eb5 D5 - - Bb4 . | D5 . F5 D5 . C5 Bb4 . | C5 - - - . . A4 Bb4 | "
              "C5 . Eb5 G5 - - F5 Eb5 | D5 . F5 A5 - - G5 F5 | G5 . Bb5 G5 . Eb5 G5 . | A5 - - F5 - - C5 . | "
              "G4 . D5 G5 . F5 D5 . | Eb5 . D5 Bb4 - - G4 Bb4 | C5 . A4 F4 . A4 C5 A4 | G4 - - - . . . .",
    .backingPattern = ". 1 23 . 1 23 . 2",
    .bassPattern = "1 - - 5 - - 8 .",
    .drumPattern = "k s s w k s w s",
};

} // namespace

// The copies stay valid, as their text views point at string literals, which live as long as the
// program.
std::vector<Tune> Tunes() {
    return {strollInC, waltzInF, loungeInEFlat, liltInG, airInD, skipInGMinor};
}

} // namespace sounds
