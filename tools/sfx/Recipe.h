#pragma once
// The recipe table (assets/sfx/recipes.json) in memory.
#include "tools/sfx/Effects.h"
#include "tools/sfx/Voice.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ps::sfx {

// A run of notes inside an effect (fanfares, jingles, chimes).
struct SoundSequence {
    std::string instrument;
    double start = 0.0;  // seconds
    double step = 0.1;   // seconds per step
    std::string notes;
    std::string chord = "C";
    int octave = 4;
    double gate = 0.9;
    double volume = 1.0;
};

struct SoundRecipe {
    std::string path;
    double length = 0.0; // seconds; 0: until the last layer has released
    double peak = 0.8;   // normalised peak, 0..1
    std::vector<Layer> layers;
    std::vector<SoundSequence> sequences;
    double drive = 0.0;
    FilterSettings filter;
    EchoSettings echo;
    ReverbSettings reverb;
};

struct MusicTrack {
    std::string name;
    std::string instrument;
    int octave = 4;
    int lowMidi = 60;
    double volume = 1.0;
    double gate = 0.9;
    std::vector<std::string> pattern; // one string per bar, repeated over the song
    double reverbSend = 0.0;
    EchoSettings echo;
    FilterSettings filter;
    double duck = 0.0;       // how much this track dips under the sidechain hits
    bool sidechain = false;  // this track's hits drive the ducking (the kick)
};

struct MusicRecipe {
    std::string path;
    double tempo = 120.0;
    int beatsPerBar = 4;
    int bars = 8;
    double swing = 0.0;        // 0..0.5 of a step, delays every second step
    double duckRecovery = 0.15;
    double peak = 0.85;
    std::vector<std::string> chords; // one string per bar (several chords split the bar)
    std::vector<MusicTrack> tracks;
    ReverbSettings reverb;

    double BarSeconds() const { return beatsPerBar * 60.0 / tempo; }
};

struct Recipes {
    double rate = 22050.0;
    std::map<std::string, Instrument> instruments;
    std::vector<SoundRecipe> sounds;
    std::vector<MusicRecipe> music;
};

// Parses the table's text. On failure returns false with `error` naming the place: a JSON syntax error with
// its line, an unknown key, a member of the wrong type, a missing part.
bool LoadRecipes(std::string_view text, Recipes& out, std::string& error);

} // namespace ps::sfx
