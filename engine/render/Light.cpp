#include "engine/render/Light.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace ps {

void Light::OnActivate() {
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->AddLight(this);
}

void Light::OnDeactivate() {
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->RemoveLight(this);
}

} // namespace ps
