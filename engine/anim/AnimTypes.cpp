#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/content/TypeRegistry.h"

namespace ps {

// Each type describes its own fields (Describe, next to the class).
void RegisterAnimTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Animation>("Animation");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<TrailRenderer>("TrailRenderer");
    r.Register<LineRenderer>("LineRenderer");
}

} // namespace ps
