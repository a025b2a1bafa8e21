/*
 * Adds a light to the world's RenderSystem on activation, removes it on deactivation, and
 * registers its fields by name.
 */
#include "engine/render/Light.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace ps {

void Light::OnActivate() {
    // A world without a RenderSystem is accepted, and the light is then simply not added.
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->AddLight(this);
}

void Light::OnDeactivate() {
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->RemoveLight(this);
}

void Light::Describe(TypeBuilder<Light>& b) {
    b.EnumField("lightType", &Light::type, {"Directional", "Point"})
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("ambient", &Light::ambient);
}

} // namespace ps
