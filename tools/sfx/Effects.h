#pragma once
// Whole-buffer effects. On a looping mix each effect runs over the loop twice and keeps the
// second pass, so the echo and reverb tails of the end carry on into the start.
#include "tools/sfx/Filter.h"
#include "tools/sfx/Mix.h"

#include <vector>

namespace ps::sfx {

struct EchoSettings {
    double delay = 0.0; // seconds; 0 = off
    double feedback = 0.3;
    double mix = 0.3;
};

struct ReverbSettings {
    double mix = 0.0; // 0 = off
    double size = 0.5; // 0..1, room size
    double damp = 0.4; // 0..1, high-frequency damping of the tail
};

struct FilterSettings {
    FilterKind kind = FilterKind::None;
    double cutoff = 2000.0;
    double q = 0.707;
};

void ApplyDrive(Mix& mix, double drive);
void ApplyFilter(Mix& mix, const FilterSettings& filter, double rate);
void ApplyEcho(Mix& mix, const EchoSettings& echo, double rate);
// Returns the wet signal only (the caller mixes it in), so several tracks can share one room.
Mix RenderReverb(const Mix& send, const ReverbSettings& reverb, double rate);
// Ducks `mix` after each hit time (seconds): gain drops by `amount` and recovers over `recovery`.
void ApplyDucking(Mix& mix, const std::vector<double>& hits, double amount, double recovery, double rate);
// Short fades at both ends of a one-shot so it never starts or stops with a click.
void ApplyEdgeFades(Mix& mix, double fadeIn, double fadeOut, double rate);

} // namespace ps::sfx
