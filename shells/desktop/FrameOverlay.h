#pragma once
// The F3 overlay: frame time, frame rate and draw counts in a corner.
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"

namespace ps::shell {

class FrameOverlay {
public:
    void Toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    void Sample(float frameSeconds);
    void Draw(UiDrawList& list, const RenderStats& stats) const;

private:
    bool shown_ = false;
    float average_ = 1.0f / 60.0f;
    float worst_ = 0;
    float window_ = 0;
    float worstShown_ = 0;
};

} // namespace ps::shell
