/*
 * Gathers a world's listed mesh renderers, lights and cameras into one RenderScene. Gather orders
 * the views by camera depth, then picks the lights, then culls and sorts the draw items of each
 * view; lights must precede views because every item is tested against the chosen point lights.
 * Draw items hold plain pointers into the renderers, so taking one off the list marks the scene
 * stale and scene() gathers again before handing it out. The effects queue is emptied in
 * EarlyUpdate and is only pointed to by the scene.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace ps {
namespace {

// Six planes taken from a view-projection matrix, with normals facing inwards. A point is inside
// when -w <= x <= w in clip space, and likewise for y and z; the row sums and differences are
// those inequalities written as planes in world space.
struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // glm indexes by column first, so a row has to be collected across the four columns.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
        // Unit normals make the plane test a distance in world units, which Sees can compare with
        // a radius.
        for (Vec4& p : planes) p /= glm::length(Vec3(p));
    }
    // A sphere is rejected only when it lies wholly behind one plane: with radius 2, a centre 1.5
    // behind is kept and one 2.5 behind is dropped. Near a corner, a sphere outside the frustum
    // may still pass, which costs a draw but loses nothing visible.
    bool Sees(const Vec3& c, float radius) const {
        for (const Vec4& p : planes)
            if (glm::dot(Vec3(p), c) + p.w < -radius) return false;
        return true;
    }
};

Vec3 Rgb(const Color& c, float k = 1) { return {c.r * k, c.g * k, c.b * k}; }

} // namespace

// Swap-remove lists: each item knows its slot, so leaving costs O(1).
template <class T>
void RenderSystem::Enlist(std::vector<T*>& list, T* item) {
    // A slot of 0 or more means already listed, so adding twice is harmless; SyncOnce relies on
    // this.
    if (item->slot_ >= 0) return;
    item->slot_ = int(list.size());
    list.push_back(item);
}

template <class T>
void RenderSystem::Unlist(std::vector<T*>& list, T* item) {
    if (item->slot_ < 0) return;
    // The last item fills the gap, so list order is not kept: removing slot 1 of four moves slot 3
    // there. When the item is itself the last, the copy changes nothing, and writing -1 at the end
    // still marks it as unlisted.
    T* last = list.back();
    list[size_t(item->slot_)] = last;
    last->slot_ = item->slot_;
    list.pop_back();
    item->slot_ = -1;
}

void RenderSystem::Add(MeshRenderer* r) { Enlist(renderers_, r); }
void RenderSystem::Remove(MeshRenderer* r) {
    Unlist(renderers_, r);
    stale_ = true;
}
void RenderSystem::AddLight(Light* l) { Enlist(lights_, l); }
void RenderSystem::RemoveLight(Light* l) {
    Unlist(lights_, l);
    stale_ = true;
}

const RenderScene& RenderSystem::scene() {
    if (stale_) Gather();
    return scene_;
}

void RenderSystem::EarlyUpdate() { queue_.Clear(); }

void RenderSystem::LateUpdate() { Gather(); }

// Components activated before the system was added never met it: pick them up once.
void RenderSystem::SyncOnce() {
    if (synced_) return;
    synced_ = true;
    for (MeshRenderer* r : world_->FindObjectsOfType<MeshRenderer>())
        if (r->isActiveAndEnabled()) Add(r);
    for (Light* l : world_->FindObjectsOfType<Light>())
        if (l->isActiveAndEnabled()) AddLight(l);
}

void RenderSystem::Gather() {
    SyncOnce();
    stale_ = false;
    scene_.effects = &queue_;
    scene_.renderers = renderers_.size();
    scene_.visible = scene_.culled = 0;
    for (MeshRenderer* r : renderers_) r->UpdateMatrix();

    // Views in camera depth order (stable: equal depths keep activation order).
    scene_.viewCount = 0;
    // The camera list is shared by all worlds, so those of other worlds are skipped. View slots
    // are reused before new ones are added, which keeps the capacity of their item vectors.
    for (Camera* c : Camera::active()) {
        if (&c->world() != world_) continue;
        if (scene_.views.size() <= scene_.viewCount) scene_.views.emplace_back();
        scene_.views[scene_.viewCount++].camera = c;
    }
    // Only the live views are sorted; slots past viewCount can still hold camera pointers from an
    // earlier gather and must not be followed.
    std::stable_sort(scene_.views.begin(), scene_.views.begin() + long(scene_.viewCount),
                     [](const RenderView& a, const RenderView& b) { return a.camera->depth < b.camera->depth; });
    // Lights first: the most relevant are picked from the first view's eye, and each draw item
    // notes whether any of them reaches it.
    GatherLights(scene_.viewCount ? scene_.views[0].camera->transform().position() : Vec3(0));
    for (size_t i = 0; i < scene_.viewCount; ++i) GatherView(scene_.views[i]);
}

void RenderSystem::GatherView(RenderView& v) {
    const Camera& c = *v.camera;
    v.view = c.view();
    v.projection = c.projection();
    v.viewProjection = v.projection * v.view;
    v.position = c.transform().position();
    v.pixelRect = c.pixelRect();
    v.overlay = c.overlay;
    v.drawSky = c.drawSky;
    v.skyTop = c.skyTop;
    v.skyHorizon = c.skyHorizon;
    v.clearColor = c.clearColor;
    v.fog = c.fog;
    v.fogColor = c.fogColor;
    v.fogStart = c.fogStart;
    // Keeps the fog range from collapsing or running backwards: a start of 20 with an end of 5
    // gives 20.01.
    v.fogEnd = std::max(c.fogEnd, c.fogStart + 0.01f);
    v.opaque.clear();
    v.transparent.clear();

    Frustum frustum(v.viewProjection);
    for (MeshRenderer* r : renderers_) {
        // Renderers with nothing to draw count as neither visible nor culled.
        if (!r->mesh_ || r->mesh_->indices.empty()) continue;
        int layer = r->owner()->layer();
        // Layer 3 tests mask bit 8. A layer outside 0 to 31 has no bit, so it skips the mask, and
        // the range check also keeps the shift defined.
        if (layer >= 0 && layer < 32 && !(c.cullingMask & (1u << layer))) continue;
        if (!frustum.Sees(r->centre_, r->boundsRadius_)) {
            ++scene_.culled;
            continue;
        }
        DrawItem item{r->mesh_.get(), &r->material, &r->world_, &r->normal_, glm::length(r->centre_ - v.position)};
        item.patterned = r->material.texture != TextureKind::None;
        for (const PointLightData& p : scene_.pointLights) {
            // Two spheres overlap when their centres are closer than the sum of their radii;
            // comparing squares avoids a root. A range of 10 and bounds of 2 reach 12, so a light
            // 11 away counts (121 < 144).
            float reach = p.range + r->boundsRadius_;
            Vec3 d = p.position - r->centre_;
            if (glm::dot(d, d) < reach * reach) {
                item.pointLit = true;
                break;
            }
        }
        (r->material.transparent() ? v.transparent : v.opaque).push_back(item);
    }
    // Grouped by shader features, mesh, then material so the backend changes programs and
    // state as rarely as it can.
    std::sort(v.opaque.begin(), v.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // False sorts before true, so plain items come ahead of patterned ones, and unlit ahead of
        // lit within each group.
        if (a.patterned != b.patterned) return a.patterned < b.patterned;
        if (a.pointLit != b.pointLit) return a.pointLit < b.pointLit;
        if (a.mesh != b.mesh) return a.mesh->id() < b.mesh->id();
        // Equal materials side by side: the backend skips setting what did not change.
        const Color &ca = a.material->color, &cb = b.material->color;
        if (ca.r != cb.r) return ca.r < cb.r;
        if (ca.g != cb.g) return ca.g < cb.g;
        if (ca.b != cb.b) return ca.b < cb.b;
        return a.material < b.material;
    });
    // Blending mixes with what is already drawn, so farther items must come first.
    std::sort(v.transparent.begin(), v.transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    scene_.visible += v.opaque.size() + v.transparent.size();
}

void RenderSystem::GatherLights(const Vec3& eye) {
    scene_.hasSun = false;
    // Back to the default on each gather, or the ambient of a removed sun would linger.
    scene_.ambient = RenderScene{}.ambient;
    scene_.pointLights.clear();
    pointScratch_.clear();
    for (Light* l : lights_) {
        if (l->type == LightType::Directional) {
            if (scene_.hasSun) continue; // one sun: the first one wins
            scene_.hasSun = true;
            scene_.sunDirection = glm::normalize(l->transform().forward());
            scene_.sunColor = Rgb(l->color, l->intensity);
            scene_.ambient = l->ambient;
        } else if (l->intensity > 0 && l->range > 0) {
            pointScratch_.push_back(l);
        }
    }
    // With more lights than the shader takes, keep those whose reach comes closest to the eye.
    auto reach = [&](const Light* l) { return glm::length(l->transform().position() - eye) - l->range; };
    if (pointScratch_.size() > size_t(RenderScene::kMaxPointLights)) {
        // Only the first eight places need to be right. A light 30 away with range 25 scores 5 and
        // beats one 12 away with range 4, which scores 8; the score is negative when the eye is
        // inside the range.
        std::partial_sort(pointScratch_.begin(), pointScratch_.begin() + RenderScene::kMaxPointLights,
                          pointScratch_.end(), [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
        pointScratch_.resize(RenderScene::kMaxPointLights);
    }
    for (const Light* l : pointScratch_)
        scene_.pointLights.push_back({l->transform().position(), Rgb(l->color, l->intensity), l->range});
}

} // namespace ps
