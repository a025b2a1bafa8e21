#pragma once
// The parent of the radar's marker images, a child of the inner map.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutRect.h"

namespace ps::game {

class MarkerGroup : public Behaviour {
public:
    static void Describe(TypeBuilder<MarkerGroup>&) {}
    LayoutRect* Rect();

private:
    Ref<LayoutRect> _rectTransform;
};

} // namespace ps::game
