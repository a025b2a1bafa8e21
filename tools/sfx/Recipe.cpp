#include "tools/sfx/Recipe.h"

#include "tools/sfx/Notes.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace ps::sfx {

namespace {

// Recipes are typed by hand: an unknown key is almost always a typo that would otherwise
// silently fall back to a default.
bool CheckKeys(const JsonValue& obj, std::initializer_list<std::string_view> allowed, const std::string& where,
               std::string& error) {
    if (!obj.IsObject()) {
        error = where + ": expected an object";
        return false;
    }
    for (const auto& [key, value] : obj.members) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            error = where + ": unknown key '" + key + "'";
            return false;
        }
    }
    return true;
}

bool ParseWave(const std::string& name, Wave& wave) {
    if (name == "sine") wave = Wave::Sine;
    else if (name == "square") wave = Wave::Square;
    else if (name == "saw") wave = Wave::Saw;
    else if (name == "triangle") wave = Wave::Triangle;
    else if (name == "noise") wave = Wave::Noise;
    else return false;
    return true;
}

bool ParseFilterKind(const std::string& name, FilterKind& kind) {
    if (name == "lowpass") kind = FilterKind::LowPass;
    else if (name == "highpass") kind = FilterKind::HighPass;
    else if (name == "bandpass") kind = FilterKind::BandPass;
    else if (name == "none") kind = FilterKind::None;
    else return false;
    return true;
}

bool ParseFilter(const JsonValue& v, FilterSettings& out, const std::string& where, std::string& error) {
    if (!CheckKeys(v, {"type", "cutoff", "q"}, where, error)) return false;
    if (!ParseFilterKind(v.String("type", "lowpass"), out.kind)) {
        error = where + ": unknown filter type";
        return false;
    }
    out.cutoff = v.Number("cutoff", out.cutoff);
    out.q = v.Number("q", out.q);
    return true;
}

bool ParseEcho(const JsonValue& v, double stepSeconds, EchoSettings& out, const std::string& where,
               std::string& error) {
    if (!CheckKeys(v, {"delay", "steps", "feedback", "mix"}, where, error)) return false;
    out.delay = v.Find("steps") ? v.Number("steps", 0.0) * stepSeconds : v.Number("delay", 0.0);
    out.feedback = v.Number("feedback", out.feedback);
    out.mix = v.Number("mix", out.mix);
    return true;
}

bool ParseReverb(const JsonValue& v, ReverbSettings& out, const std::string& where, std::string& error) {
    if (!CheckKeys(v, {"mix", "size", "damp"}, where, error)) return false;
    out.mix = v.Number("mix", 0.25);
    out.size = v.Number("size", out.size);
    out.damp = v.Number("damp", out.damp);
    return true;
}

bool ParseLayer(const JsonValue& v, Layer& layer, const std::string& where, std::string& error) {
    if (!CheckKeys(v,
                   {"wave", "freq", "freqEnd", "ratio", "sweep", "sweepTime", "detune", "duty", "vibrato",
                    "tremolo", "start", "hold", "attack", "decay", "sustain", "release", "filter", "volume",
                    "drive", "note"},
                   where, error)) {
        return false;
    }
    if (!ParseWave(v.String("wave", "sine"), layer.wave)) {
        error = where + ": unknown wave '" + v.String("wave", "") + "'";
        return false;
    }
    if (v.Find("note")) {
        auto midi = NoteToMidi(v.String("note", ""));
        if (!midi) {
            error = where + ": bad note '" + v.String("note", "") + "'";
            return false;
        }
        layer.fixedPitch = true;
        layer.freq = MidiToHz(*midi);
    } else if (v.Find("freq")) {
        layer.fixedPitch = true;
        layer.freq = v.Number("freq", 0.0);
    }
    layer.freqEnd = v.Number("freqEnd", 0.0);
    layer.ratio = v.Number("ratio", 1.0);
    layer.sweep = v.Number("sweep", 0.0);
    layer.sweepTime = v.Number("sweepTime", 0.0);
    layer.detune = v.Number("detune", 0.0);
    layer.duty = v.Number("duty", 0.5);
    if (const JsonValue* vib = v.Find("vibrato")) {
        if (!CheckKeys(*vib, {"rate", "depth"}, where + ".vibrato", error)) return false;
        layer.vibratoRate = vib->Number("rate", 5.0);
        layer.vibratoDepth = vib->Number("depth", 0.2);
    }
    if (const JsonValue* trem = v.Find("tremolo")) {
        if (!CheckKeys(*trem, {"rate", "depth"}, where + ".tremolo", error)) return false;
        layer.tremoloRate = trem->Number("rate", 8.0);
        layer.tremoloDepth = trem->Number("depth", 0.5);
    }
    layer.start = v.Number("start", 0.0);
    layer.hold = v.Number("hold", 0.0);
    layer.env.attack = v.Number("attack", layer.env.attack);
    layer.env.decay = v.Number("decay", layer.env.decay);
    layer.env.sustain = v.Number("sustain", layer.env.sustain);
    layer.env.release = v.Number("release", layer.env.release);
    if (const JsonValue* f = v.Find("filter")) {
        std::string fw = where + ".filter";
        if (!CheckKeys(*f, {"type", "cutoff", "cutoffEnd", "time", "q"}, fw, error)) return false;
        if (!ParseFilterKind(f->String("type", "lowpass"), layer.filter)) {
            error = fw + ": unknown filter type";
            return false;
        }
        layer.cutoff = f->Number("cutoff", layer.cutoff);
        layer.cutoffEnd = f->Number("cutoffEnd", 0.0);
        layer.filterTime = f->Number("time", 0.0);
        layer.q = f->Number("q", layer.q);
    }
    layer.volume = v.Number("volume", 1.0);
    layer.drive = v.Number("drive", 0.0);
    return true;
}

