#pragma once

#include "samples.h"

namespace sounds {

// Plays one note held for `seconds`. The result starts and ends in silence, and rings on past the hold.
using Instrument = Signal (*)(double hertz, double seconds);

Signal Marimba(double hertz, double seconds);
Signal MusicBox(double hertz, double seconds);
Signal Kalimba(double hertz, double seconds);
Signal PluckedString(double hertz, double seconds);
Signal ElectricPiano(double hertz, double seconds);
Signal Flute(double hertz, double seconds);
Signal Pad(double hertz, double seconds);
Signal Bass(double hertz, double seconds);

// A dying tone that slides from one pitch towards another: a bubble going up, a drum going down.
struct Glide {
    double fromHertz;
    double toHertz;
    double slideSeconds;
    double decaySeconds;
};
Signal Blip(const Glide& glide);

// A breath of noise round `hertz`.
Signal Puff(double hertz, double attackSeconds, double decaySeconds);

Signal Kick();
Signal WoodBlock();
Signal Brush();
Signal Shaker();

} // namespace sounds
