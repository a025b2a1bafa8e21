/*
 * Walks the steps once and keeps the latest notes open until a step other than a tie arrives,
 * because only then is their full length known.
 */
#include "tools/sfx/Sequencer.h"

namespace ps::sfx {

bool BuildEvents(const std::vector<TimedStep>& steps, const SequenceVoicing& voicing,
                 std::vector<NoteEvent>& events, std::string& error) {
    // Notes of the step being held, as indexes into `events`, with their written length so far.
    std::vector<size_t> sounding;
    double written = 0.0;
    auto close = [&] {
        for (size_t i : sounding) events[i].duration = written * voicing.gate;
        sounding.clear();
        written = 0.0;
    };
    for (const TimedStep& ts : steps) {
        auto step = ParseStep(ts.token, ts.chord, voicing.octave, voicing.lowMidi, error);
        if (!step) return false;
        if (step->kind == Step::Kind::Tie) {
            // A 0.1 s step followed by two ties is written as 0.3 s and held for 0.27 s at gate
            // 0.9. After a rest there is nothing to lengthen.
            if (!sounding.empty()) written += ts.length;
            continue;
        }
        close();
        if (step->kind == Step::Kind::Rest) continue;
        if (step->kind == Step::Kind::Hit) {
            sounding.push_back(events.size());
            events.push_back({ts.time, 0.0, 0.0, step->velocity * voicing.velocity});
        } else {
            for (int midi : step->midis) {
                sounding.push_back(events.size());
                events.push_back({ts.time, 0.0, MidiToHz(midi), step->velocity * voicing.velocity});
            }
        }
        written = ts.length;
    }
    // The last notes have no later step to close them and would keep zero duration.
    close();
    return true;
}

} // namespace ps::sfx
