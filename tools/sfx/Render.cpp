/*
 * Renders a recipe into one mono buffer: notes go through RenderNote, buffer effects follow, and
 * Normalise sets the final peak. RenderSound first adds up how long the sound can ring, because
 * its buffer is allocated before any note is drawn. RenderMusic takes its length from bars and
 * tempo and makes two passes over the tracks, since ducking needs the hits gathered in the first.
 * Noise seeds derive from the recipe path, so a rerun uses the same ones.
 */
#include "tools/sfx/Render.h"

#include "tools/sfx/Notes.h"
#include "tools/sfx/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace ps::sfx {

namespace {

// 32-bit FNV-1a; the multiplication wraps by design. Renaming a recipe's path changes its seed and
// so its noise.
uint32_t Hash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Drops the silent end of a sound whose length was worked out from its envelopes, so the
// clip's length (which the game uses to time clean-up) is what is heard. -50 dB is inaudible in play.
void TrimSilentTail(Mix& mix) {
    // The threshold is relative to the peak, so trimming works the same before Normalise: a peak
    // of 0.5 drops trailing samples up to 0.0015.
    const float floor = mix.Peak() * 0.003f;
    size_t end = mix.Size();
    while (end > 1 && std::fabs(mix.samples[end - 1]) <= floor) --end;
    mix.samples.resize(end);
}

void Normalise(Mix& mix, double peak) {
    float current = mix.Peak();
    // Scales up as well as down: a peak of 0.4 with a target of 0.8 doubles every sample. A silent
    // mix is skipped to avoid dividing by zero.
    if (current > 0.0f) mix.Scale(peak / current);
}

// The effect's own layers play as one one-shot note at their fixed pitches.
Instrument LayersAsInstrument(const SoundRecipe& sound) {
    Instrument inst;
    inst.layers = sound.layers;
    // One-shot makes the voice take its gate from each layer's envelope, so the caller's default
    // NoteEvent with zero duration still sounds.
    inst.oneShot = true;
    return inst;
}

bool SequenceEvents(const SoundSequence& seq, std::vector<NoteEvent>& events, std::string& error) {
    auto chord = ParseChord(seq.chord);
    if (!chord) {
        error = "bad chord '" + seq.chord + "'";
        return false;
    }
    std::vector<TimedStep> steps;
    auto words = SplitWords(seq.notes);
    for (size_t i = 0; i < words.size(); ++i) {
        // Each word takes one full step, rests and ties included: with start 0.2 and step 0.1 the
        // third word falls at 0.4 s.
        steps.push_back({words[i], seq.start + static_cast<double>(i) * seq.step, seq.step, *chord});
    }
    SequenceVoicing voicing;
    voicing.octave = seq.octave;
    // The lowest note is the C of the chosen octave: octave 4 gives MIDI 60.
    voicing.lowMidi = 12 * (seq.octave + 1);
    voicing.gate = seq.gate;
    voicing.velocity = seq.volume;
    return BuildEvents(steps, voicing, events, error);
}

} // namespace

bool RenderSound(const SoundRecipe& sound, const Recipes& recipes, Mix& out, std::string& warning,
                 std::string& error) {
    warning.clear();
    const double rate = recipes.rate;
    Instrument own = LayersAsInstrument(sound);
    NoteEvent hit;
    double natural = sound.layers.empty() ? 0.0 : NoteTail(own, hit);

    std::vector<std::pair<const Instrument*, NoteEvent>> notes;
    for (const SoundSequence& seq : sound.sequences) {
        std::vector<NoteEvent> events;
        if (!SequenceEvents(seq, events, error)) {
            error = "sound '" + sound.path + "': " + error;
            return false;
        }
        // at() throws on an unknown name, so the instrument has to be in the table by now.
        const Instrument& inst = recipes.instruments.at(seq.instrument);
        for (const NoteEvent& e : events) {
            // Event times already include the sequence's start, so this is an end time within the
            // whole sound.
            natural = std::max(natural, e.time + NoteTail(inst, e));
            notes.emplace_back(&inst, e);
        }
    }
    // Leaves room for three echo repeats and a second of reverb; a 0.2 s delay adds 0.6 s. This
    // matters only for automatic lengths.
    if (sound.echo.delay > 0.0) natural += sound.echo.delay * 3.0;
    if (sound.reverb.mix > 0.0) natural += 1.0;
    // An automatic length renders the whole ring-out first; the silent end is trimmed below.
    double length = sound.length > 0.0 ? std::min(sound.length, kMaxEffectSeconds - 0.01) : natural;
    out = Mix(static_cast<size_t>(std::ceil(length * rate)), false);
    uint32_t seed = Hash(sound.path);
    if (!sound.layers.empty()) RenderNote(own, hit, rate, seed, out);
    for (size_t i = 0; i < notes.size(); ++i) {
        RenderNote(*notes[i].first, notes[i].second, rate, seed + static_cast<uint32_t>(i) * 7919u, out);
    }
    // Drive comes before echo and reverb, so it saturates the dry notes and not their overlapping
    // repeats.
    ApplyDrive(out, sound.drive);
    ApplyFilter(out, sound.filter, rate);
    ApplyEcho(out, sound.echo, rate);
    if (sound.reverb.mix > 0.0) out.AddMix(RenderReverb(out, sound.reverb, rate), 1.0);
    if (out.Peak() <= 0.0f) {
        error = "sound '" + sound.path + "' rendered silence";
        return false;
    }
    double fadeOut = 0.012;
    if (sound.length <= 0.0) {
        TrimSilentTail(out);
        // At 22050 Hz the limit is 1.49 s, or 32854 samples. It is tested after trimming, so
        // inaudible ring-out causes no warning.
        const auto limit = static_cast<size_t>((kMaxEffectSeconds - 0.01) * rate);
        if (out.Size() > limit) {
            warning = "rings for " + std::to_string(static_cast<double>(out.Size()) / rate) + " s and is cut short";
            out.samples.resize(limit);
            fadeOut = 0.15; // a cut reverb tail needs a gentler end than a click guard
        }
    }
    // The fade has to follow the trim and cut, which move the end, and precede Normalise, so that
    // the faded result is what reaches the requested peak.
    ApplyEdgeFades(out, 0.0, fadeOut, rate);
    Normalise(out, sound.peak);
    return true;
}

