#pragma once
// A strip through authored points, in world space or the object's own space, with its width
// and colour running from the first point to the last.
#include <algorithm>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/render/RenderQueue.h"

namespace ps {

class EffectSystem;

class LineRenderer : public Component {
public:
    static void Describe(TypeBuilder<LineRenderer>& b);

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    bool loop = false; // join the last point back to the first
    BlendMode blend = BlendMode::Alpha;

    int positionCount() const { return int(positions.size()); }
    void SetPositionCount(int n) { positions.resize(size_t(std::max(n, 0))); }
    void SetPosition(int index, const Vec3& p);
    void SetPositions(const std::vector<Vec3>& ps) { positions = ps; }

    void Draw(RenderQueue& queue) const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    EffectSystem* system_ = nullptr;
};

} // namespace ps
