#pragma once
// The headless renderer: reads what would be drawn (views, visible meshes, effects, UI items)
// into its stats and draws nothing.
#include "engine/render/Renderer.h"

namespace ps {

class NullRenderer : public Renderer {
public:
    void Render(World& world, const UiDrawList& ui) override;
    size_t frames() const { return frames_; }

private:
    size_t frames_ = 0;
};

} // namespace ps
