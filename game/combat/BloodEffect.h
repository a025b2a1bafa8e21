#pragma once
// A blood splash from the pool: its particles start again at each activation and the object
// deactivates itself 1.2 s later.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class BloodEffect : public Behaviour {
public:
    static void Describe(TypeBuilder<BloodEffect>&) {}
    static constexpr float kShowSeconds = 1.2f;

    void OnActivate() override;
    void Tick() override;

private:
    Routine HideLater();
    bool restartPending_ = false; // particles start on the first tick, where the caller put the copy
};

} // namespace ps::game
