/*
 * Turns the text of note names, chord symbols and pattern steps into MIDI numbers. PitchClass
 * reads the letter and accidental for both NoteToMidi and ParseChord, and reports how many
 * characters it used so that each can read the rest its own way. ParseStep takes a chord that is
 * already parsed and tries the fixed tokens first, then absolute notes, then chord tones.
 */
#include "tools/sfx/Notes.h"

#include <cmath>

namespace ps::sfx {

namespace {

std::optional<int> PitchClass(std::string_view name, size_t& used) {
    static constexpr int kNatural[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int pc = kNatural[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && name[1] == '#') {
        ++pc;
        used = 2;
    } else if (name.size() > 1 && name[1] == 'b') {
        --pc;
        used = 2;
    }
    // Keeps the result in 0..11: Cb is 0 - 1 and comes out as 11.
    return (pc + 12) % 12;
}

} // namespace

std::optional<int> NoteToMidi(std::string_view name) {
    size_t used = 0;
    auto pc = PitchClass(name, used);
    if (!pc) return std::nullopt;
    std::string_view rest = name.substr(used);
    int sign = 1;
    if (!rest.empty() && rest[0] == '-') {
        sign = -1;
        rest.remove_prefix(1);
    }
    // Exactly one digit must remain, so octaves run from -9 to 9 and "C10" is refused.
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') return std::nullopt;
    int octave = sign * (rest[0] - '0');
    // Octave numbers change between B and C, so Cb4 is B3 and B#3 is C4.
    int natural = *pc;
    // For Cb4 the class 11 becomes -1, giving 12 * 5 - 1 = 59, the same as B3.
    if (name.size() > 1 && name[1] == 'b' && name[0] == 'C') natural -= 12;
    if (name.size() > 1 && name[1] == '#' && name[0] == 'B') natural += 12;
    return 12 * (octave + 1) + natural;
}

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::optional<Chord> ParseChord(std::string_view symbol) {
    size_t used = 0;
    auto pc = PitchClass(symbol, used);
    if (!pc) return std::nullopt;
    std::string_view quality = symbol.substr(used);
    struct Quality {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const std::vector<Quality> kQualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},       {"add9", {0, 4, 7, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"5", {0, 7}},
    };
    // The whole remainder must match a name, so an unlisted quality fails rather than falling back
    // to a major triad.
    for (const Quality& q : kQualities) {
        if (q.name == quality) return Chord{*pc, q.intervals};
    }
    return std::nullopt;
}

std::optional<Step> ParseStep(std::string_view token, const Chord& chord, int octave, int lowMidi,
                              std::string& error) {
    Step step;
    if (token == ".") return step;
    if (token == "-") {
        step.kind = Step::Kind::Tie;
        return step;
    }
    if (token == "x" || token == "o") {
        step.kind = Step::Kind::Hit;
        step.velocity = token == "x" ? 1.0 : 0.5;
        return step;
    }
    step.kind = Step::Kind::Notes;
    if (token == "C") {
        for (int interval : chord.intervals) {
            // Moves each tone to its first place at or above lowMidi. The added 12 repairs a
            // negative remainder. G major from 48 gives 55, 59 and 50, so the order is that of the
            // chord, not of pitch.
            int m = lowMidi + ((chord.root + interval - lowMidi) % 12 + 12) % 12;
            step.midis.push_back(m);
        }
        return step;
    }
    if (auto midi = NoteToMidi(token)) {
        step.midis.push_back(*midi);
        return step;
    }
    // Needs a non-empty token; SplitWords yields no others.
    char tone = token[0];
    int interval = 0;
    const auto& iv = chord.intervals;
    // Chords with fewer tones repeat their last one: in a "5" chord both '3' and '5' give 7
    // semitones.
    auto pick = [&](size_t i) { return i < iv.size() ? iv[i] : iv.back(); };
    switch (tone) {
    case 'r': interval = 0; break;
    case '3': interval = pick(1); break;
    case '5': interval = pick(2); break;
    case '7': interval = iv.size() > 3 ? iv[3] : 12; break;
    case '8': interval = 12; break;
    default:
        error = "unknown step '" + std::string(token) + "'";
        return std::nullopt;
    }
    int shift = 0;
    for (char c : token.substr(1)) {
        if (c == '+') {
            shift += 12;
        } else if (c == '_') {
            shift -= 12;
        } else {
            error = "unknown step '" + std::string(token) + "'";
            return std::nullopt;
        }
    }
    // For "5+" over Am in octave 3 this is 48 + 9 + 7 + 12 = 76.
    step.midis.push_back(12 * (octave + 1) + chord.root + interval + shift);
    return step;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '|')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '|') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

} // namespace ps::sfx
