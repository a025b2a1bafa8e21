#pragma once
// An instrument is a stack of layers; a note plays every layer into a mix.
#include "tools/sfx/Envelope.h"
#include "tools/sfx/Filter.h"
#include "tools/sfx/Mix.h"
#include "tools/sfx/Oscillator.h"

#include <cstdint>
#include <vector>

namespace ps::sfx {

struct Layer {
    Wave wave = Wave::Sine;
    bool fixedPitch = false; // true when the recipe gives "freq": the note's pitch is ignored
    double freq = 0.0;
    double ratio = 1.0;      // times the note's pitch otherwise
    double freqEnd = 0.0;    // absolute end of the sweep (fixed pitch); 0 means use `sweep`
    double sweep = 0.0;      // semitones over sweepTime
    double sweepTime = 0.0;  // 0: over the gate
    double detune = 0.0;     // cents
    double duty = 0.5;
    double vibratoRate = 0.0, vibratoDepth = 0.0; // Hz, semitones
    double tremoloRate = 0.0, tremoloDepth = 0.0; // Hz, 0..1
    double start = 0.0;      // seconds after the note starts
    double hold = 0.0;       // one-shot layers: seconds at sustain before the release
    Envelope env;
    FilterKind filter = FilterKind::None;
    double cutoff = 2000.0, cutoffEnd = 0.0, filterTime = 0.0, q = 0.707;
    double volume = 1.0;
    double drive = 0.0;      // tanh saturation amount before the filter
};

struct Instrument {
    std::vector<Layer> layers;
    // One-shot instruments (drums, effects) ignore the note length: each layer sounds for
    // attack + decay + hold. Others hold their sustain for as long as the note lasts.
    bool oneShot = false;
};

struct NoteEvent {
    double time = 0.0;     // seconds
    double duration = 0.0; // gate, seconds
    double freq = 0.0;     // 0 for an unpitched hit
    double velocity = 1.0;
};

// Renders one note into `out` at `rate` Hz. `seed` varies the noise per note.
void RenderNote(const Instrument& instrument, const NoteEvent& note, double rate, uint32_t seed, Mix& out);

// Seconds from the note start until the last layer has fully released.
double NoteTail(const Instrument& instrument, const NoteEvent& note);

} // namespace ps::sfx
