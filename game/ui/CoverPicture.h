#pragma once
// Keeps a full-screen picture covering its parent at its own aspect ratio: held at the top, centred
// across, as large as needed to leave no edge uncovered, cropped on the other axis (a 16:9 picture on
// a 19.5:9 phone loses some of its bottom, never its title, and is never stretched).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace ps::game {

class CoverPicture : public Behaviour {
public:
    static void Describe(TypeBuilder<CoverPicture>& b);
    float aspect = 16.0f / 9.0f; // the picture's width over its height

    void OnFirstActivate() override { Fit(); }
    void Tick() override { Fit(); }

    // The size covering `parent` at `aspect`.
    static Vec2 CoverSize(const Vec2& parent, float aspect);

private:
    void Fit();
    Vec2 fitted_{-1, -1};
};

} // namespace ps::game