bool ParseLayers(const JsonValue* list, std::vector<Layer>& out, const std::string& where, std::string& error) {
    if (!list) return true;
    if (!list->IsArray()) {
        error = where + ": 'layers' must be an array";
        return false;
    }
    for (size_t i = 0; i < list->items.size(); ++i) {
        Layer layer;
        if (!ParseLayer(list->items[i], layer, where + ".layers[" + std::to_string(i) + "]", error)) return false;
        out.push_back(layer);
    }
    return true;
}

bool ParseInstrument(const JsonValue& v, Instrument& out, const std::string& where, std::string& error) {
    if (!CheckKeys(v, {"oneShot", "layers"}, where, error)) return false;
    out.oneShot = v.Bool("oneShot", false);
    if (!ParseLayers(v.Find("layers"), out.layers, where, error)) return false;
    if (out.layers.empty()) {
        error = where + ": an instrument needs layers";
        return false;
    }
    return true;
}

bool KnownInstrument(const Recipes& r, const std::string& name, const std::string& where, std::string& error) {
    if (r.instruments.count(name)) return true;
    error = where + ": unknown instrument '" + name + "'";
    return false;
}

bool ParseSound(const JsonValue& v, const Recipes& r, SoundRecipe& s, std::string& error) {
    s.path = v.String("path", "");
    std::string where = "sound '" + s.path + "'";
    if (!CheckKeys(v, {"path", "length", "peak", "layers", "sequences", "drive", "filter", "echo", "reverb"},
                   where, error)) {
        return false;
    }
    if (s.path.empty()) {
        error = "a sound without a path";
        return false;
    }
    s.length = v.Number("length", 0.0);
    s.peak = v.Number("peak", s.peak);
    s.drive = v.Number("drive", 0.0);
    if (!ParseLayers(v.Find("layers"), s.layers, where, error)) return false;
    if (const JsonValue* seqs = v.Find("sequences")) {
        for (size_t i = 0; i < seqs->items.size(); ++i) {
            const JsonValue& q = seqs->items[i];
            std::string qw = where + ".sequences[" + std::to_string(i) + "]";
            if (!CheckKeys(q, {"instrument", "start", "step", "notes", "chord", "octave", "gate", "volume"}, qw,
                           error)) {
                return false;
            }
            SoundSequence seq;
            seq.instrument = q.String("instrument", "");
            if (!KnownInstrument(r, seq.instrument, qw, error)) return false;
            seq.start = q.Number("start", 0.0);
            seq.step = q.Number("step", seq.step);
            seq.notes = q.String("notes", "");
            seq.chord = q.String("chord", seq.chord);
            seq.octave = static_cast<int>(q.Number("octave", seq.octave));
            seq.gate = q.Number("gate", seq.gate);
            seq.volume = q.Number("volume", 1.0);
            s.sequences.push_back(seq);
        }
    }
    if (s.layers.empty() && s.sequences.empty()) {
        error = where + ": nothing to play";
        return false;
    }
    if (const JsonValue* f = v.Find("filter"); f && !ParseFilter(*f, s.filter, where + ".filter", error)) return false;
    if (const JsonValue* e = v.Find("echo"); e && !ParseEcho(*e, 0.0, s.echo, where + ".echo", error)) return false;
    if (const JsonValue* rv = v.Find("reverb"); rv && !ParseReverb(*rv, s.reverb, where + ".reverb", error)) {
        return false;
    }
    return true;
}

