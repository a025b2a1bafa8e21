#pragma once
// Applies the input fed since the last frame at the very start of each frame, so behaviours,
// the UI event system and everything else read one state for the whole frame.
#include "engine/core/System.h"

namespace ps {

class InputSystem : public System {
public:
    int order() const override { return -1000; }
    void EarlyUpdate() override;
};

} // namespace ps
