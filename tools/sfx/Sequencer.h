#pragma once
// Turns timed pattern steps into note events (ties lengthen the notes they follow).
#include "tools/sfx/Notes.h"
#include "tools/sfx/Voice.h"

#include <string>
#include <vector>

namespace ps::sfx {

struct TimedStep {
    std::string token;
    double time = 0.0;   // seconds
    double length = 0.0; // seconds until the next step
    Chord chord;
};

struct SequenceVoicing {
    int octave = 4;
    int lowMidi = 60;
    double gate = 0.9;     // fraction of the written length a note actually holds
    double velocity = 1.0;
};

bool BuildEvents(const std::vector<TimedStep>& steps, const SequenceVoicing& voicing,
                 std::vector<NoteEvent>& events, std::string& error);

} // namespace ps::sfx
