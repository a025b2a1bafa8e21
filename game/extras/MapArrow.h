#pragma once
// The radar's heading arrow (it points up when not turned).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutRect.h"

namespace ps::game {

class MapArrow : public Behaviour {
public:
    static void Describe(TypeBuilder<MapArrow>&) {}
    // The arrow's rotation in the radar becomes q.
    void rotate(const Quat& q);
    LayoutRect* Rect();

private:
    Ref<LayoutRect> _arrowRect;
};

} // namespace ps::game