bool ParseMusic(const JsonValue& v, const Recipes& r, MusicRecipe& m, std::string& error) {
    m.path = v.String("path", "");
    std::string where = "music '" + m.path + "'";
    if (!CheckKeys(v,
                   {"path", "tempo", "beatsPerBar", "bars", "swing", "duckRecovery", "peak", "chords", "tracks",
                    "reverb"},
                   where, error)) {
        return false;
    }
    m.tempo = v.Number("tempo", m.tempo);
    m.beatsPerBar = static_cast<int>(v.Number("beatsPerBar", m.beatsPerBar));
    m.bars = static_cast<int>(v.Number("bars", m.bars));
    m.swing = v.Number("swing", 0.0);
    m.duckRecovery = v.Number("duckRecovery", m.duckRecovery);
    m.peak = v.Number("peak", m.peak);
    if (m.path.empty() || m.tempo <= 0.0 || m.beatsPerBar <= 0 || m.bars <= 0) {
        error = where + ": needs a path, a tempo, beats per bar and bars";
        return false;
    }
    if (const JsonValue* c = v.Find("chords")) {
        for (const JsonValue& item : c->items) m.chords.push_back(item.text);
    }
    if (m.chords.empty()) m.chords.push_back("C");
    double sixteenth = 60.0 / m.tempo / 4.0;
    const JsonValue* tracks = v.Find("tracks");
    if (!tracks || !tracks->IsArray() || tracks->items.empty()) {
        error = where + ": needs tracks";
        return false;
    }
    for (const JsonValue& t : tracks->items) {
        MusicTrack track;
        track.name = t.String("name", "");
        std::string tw = where + " track '" + track.name + "'";
        if (!CheckKeys(t,
                       {"name", "instrument", "octave", "low", "volume", "gate", "pattern", "reverb", "echo",
                        "filter", "duck", "sidechain"},
                       tw, error)) {
            return false;
        }
        track.instrument = t.String("instrument", "");
        if (!KnownInstrument(r, track.instrument, tw, error)) return false;
        track.octave = static_cast<int>(t.Number("octave", track.octave));
        track.lowMidi = 12 * (track.octave + 1);
        if (t.Find("low")) {
            auto low = NoteToMidi(t.String("low", ""));
            if (!low) {
                error = tw + ": bad 'low' note";
                return false;
            }
            track.lowMidi = *low;
        }
        track.volume = t.Number("volume", 1.0);
        track.gate = t.Number("gate", track.gate);
        track.reverbSend = t.Number("reverb", 0.0);
        track.duck = t.Number("duck", 0.0);
        track.sidechain = t.Bool("sidechain", false);
        if (const JsonValue* p = t.Find("pattern")) {
            for (const JsonValue& bar : p->items) track.pattern.push_back(bar.text);
        }
        if (track.pattern.empty()) {
            error = tw + ": needs a pattern";
            return false;
        }
        if (const JsonValue* e = t.Find("echo"); e && !ParseEcho(*e, sixteenth, track.echo, tw + ".echo", error)) {
            return false;
        }
        if (const JsonValue* f = t.Find("filter"); f && !ParseFilter(*f, track.filter, tw + ".filter", error)) {
            return false;
        }
        m.tracks.push_back(track);
    }
    if (const JsonValue* rv = v.Find("reverb"); rv && !ParseReverb(*rv, m.reverb, where + ".reverb", error)) {
        return false;
    }
    return true;
}

} // namespace

bool LoadRecipes(const JsonValue& doc, Recipes& out, std::string& error) {
    if (!CheckKeys(doc, {"rate", "instruments", "sounds", "music"}, "recipes", error)) return false;
    out = Recipes{};
    out.rate = doc.Number("rate", out.rate);
    if (out.rate < 8000.0 || out.rate > 96000.0) {
        error = "recipes: rate must be 8000..96000";
        return false;
    }
    if (const JsonValue* instruments = doc.Find("instruments")) {
        if (!instruments->IsObject()) {
            error = "recipes: 'instruments' must be an object";
            return false;
        }
        for (const auto& [name, value] : instruments->members) {
            Instrument inst;
            if (!ParseInstrument(value, inst, "instrument '" + name + "'", error)) return false;
            out.instruments[name] = inst;
        }
    }
    if (const JsonValue* sounds = doc.Find("sounds")) {
        for (const JsonValue& v : sounds->items) {
            SoundRecipe s;
            if (!ParseSound(v, out, s, error)) return false;
            out.sounds.push_back(std::move(s));
        }
    }
    if (const JsonValue* music = doc.Find("music")) {
        for (const JsonValue& v : music->items) {
            MusicRecipe m;
            if (!ParseMusic(v, out, m, error)) return false;
            out.music.push_back(std::move(m));
        }
    }
    return true;
}

} // namespace ps::sfx
