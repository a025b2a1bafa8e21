#pragma once
// Note names, chord symbols and step patterns.
//
// A pattern is a list of space-separated steps that share a bar (or a fixed step length):
//   "."            rest
//   "-"            tie: the previous note(s) go on sounding
//   "C4" "F#3" "Bb5"  an absolute note
//   "r" "3" "5" "7" "8"  a tone of the current chord (root, third, fifth, seventh, octave),
//                  in the track's octave; each "+" after it raises an octave, each "_" lowers one
//   "C"            the whole current chord, voiced inside one octave from the track's low note
//   "x" "o"        an unpitched hit, full or soft
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ps::sfx {

std::optional<int> NoteToMidi(std::string_view name); // "A4" -> 69
double MidiToHz(double midi);

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // semitones above the root: {0, 4, 7} for a major triad
};

// "C", "Am", "F#m7", "Gsus4", "Bbmaj7", "Bdim", "G7", "Dsus2".
std::optional<Chord> ParseChord(std::string_view symbol);

struct Step {
    enum class Kind { Rest, Tie, Notes, Hit };
    Kind kind = Kind::Rest;
    std::vector<int> midis; // Notes
    double velocity = 1.0;
};

// `octave` places chord tones; `lowMidi` is where whole-chord voicing starts.
std::optional<Step> ParseStep(std::string_view token, const Chord& chord, int octave, int lowMidi,
                              std::string& error);

std::vector<std::string> SplitWords(std::string_view text);

} // namespace ps::sfx
