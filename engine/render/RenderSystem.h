#pragma once
// Keeps the active mesh renderers and lights of a world and, at LateUpdate, gathers them with
// the cameras into a RenderScene for the renderer to draw after the frame. Owns the frame's
// effects RenderQueue (cleared at the start of each frame).
//
//     world.AddSystem<RenderSystem>();          // before objects are created, or it scans once
//     world.GetSystem<RenderSystem>()->queue().AddBillboard(...);
#include <vector>

#include "engine/core/System.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"

namespace ps {

class MeshRenderer;
class Light;

class RenderSystem : public System {
public:
    int order() const override { return 1000; } // after every system that moves things
    void EarlyUpdate() override;
    void LateUpdate() override;

    RenderQueue& queue() { return queue_; }
    // The gathered frame. If a renderer, light or camera went away since LateUpdate gathered
    // it (destroyed at the end of the frame, a scene unloaded between frames), it is gathered
    // again first, so the renderer never reads a dead component.
    const RenderScene& scene();
    // Gathers now (LateUpdate does this every frame).
    void Gather();
    // Called when something the gathered scene points into goes away or changes its mesh.
    void Invalidate() { stale_ = true; }

    void Add(MeshRenderer* r);
    void Remove(MeshRenderer* r);
    void AddLight(Light* l);
    void RemoveLight(Light* l);
    size_t rendererCount() const { return renderers_.size(); }

private:
    template <class T>
    static void Enlist(std::vector<T*>& list, T* item);
    template <class T>
    static void Unlist(std::vector<T*>& list, T* item);
    void SyncOnce();
    void GatherLights(const Vec3& eye);
    void GatherView(RenderView& view);

    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Light*> pointScratch_;
    RenderQueue queue_;
    RenderScene scene_;
    bool synced_ = false;
    bool stale_ = false;
};

} // namespace ps
