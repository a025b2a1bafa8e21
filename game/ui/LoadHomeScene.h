#pragma once
// The relay scene "LoadHomeScene": back to "menu" through the loading bar.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class LoadHomeScene : public Behaviour {
public:
    static void Describe(TypeBuilder<LoadHomeScene>&) {}
    void OnFirstActivate() override;
};

} // namespace ps::game