bool RenderMusic(const MusicRecipe& music, const Recipes& recipes, Mix& out, std::string& error) {
    const double rate = recipes.rate;
    const double bar = music.BarSeconds();
    // Eight bars of four beats at tempo 120 last 16 s, which is 352800 samples at 22050 Hz.
    const auto total = static_cast<size_t>(std::llround(music.bars * bar * rate));
    std::string where = "music '" + music.path + "'";

    // The chord under each bar; a bar with several symbols splits evenly between them.
    std::vector<std::vector<Chord>> chords;
    // A chord list shorter than the song repeats from its start. The modulo needs at least one
    // entry, as it does for each track's pattern below.
    for (int b = 0; b < music.bars; ++b) {
        std::vector<Chord> inBar;
        for (const std::string& symbol : SplitWords(music.chords[static_cast<size_t>(b) % music.chords.size()])) {
            auto chord = ParseChord(symbol);
            if (!chord) {
                error = where + ": bad chord '" + symbol + "'";
                return false;
            }
            inBar.push_back(*chord);
        }
        // An empty bar falls back to C, so the chord lookup for a step has at least one entry to
        // pick from.
        if (inBar.empty()) inBar.push_back(*ParseChord("C"));
        chords.push_back(inBar);
    }

    Mix master(total, true);
    Mix send(total, true);
    std::vector<double> sidechainHits;
    std::vector<Mix> trackMixes;
    uint32_t seed = Hash(music.path);
    for (size_t t = 0; t < music.tracks.size(); ++t) {
        const MusicTrack& track = music.tracks[t];
        std::vector<TimedStep> steps;
        for (int b = 0; b < music.bars; ++b) {
            auto words = SplitWords(track.pattern[static_cast<size_t>(b) % track.pattern.size()]);
            if (words.empty()) continue;
            double stepLen = bar / static_cast<double>(words.size());
            const auto& inBar = chords[static_cast<size_t>(b)];
            for (size_t j = 0; j < words.size(); ++j) {
                double time = b * bar + static_cast<double>(j) * stepLen;
                // Swing moves only the onset, not the step's length, and needs eight or more words
                // in the bar. With 0.125 s steps and swing 0.25, odd steps start 0.03125 s late.
                if (words.size() >= 8 && (j % 2) == 1) time += music.swing * stepLen;
                // Integer division spreads the chords over the steps: with eight words and two
                // chords, steps 0 to 3 use the first and 4 to 7 the second.
                size_t c = j * inBar.size() / words.size();
                steps.push_back({words[j], time, stepLen, inBar[c]});
            }
        }
        SequenceVoicing voicing;
        voicing.octave = track.octave;
        voicing.lowMidi = track.lowMidi;
        voicing.gate = track.gate;
        std::vector<NoteEvent> events;
        if (!BuildEvents(steps, voicing, events, error)) {
            error = where + " track '" + track.name + "': " + error;
            return false;
        }
        const Instrument& inst = recipes.instruments.at(track.instrument);
        Mix mix(total, true);
        for (size_t i = 0; i < events.size(); ++i) {
            RenderNote(inst, events[i], rate, seed + static_cast<uint32_t>(t * 104729u + i * 7919u), mix);
            if (track.sidechain) sidechainHits.push_back(events[i].time);
        }
        ApplyFilter(mix, track.filter, rate);
        ApplyEcho(mix, track.echo, rate);
        // Pushed once per track in order, so the second pass can index trackMixes and music.tracks
        // alike.
        trackMixes.push_back(std::move(mix));
    }
    // A separate pass, because a sidechain track may be listed after the tracks it ducks.
    for (size_t t = 0; t < music.tracks.size(); ++t) {
        const MusicTrack& track = music.tracks[t];
        ApplyDucking(trackMixes[t], sidechainHits, track.duck, music.duckRecovery, rate);
        master.AddMix(trackMixes[t], track.volume);
        // The send is taken after ducking and scaled by the track volume, so the reverb input dips
        // and balances with the dry track.
        if (track.reverbSend > 0.0) send.AddMix(trackMixes[t], track.volume * track.reverbSend);
    }
    if (music.reverb.mix > 0.0) master.AddMix(RenderReverb(send, music.reverb, rate), 1.0);
    if (master.Peak() <= 0.0f) {
        error = where + " rendered silence";
        return false;
    }
    Normalise(master, music.peak);
    // The caller's mix is replaced only on success; the error returns above leave it untouched.
    out = std::move(master);
    return true;
}

} // namespace ps::sfx
