#pragma once
// Advances asynchronous resource and scene loads once per frame.
#include "engine/core/System.h"

namespace ps {

class ContentSystem : public System {
public:
    int order() const override { return -100; }
    void Update() override;
};

} // namespace ps
