#include "engine/render/RenderTypes.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"

namespace ps {

// Each type describes its own fields (Describe, next to the class).
void RegisterRenderTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Camera>("Camera");
    registry.Register<Light>("Light");
    // Sprite names in files (images, language pictures) are checked against the sprite library.
    Resources::RegisterNameCheck("sprite", [](const std::string& name) { return SpriteLibrary::Instance().Has(name); });
}

} // namespace ps
