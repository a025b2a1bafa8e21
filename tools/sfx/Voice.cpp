/*
 * Synthesises notes by adding each layer of an instrument into a shared mix, sample by sample:
 * oscillator, drive, filter, then envelope and tremolo. Gate supplies the held time to both the
 * rendering and NoteTail, so callers can size a buffer from the same timing that is later drawn.
 */
#include "tools/sfx/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ps::sfx {

namespace {

double Gate(const Instrument& instrument, const Layer& layer, const NoteEvent& note) {
    if (instrument.oneShot) return std::max(layer.env.attack, 0.0) + std::max(layer.env.decay, 0.0) + layer.hold;
    return note.duration;
}

// Measured from the note's start, not the mix's. The release floor must match the one in
// RenderLayer, or the tail would disagree with the samples drawn.
double LayerEnd(const Instrument& instrument, const Layer& layer, const NoteEvent& note) {
    return layer.start + Gate(instrument, layer, note) + std::max(layer.env.release, 0.0005);
}

void RenderLayer(const Instrument& instrument, const Layer& layer, const NoteEvent& note, double rate,
                 uint32_t seed, Mix& out) {
    double base = layer.fixedPitch ? layer.freq : note.freq * layer.ratio;
    base *= std::pow(2.0, layer.detune / 1200.0);
    if (base <= 0.0 && layer.wave != Wave::Noise) return; // a pitched layer on an unpitched hit
    double sweepSemis = layer.sweep;
    // An absolute end pitch replaces the semitone sweep. Base already includes detune, so the
    // sweep lands on freqEnd exactly: 440 to 110 Hz is -24 semitones.
    if (layer.fixedPitch && layer.freqEnd > 0.0 && base > 0.0) sweepSemis = 12.0 * std::log2(layer.freqEnd / base);

    double gate = Gate(instrument, layer, note);
    double length = gate + std::max(layer.env.release, 0.0005);
    double sweepTime = layer.sweepTime > 0.0 ? layer.sweepTime : std::max(gate, 1e-3);
    double filterTime = layer.filterTime > 0.0 ? layer.filterTime : length;
    double cutoffRatio = layer.cutoffEnd > 0.0 ? layer.cutoffEnd / layer.cutoff : 1.0;
    // Brings a full-scale input of 1.0 back to 1.0 after the tanh, whatever the drive amount.
    double driveNorm = layer.drive > 0.0 ? 1.0 / std::tanh(1.0 + layer.drive) : 1.0;

    Oscillator osc(layer.wave, seed);
    Svf filter(layer.filter, layer.q);
    auto first = static_cast<int64_t>(std::llround((note.time + layer.start) * rate));
    auto count = static_cast<int64_t>(std::ceil(length * rate));
    double gain = layer.volume * note.velocity;
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / rate;
        // The sweep stops at sweepTime and holds its final pitch through the rest of the layer,
        // including the release.
        double semis = sweepSemis * std::min(t / sweepTime, 1.0);
        if (layer.vibratoDepth > 0.0) {
            semis += layer.vibratoDepth * std::sin(2.0 * std::numbers::pi * layer.vibratoRate * t);
        }
        double f = base * std::pow(2.0, semis / 12.0);
        double s = osc.Next(f, rate, layer.duty);
        if (layer.drive > 0.0) s = std::tanh(s * (1.0 + layer.drive)) * driveNorm;
        if (layer.filter != FilterKind::None) {
            // The cutoff moves by equal ratios in equal times: from 2000 to 500 Hz it passes 1000
            // Hz halfway.
            double cutoff = layer.cutoff * std::pow(cutoffRatio, std::min(t / filterTime, 1.0));
            s = filter.Process(s, cutoff, rate);
        }
        double level = layer.env.Level(t, gate);
        if (layer.tremoloDepth > 0.0) {
            // The cosine starts at its top, so tremolo never weakens the onset; depth 0.5 swings
            // the level between 1 and 0.5.
            double lfo = 0.5 + 0.5 * std::cos(2.0 * std::numbers::pi * layer.tremoloRate * t);
            level *= 1.0 - layer.tremoloDepth * (1.0 - lfo);
        }
        out.Add(first + i, s * level * gain);
    }
}

} // namespace

void RenderNote(const Instrument& instrument, const NoteEvent& note, double rate, uint32_t seed, Mix& out) {
    uint32_t layerSeed = seed;
    for (const Layer& layer : instrument.layers) {
        // Steps a wrapping linear congruential generator so that layers of one note get different
        // seeds.
        layerSeed = layerSeed * 1664525u + 1013904223u;
        RenderLayer(instrument, layer, note, rate, layerSeed, out);
    }
}

double NoteTail(const Instrument& instrument, const NoteEvent& note) {
    double tail = 0.0;
    for (const Layer& layer : instrument.layers) tail = std::max(tail, LayerEnd(instrument, layer, note));
    return tail;
}

} // namespace ps::sfx
