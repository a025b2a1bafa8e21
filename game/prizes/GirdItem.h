#pragma once
// One cover of the nine-grid: state 0 shows the cover, 1 hides it.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps::game {

class GirdItem : public Behaviour {
public:
    static void Describe(TypeBuilder<GirdItem>& b);

    int id = 0;
    int state = 0; // 0 covered, 1 opened
    Ref<SceneObject> box; // the cover

    // Stores the state; 0 shows the cover, 1 hides it, any other value is only stored.
    void UpdateState(int s);
    void InitItem() { UpdateState(state); }
};

} // namespace ps::game
