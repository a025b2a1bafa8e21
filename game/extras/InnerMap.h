#pragma once
// The radar's round map area; its radius is where markers at the edge of the shown area sit.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutRect.h"

namespace ps::game {

class InnerMap : public Behaviour {
public:
    static void Describe(TypeBuilder<InnerMap>&) {}
    // The smaller of |x| and |y| of the rectangle's lower-left corner, in canvas units (half the
    // smaller side of a centred rectangle); 0 without a rectangle.
    float getMapRadius();
    LayoutRect* Rect();

private:
    Ref<LayoutRect> _innerMapRect;
};

} // namespace ps::game
