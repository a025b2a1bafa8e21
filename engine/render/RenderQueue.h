#pragma once
// Effects that other modules hand to the renderer each frame: camera-facing billboards
// (particles, muzzle flashes, dust puffs) and line strips (trails, line renderers, tracers).
// Fill it during the frame (Tick/LateTick); the renderer draws it after the world's opaque
// geometry, blended, and the render system clears it at the start of the next frame.
// Clear() keeps capacity, so steady effects allocate nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

enum class BlendMode : uint8_t {
    Alpha,    // smoke, dust, blood
    Additive, // flashes, sparks, glows
};

enum class BillboardShape : uint8_t {
    SoftDisc, // round puff with a soft edge
    Disc,     // hard round dot
    Square,
    Star,     // four-pointed flash
};

struct Billboard {
    Vec3 position{0, 0, 0}; // world space, centre
    Vec2 size{1, 1};        // world units (width, height)
    Color color{1, 1, 1, 1};
    float rotation = 0; // degrees about the view axis
    BillboardShape shape = BillboardShape::SoftDisc;
    BlendMode blend = BlendMode::Alpha;
};

struct LinePoint {
    Vec3 position{0, 0, 0};
    float width = 0.1f; // world units
    Color color{1, 1, 1, 1};
};

// A strip of points drawn as a camera-facing ribbon; points live in RenderQueue::points().
struct LineStrip {
    uint32_t first = 0; // index of the first point
    uint32_t count = 0;
    BlendMode blend = BlendMode::Alpha;
};

class RenderQueue {
public:
    void Clear() {
        billboards_.clear();
        strips_.clear();
        points_.clear();
        open_ = false;
    }

    void AddBillboard(const Billboard& b) { billboards_.push_back(b); }

    // Adds a strip from a run of points (each with its own width and colour).
    void AddLineStrip(const LinePoint* points, uint32_t count, BlendMode blend = BlendMode::Alpha) {
        if (count < 2) return; // a single point draws nothing
        strips_.push_back({uint32_t(points_.size()), count, blend});
        points_.insert(points_.end(), points, points + count);
    }
    // Or build one point by point: BeginStrip, AddPoint..., EndStrip.
    void BeginStrip(BlendMode blend = BlendMode::Alpha) {
        strips_.push_back({uint32_t(points_.size()), 0, blend});
        open_ = true;
    }
    void AddPoint(const LinePoint& p) {
        if (!open_) return;
        points_.push_back(p);
        strips_.back().count++;
    }
    void EndStrip() {
        if (!open_) return;
        open_ = false;
        if (strips_.back().count < 2) {
            points_.resize(strips_.back().first);
            strips_.pop_back();
        }
    }

    const std::vector<Billboard>& billboards() const { return billboards_; }
    const std::vector<LineStrip>& strips() const { return strips_; }
    const std::vector<LinePoint>& points() const { return points_; }

private:
    std::vector<Billboard> billboards_;
    std::vector<LineStrip> strips_;
    std::vector<LinePoint> points_;
    bool open_ = false;
};

} // namespace ps
