#include "engine/render/RenderTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace ps {
namespace {

const std::vector<std::string> kTextureNames = {"None", "Checker", "Bricks", "Planks", "Noise", "Stripes", "Tiles"};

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

void RegisterRenderTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<MeshRenderer>("MeshRenderer")
        .EnumField("shape", &MeshRenderer::shape, {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Wedge", "Custom"})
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
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("skyTop", &Camera::skyTop)
        .Field("skyHorizon", &Camera::skyHorizon)
        .Field("drawSky", &Camera::drawSky)
        .Field("clearColor", &Camera::clearColor)
        .Field("fog", &Camera::fog)
        .Field("fogColor", &Camera::fogColor)
        .Field("fogStart", &Camera::fogStart)
        .Field("fogEnd", &Camera::fogEnd)
        .Field("viewport", &Camera::viewport)
        .Field("depth", &Camera::depth)
        .Field("overlay", &Camera::overlay)
        .Custom(
            "cullingMask",
            [](Camera& c, const Json& j, LoadContext& ctx) {
                if (j.is_number_integer()) c.cullingMask = uint32_t(j.get<int64_t>());
                else ctx.Error("field cullingMask wants a number");
            },
            [](const Camera& c) { return Json(int64_t(c.cullingMask)); });
    registry.Register<Light>("Light")
        .EnumField("lightType", &Light::type, {"Directional", "Point"})
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("ambient", &Light::ambient);
}

} // namespace ps
