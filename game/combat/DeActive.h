#pragma once
// A short effect from the pool (dust, explosion): at each activation its particles jump to the end
// of their first cycle and its light flashes for 0.2 s; `LifeTime` seconds later it deactivates.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"

namespace ps::game {

class DeActive : public Behaviour {
public:
    static void Describe(TypeBuilder<DeActive>& b);
    static constexpr float kFlashSeconds = 0.2f;

    float LifeTime = 3;
    Ref<Light> l; // the light on the same object, if any

    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;

private:
    Routine Run();
    bool startPending_ = false; // the particles start on the first tick, where the caller put the copy
};

} // namespace ps::game
