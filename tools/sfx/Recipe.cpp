/*
 * Turns recipe text into a Recipes tree and refuses it at the first fault. LoadRecipes parses the
 * JSON, then LoadDocument takes the rate, instruments, sounds and music in that order, because
 * sounds and tracks are checked against the instruments already loaded. Faults travel in two ways:
 * the Parse functions set error and return false, while a member of the wrong type throws
 * WrongType, which Guarded turns into the same result. The where strings grow on the way down, so
 * a message can name the exact place.
 */
#include "tools/sfx/Recipe.h"

#include "tools/sfx/Notes.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ps::sfx {

namespace {

// Objects keep their file order (instruments are listed in it).
using Json = nlohmann::ordered_json;

// A member of the wrong type: as much a typo as an unknown key, so it stops the load.
struct WrongType : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Wrong(std::string_view key, const char* want, const Json& got) {
    // dump() puts the offending value in the message as JSON, so a quoted number shows its quotes:
    // 'freq' must be a number, not "440".
    throw WrongType("'" + std::string(key) + "' must be " + want + ", not " + got.dump());
}

const Json* Find(const Json& obj, std::string_view key) {
    // A non-object has no members as far as the readers are concerned. ParseSound and ParseMusic
    // rely on this when they read the path before CheckKeys has looked at the type.
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// The member `key`, `fallback` when absent; `is` tells whether it has the wanted type.
template <class T>
T Member(const Json& obj, std::string_view key, T fallback, bool (Json::*is)() const noexcept, const char* want) {
    // Only a missing key gives the fallback. A key written with null is present, fails the type
    // test and stops the load.
    const Json* v = Find(obj, key);
    if (!v) return fallback;
    if (!(v->*is)()) Wrong(key, want, *v);
    return v->get<T>();
}

double Number(const Json& obj, std::string_view key, double fallback) {
    // is_number accepts integers as well as fractions, and the deduced type of fallback makes both
    // come back as double.
    return Member(obj, key, fallback, &Json::is_number, "a number");
}
std::string String(const Json& obj, std::string_view key, std::string_view fallback) {
    return Member(obj, key, std::string(fallback), &Json::is_string, "a string");
}
bool Bool(const Json& obj, std::string_view key, bool fallback) {
    return Member(obj, key, fallback, &Json::is_boolean, "true or false");
}

// The array member `key` (nullptr when absent).
const Json* Array(const Json& obj, std::string_view key) {
    const Json* v = Find(obj, key);
    if (v && !v->is_array()) Wrong(key, "an array", *v);
    return v;
}

// The strings of the array member `key`, appended to `out`.
void Strings(const Json& obj, std::string_view key, std::vector<std::string>& out) {
    if (const Json* list = Array(obj, key))
        for (const Json& item : *list) {
            // The message shows the whole list, not just the bad item. Items before it have
            // already been appended, which does no harm as the exception ends the load.
            if (!item.is_string()) Wrong(key, "an array of strings", *list);
            out.push_back(item.get<std::string>());
        }
}

// Recipes are typed by hand: an unknown key is almost always a typo that would otherwise
// silently fall back to a default.
bool CheckKeys(const Json& obj, std::initializer_list<std::string_view> allowed, const std::string& where,
               std::string& error) {
    // The type test lives here, so each parser that calls CheckKeys first can treat its value as
    // an object from then on.
    if (!obj.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    for (const auto& [key, value] : obj.items()) {
        // The allowed lists must be kept in step with the keys the parsers read: a key that is
        // read but not listed makes every recipe using it fail.
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            error = where + ": unknown key '" + key + "'";
            return false;
        }
    }
    return true;
}

// Leaves wave untouched for an unknown name and sets no error; the caller knows the place and
// writes the message.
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

bool ParseFilter(const Json& v, FilterSettings& out, const std::string& where, std::string& error) {
    if (!CheckKeys(v, {"type", "cutoff", "q"}, where, error)) return false;
    // An object without "type" is a low-pass, although FilterSettings itself starts as None.
    // Writing an empty filter object therefore switches the filter on.
    if (!ParseFilterKind(String(v, "type", "lowpass"), out.kind)) {
        error = where + ": unknown filter type";
        return false;
    }
    // Passing the current value as fallback keeps the defaults in the struct, so they are not
    // repeated here.
    out.cutoff = Number(v, "cutoff", out.cutoff);
    out.q = Number(v, "q", out.q);
    return true;
}

bool ParseEcho(const Json& v, double stepSeconds, EchoSettings& out, const std::string& where,
               std::string& error) {
    if (!CheckKeys(v, {"delay", "steps", "feedback", "mix"}, where, error)) return false;
    // "steps" wins over "delay" when both are given. With a step of 0.125 s, 3 steps make a delay
    // of 0.375 s.
    out.delay = Find(v, "steps") ? Number(v, "steps", 0.0) * stepSeconds : Number(v, "delay", 0.0);
    out.feedback = Number(v, "feedback", out.feedback);
    out.mix = Number(v, "mix", out.mix);
    return true;
}

bool ParseReverb(const Json& v, ReverbSettings& out, const std::string& where, std::string& error) {
    if (!CheckKeys(v, {"mix", "size", "damp"}, where, error)) return false;
    // The fallback is 0.25 and not the struct's 0, which means off: naming a reverb at all turns
    // it on.
    out.mix = Number(v, "mix", 0.25);
    out.size = Number(v, "size", out.size);
    out.damp = Number(v, "damp", out.damp);
    return true;
}

bool ParseLayer(const Json& v, Layer& layer, const std::string& where, std::string& error) {
    if (!CheckKeys(v,
                   {"wave", "freq", "freqEnd", "ratio", "sweep", "sweepTime", "detune", "duty", "vibrato",
                    "tremolo", "start", "hold", "attack", "decay", "sustain", "release", "filter", "volume",
                    "drive", "note"},
                   where, error)) {
        return false;
    }
    // A missing wave is a sine, but an empty or misspelt name is an error.
    if (!ParseWave(String(v, "wave", "sine"), layer.wave)) {
        error = where + ": unknown wave '" + String(v, "wave", "") + "'";
        return false;
    }
    // A note takes precedence over "freq", which is then not even checked for its type. Either one
    // marks the pitch as fixed; with neither, fixedPitch and freq keep the values the Layer
    // started with.
    if (Find(v, "note")) {
        auto midi = NoteToMidi(String(v, "note", ""));
        if (!midi) {
            error = where + ": bad note '" + String(v, "note", "") + "'";
            return false;
        }
        layer.fixedPitch = true;
        // "A4" becomes MIDI 69 and so 440 Hz.
        layer.freq = MidiToHz(*midi);
    } else if (Find(v, "freq")) {
        layer.fixedPitch = true;
        layer.freq = Number(v, "freq", 0.0);
    }
    layer.freqEnd = Number(v, "freqEnd", 0.0);
    layer.ratio = Number(v, "ratio", 1.0);
    layer.sweep = Number(v, "sweep", 0.0);
    layer.sweepTime = Number(v, "sweepTime", 0.0);
    layer.detune = Number(v, "detune", 0.0);
    layer.duty = Number(v, "duty", 0.5);
    // The rate and depth fallbacks apply only inside a vibrato object. Without one the layer's own
    // values stay, and the tremolo below works the same way.
    if (const Json* vib = Find(v, "vibrato")) {
        if (!CheckKeys(*vib, {"rate", "depth"}, where + ".vibrato", error)) return false;
        layer.vibratoRate = Number(*vib, "rate", 5.0);
        layer.vibratoDepth = Number(*vib, "depth", 0.2);
    }
    if (const Json* trem = Find(v, "tremolo")) {
        if (!CheckKeys(*trem, {"rate", "depth"}, where + ".tremolo", error)) return false;
        layer.tremoloRate = Number(*trem, "rate", 8.0);
        layer.tremoloDepth = Number(*trem, "depth", 0.5);
    }
    layer.start = Number(v, "start", 0.0);
    layer.hold = Number(v, "hold", 0.0);
    // The envelope keys sit directly in the layer, not in an object of their own, and each missing
    // one keeps the Envelope default, such as 0.002 s for the attack.
    layer.env.attack = Number(v, "attack", layer.env.attack);
    layer.env.decay = Number(v, "decay", layer.env.decay);
    layer.env.sustain = Number(v, "sustain", layer.env.sustain);
    layer.env.release = Number(v, "release", layer.env.release);
    if (const Json* f = Find(v, "filter")) {
        std::string fw = where + ".filter";
        // A layer's filter can sweep, so it takes "cutoffEnd" and "time" as well and cannot go
        // through ParseFilter, which would refuse those keys.
        if (!CheckKeys(*f, {"type", "cutoff", "cutoffEnd", "time", "q"}, fw, error)) return false;
        if (!ParseFilterKind(String(*f, "type", "lowpass"), layer.filter)) {
            error = fw + ": unknown filter type";
            return false;
        }
        layer.cutoff = Number(*f, "cutoff", layer.cutoff);
        layer.cutoffEnd = Number(*f, "cutoffEnd", 0.0);
        layer.filterTime = Number(*f, "time", 0.0);
        layer.q = Number(*f, "q", layer.q);
    }
    layer.volume = Number(v, "volume", 1.0);
    layer.drive = Number(v, "drive", 0.0);
    return true;
}

bool ParseLayers(const Json* list, std::vector<Layer>& out, const std::string& where, std::string& error) {
    // No list is fine at this level. The callers decide whether layers are required: an instrument
    // must have some, a sound may have sequences in their place.
    if (!list) return true;
    if (!list->is_array()) {
        error = where + ": 'layers' must be an array";
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        Layer layer;
        // The index goes into the path, so a fault in the second layer is reported at
        // ".layers[1]".
        if (!ParseLayer((*list)[i], layer, where + ".layers[" + std::to_string(i) + "]", error)) return false;
        out.push_back(layer);
    }
    return true;
}

bool ParseInstrument(const Json& v, Instrument& out, const std::string& where, std::string& error) {
    if (!CheckKeys(v, {"oneShot", "layers"}, where, error)) return false;
    out.oneShot = Bool(v, "oneShot", false);
    if (!ParseLayers(Find(v, "layers"), out.layers, where, error)) return false;
    // Catches both a missing list and an empty one.
    if (out.layers.empty()) {
        error = where + ": an instrument needs layers";
        return false;
    }
    return true;
}

bool KnownInstrument(const Recipes& r, const std::string& name, const std::string& where, std::string& error) {
    // Looks only at what has been loaded so far, which is why LoadDocument must finish the
    // instruments before any sound or music.
    if (r.instruments.count(name)) return true;
    error = where + ": unknown instrument '" + name + "'";
    return false;
}

bool ParseSound(const Json& v, const Recipes& r, SoundRecipe& s, std::string& error) {
    // Read before the key check so that even an unknown key is reported under the sound's path.
    s.path = String(v, "path", "");
    std::string where = "sound '" + s.path + "'";
    if (!CheckKeys(v, {"path", "length", "peak", "layers", "sequences", "drive", "filter", "echo", "reverb"},
                   where, error)) {
        return false;
    }
    if (s.path.empty()) {
        error = "a sound without a path";
        return false;
    }
    s.length = Number(v, "length", 0.0);
    s.peak = Number(v, "peak", s.peak);
    s.drive = Number(v, "drive", 0.0);
    if (!ParseLayers(Find(v, "layers"), s.layers, where, error)) return false;
    // Array throws for a wrong type, so null here means that the key is absent, and a sound made
    // of layers alone skips the block.
    if (const Json* seqs = Array(v, "sequences")) {
        for (size_t i = 0; i < seqs->size(); ++i) {
            const Json& q = (*seqs)[i];
            std::string qw = where + ".sequences[" + std::to_string(i) + "]";
            if (!CheckKeys(q, {"instrument", "start", "step", "notes", "chord", "octave", "gate", "volume"}, qw,
                           error)) {
                return false;
            }
            SoundSequence seq;
            seq.instrument = String(q, "instrument", "");
            if (!KnownInstrument(r, seq.instrument, qw, error)) return false;
            seq.start = Number(q, "start", 0.0);
            seq.step = Number(q, "step", seq.step);
            // Notes and chord are stored as text and not parsed here, so a bad step token does not
            // stop this load.
            seq.notes = String(q, "notes", "");
            seq.chord = String(q, "chord", seq.chord);
            // The cast drops the fraction toward zero: 3.9 becomes octave 3.
            seq.octave = static_cast<int>(Number(q, "octave", seq.octave));
            seq.gate = Number(q, "gate", seq.gate);
            seq.volume = Number(q, "volume", 1.0);
            s.sequences.push_back(seq);
        }
    }
    if (s.layers.empty() && s.sequences.empty()) {
        error = where + ": nothing to play";
        return false;
    }
    // The effects are optional: with no such key the settings keep their defaults, while a present
    // one has to parse.
    if (const Json* f = Find(v, "filter"); f && !ParseFilter(*f, s.filter, where + ".filter", error)) return false;
    if (const Json* e = Find(v, "echo"); e && !ParseEcho(*e, 0.0, s.echo, where + ".echo", error)) return false;
    if (const Json* rv = Find(v, "reverb"); rv && !ParseReverb(*rv, s.reverb, where + ".reverb", error)) {
        return false;
    }
    return true;
}

bool ParseMusic(const Json& v, const Recipes& r, MusicRecipe& m, std::string& error) {
    m.path = String(v, "path", "");
    std::string where = "music '" + m.path + "'";
    if (!CheckKeys(v,
                   {"path", "tempo", "beatsPerBar", "bars", "swing", "duckRecovery", "peak", "chords", "tracks",
                    "reverb"},
                   where, error)) {
        return false;
    }
    m.tempo = Number(v, "tempo", m.tempo);
    m.beatsPerBar = static_cast<int>(Number(v, "beatsPerBar", m.beatsPerBar));
    m.bars = static_cast<int>(Number(v, "bars", m.bars));
    m.swing = Number(v, "swing", 0.0);
    m.duckRecovery = Number(v, "duckRecovery", m.duckRecovery);
    m.peak = Number(v, "peak", m.peak);
    // The tempo must be above zero before the division further down. The bar counts are tested
    // after the cast to int, so 0.5 bars has become 0 and is refused.
    if (m.path.empty() || m.tempo <= 0.0 || m.beatsPerBar <= 0 || m.bars <= 0) {
        error = where + ": needs a path, a tempo, beats per bar and bars";
        return false;
    }
    Strings(v, "chords", m.chords);
    // A missing or empty list still leaves one chord, so m.chords is never empty after a
    // successful load.
    if (m.chords.empty()) m.chords.push_back("C");
    // The length of a quarter of a beat in seconds, the unit for echo "steps": at tempo 120 it is
    // 60 / 120 / 4 = 0.125.
    double sixteenth = 60.0 / m.tempo / 4.0;
    const Json* tracks = Find(v, "tracks");
    // A missing, mistyped or empty list all give the same message, hence Find and not Array, which
    // would throw.
    if (!tracks || !tracks->is_array() || tracks->empty()) {
        error = where + ": needs tracks";
        return false;
    }
    for (const Json& t : *tracks) {
        MusicTrack track;
        track.name = String(t, "name", "");
        std::string tw = where + " track '" + track.name + "'";
        if (!CheckKeys(t,
                       {"name", "instrument", "octave", "low", "volume", "gate", "pattern", "reverb", "echo",
                        "filter", "duck", "sidechain"},
                       tw, error)) {
            return false;
        }
        track.instrument = String(t, "instrument", "");
        if (!KnownInstrument(r, track.instrument, tw, error)) return false;
        track.octave = static_cast<int>(Number(t, "octave", track.octave));
        // The low note starts as the C of the track's octave, 60 for octave 4, and an explicit
        // "low" replaces it. The octave must be read first.
        track.lowMidi = 12 * (track.octave + 1);
        if (Find(t, "low")) {
            // "low" is a note name; a bare MIDI number is a wrong type and throws.
            auto low = NoteToMidi(String(t, "low", ""));
            if (!low) {
                error = tw + ": bad 'low' note";
                return false;
            }
            track.lowMidi = *low;
        }
        track.volume = Number(t, "volume", 1.0);
        track.gate = Number(t, "gate", track.gate);
        track.reverbSend = Number(t, "reverb", 0.0);
        track.duck = Number(t, "duck", 0.0);
        track.sidechain = Bool(t, "sidechain", false);
        Strings(t, "pattern", track.pattern);
        if (track.pattern.empty()) {
            error = tw + ": needs a pattern";
            return false;
        }
        // The reference to track.echo is filled before the track is copied into m.tracks, so all
        // settings have to be parsed above that push_back.
        if (const Json* e = Find(t, "echo"); e && !ParseEcho(*e, sixteenth, track.echo, tw + ".echo", error)) {
            return false;
        }
        if (const Json* f = Find(t, "filter"); f && !ParseFilter(*f, track.filter, tw + ".filter", error)) {
            return false;
        }
        m.tracks.push_back(track);
    }
    if (const Json* rv = Find(v, "reverb"); rv && !ParseReverb(*rv, m.reverb, where + ".reverb", error)) {
        return false;
    }
    return true;
}

// The name an entry goes by in messages.
std::string Label(const char* kind, const Json& v) {
    // Tests the type itself and does not use String: the label is built as an argument to Guarded,
    // outside its try block, so a throw here would escape LoadRecipes.
    const Json* path = Find(v, "path");
    return std::string(kind) + " '" + (path && path->is_string() ? path->get<std::string>() : std::string("?")) + "'";
}

// Runs one entry's parse; a member of the wrong type is reported under the entry's name.
template <class Parse>
bool Guarded(const std::string& where, std::string& error, Parse&& parse) {
    try {
        // An ordinary false passes through with the message the parser has already set; only the
        // exception needs its text put together here.
        return parse();
    } catch (const WrongType& e) {
        error = where + ": " + e.what();
        return false;
    }
}

bool LoadDocument(const Json& doc, Recipes& out, std::string& error) {
    // Runs before out is reset, so an unknown top-level key leaves the caller's old recipes in
    // place. Later faults leave out partly filled, and it should be used only after a true result.
    if (!CheckKeys(doc, {"rate", "instruments", "sounds", "music"}, "recipes", error)) return false;
    out = Recipes{};
    // Number can throw, so even this single read goes through Guarded.
    if (!Guarded("recipes", error, [&] {
            out.rate = Number(doc, "rate", out.rate);
            return true;
        }))
        return false;
    if (out.rate < 8000.0 || out.rate > 96000.0) {
        error = "recipes: rate must be 8000..96000";
        return false;
    }
    if (const Json* instruments = Find(doc, "instruments")) {
        if (!instruments->is_object()) {
            error = "recipes: 'instruments' must be an object";
            return false;
        }
        for (const auto& [name, value] : instruments->items()) {
            Instrument inst;
            const std::string where = "instrument '" + name + "'";
            // The instrument is built in a local and stored only once it has parsed, so
            // out.instruments holds complete entries only.
            if (!Guarded(where, error, [&] { return ParseInstrument(value, inst, where, error); })) return false;
            out.instruments[name] = inst;
        }
    }
    const Json* sounds = nullptr;
    const Json* music = nullptr;
    if (!Guarded("recipes", error, [&] {
            // Both lists are type-checked before any sound is parsed, so a mistyped "music" is
            // reported ahead of faults inside the sounds.
            sounds = Array(doc, "sounds");
            music = Array(doc, "music");
            return true;
        }))
        return false;
    if (sounds) {
        for (const Json& v : *sounds) {
            SoundRecipe s;
            // out is passed as the source of known instruments while the result goes into s, which
            // joins the list only on success.
            if (!Guarded(Label("sound", v), error, [&] { return ParseSound(v, out, s, error); })) return false;
            out.sounds.push_back(std::move(s));
        }
    }
    if (music) {
        for (const Json& v : *music) {
            MusicRecipe m;
            if (!Guarded(Label("music", v), error, [&] { return ParseMusic(v, out, m, error); })) return false;
            out.music.push_back(std::move(m));
        }
    }
    return true;
}

} // namespace

bool LoadRecipes(std::string_view text, Recipes& out, std::string& error) {
    Json doc;
    try {
        // Malformed text, including an empty one, throws parse_error; its own message is passed on
        // and out is not touched.
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        error = e.what();
        return false;
    }
    return LoadDocument(doc, out, error);
}

} // namespace ps::sfx
