/*
 * Chooses the mesh a component draws, caches its world placement and bounds, and converts its
 * material to and from JSON. SetMesh installs a mesh made in code, while Refresh asks MeshCache
 * for one matching the shape fields; both reset seenVersion_ and invalidate the gathered frame.
 * UpdateMatrix then recomputes the placement when the transform or mesh has changed. OnActivate
 * requests a mesh if none is held before adding the component to the RenderSystem.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace ps {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    // Set before Refresh(), which returns at once while custom_ is true; passing null therefore
    // brings the procedural shape back.
    custom_ = mesh != nullptr;
    if (custom_) {
        mesh_ = std::move(mesh);
        seenVersion_ = ~0u;
        InvalidateGathered();
    } else {
        Refresh();
    }
}

void MeshRenderer::Refresh() {
    if (custom_) return;
    MeshParams p;
    p.shape = shape;
    p.size = size;
    p.radius = radius;
    p.height = height;
    p.segments = segments;
    p.rings = rings;
    p.footShade = footShade;
    p.shadeHeight = shadeHeight;
    mesh_ = MeshCache::Get(p);
    seenVersion_ = ~0u;
    InvalidateGathered();
}

// The gathered frame may hold the mesh this renderer just let go of.
void MeshRenderer::InvalidateGathered() {
    if (slot_ < 0) return;
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Invalidate();
}

bool MeshRenderer::UpdateMatrix() {
    const Transform& t = transform();
    const Mesh* m = mesh_.get();
    uint32_t mv = m ? m->version() : 0;
    // The mesh's version is compared as well as its address, because an edited mesh keeps its
    // address but may have new bounds.
    if (t.version() == seenVersion_ && m == seenMesh_ && mv == seenMeshVersion_) return false;
    seenVersion_ = t.version();
    seenMesh_ = m;
    seenMeshVersion_ = mv;
    world_ = t.localToWorld();
    // Translating on the right applies the offset before the object's rotation and scale: under a
    // scale of 2, an offset of 1 moves the mesh 2 units.
    if (offset != Vec3(0)) world_ = glm::translate(world_, offset);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; the
    // results are not unit length in general.
    normal_ = glm::transpose(glm::inverse(glm::mat3(world_)));
    if (m) {
        Vec3 lo = m->boundsMin(), hi = m->boundsMax();
        centre_ = Vec3(world_ * Vec4((lo + hi) * 0.5f, 1));
        Vec3 axisScale{glm::length(Vec3(world_[0])), glm::length(Vec3(world_[1])), glm::length(Vec3(world_[2]))};
        // The largest axis scale allows for uneven scaling: a unit cube has a half diagonal of
        // 0.866, and scale (1, 3, 1) gives a radius of about 2.6.
        float maxScale = glm::max(axisScale.x, glm::max(axisScale.y, axisScale.z));
        boundsRadius_ = glm::length((hi - lo) * 0.5f) * maxScale;
    }
    return true;
}

void MeshRenderer::OnActivate() {
    if (!mesh_) Refresh();
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Add(this);
}

void MeshRenderer::OnDeactivate() {
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Remove(this);
}

namespace {

// The position in this list is the TextureKind value: "Bricks" is entry 2 and TextureKind::Bricks
// is 2, so both lists must change together.
const std::vector<std::string> kTextureNames = {"None", "Checker", "Bricks", "Planks", "Noise", "Stripes", "Tiles"};

// Fields the JSON leaves out keep their present value, and a bad or unknown one is reported
// without stopping the rest.
void ReadMaterial(Material& m, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("field material wants an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        bool ok = true;
        if (key == "color") ok = codec::Read(v, m.color);
        else if (key == "vertexColors") ok = codec::Read(v, m.vertexColors);
        else if (key == "tileScale") ok = codec::Read(v, m.tileScale);
        else if (key == "patternStrength") ok = codec::Read(v, m.patternStrength);
        else if (key == "worldUv") ok = codec::Read(v, m.worldUv);
        else if (key == "emissive") ok = codec::Read(v, m.emissive);
        else if (key == "unlit") ok = codec::Read(v, m.unlit);
        else if (key == "texture") {
            ok = false;
            if (v.is_string()) {
                for (size_t i = 0; i < kTextureNames.size(); ++i)
                    if (kTextureNames[i] == v.get<std::string>()) {
                        m.texture = TextureKind(i);
                        ok = true;
                    }
            } else if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < int(kTextureNames.size())) {
                m.texture = TextureKind(v.get<int>());
                ok = true;
            }
        } else {
            ctx.Error("material has no field " + key);
            continue;
        }
        if (!ok) ctx.Error("material field " + key + " has a value of the wrong kind");
    }
}

Json WriteMaterial(const Material& m) {
    // Uses the same keys as ReadMaterial, with the texture written as its name, so the output can
    // be read back.
    return Json{{"color", codec::Write(m.color)},
                {"vertexColors", m.vertexColors},
                {"texture", kTextureNames[size_t(m.texture)]},
                {"tileScale", m.tileScale},
                {"patternStrength", m.patternStrength},
                {"worldUv", m.worldUv},
                {"emissive", codec::Write(m.emissive)},
                {"unlit", m.unlit}};
}

} // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
    b.EnumField("shape", &MeshRenderer::shape, {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Wedge", "Custom"})
        .Field("size", &MeshRenderer::size)
        .Field("radius", &MeshRenderer::radius)
        .Field("height", &MeshRenderer::height)
        .Field("segments", &MeshRenderer::segments)
        .Field("rings", &MeshRenderer::rings)
        .Field("footShade", &MeshRenderer::footShade)
        .Field("shadeHeight", &MeshRenderer::shadeHeight)
        .Field("offset", &MeshRenderer::offset)
        .Custom(
            "material", [](MeshRenderer& r, const Json& j, LoadContext& ctx) { ReadMaterial(r.material, j, ctx); },
            [](const MeshRenderer& r) { return WriteMaterial(r.material); });
}

} // namespace ps
