#pragma once
// Opens the lucky-bag panel FDPanel when its object first activates.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class FDScene : public Behaviour {
public:
    static void Describe(TypeBuilder<FDScene>&) {}
    void OnFirstActivate() override;
};

} // namespace ps::game
