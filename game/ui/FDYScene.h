#pragma once
// Opens the lucky-bag panel FDYPanel when its object first activates.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class FDYScene : public Behaviour {
public:
    static void Describe(TypeBuilder<FDYScene>&) {}
    void OnFirstActivate() override;
};

} // namespace ps::game
