#pragma once
// One control drawn in the HUD layout editor: pressing it selects it, dragging moves it (the
// editor holds it on screen), a second finger on the screen while it is held pinches its size.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace ps::game {

class HudLayoutPanel;

class HudControlShape : public Behaviour,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler,
                        public IInitializePotentialDragHandler {
public:
    static void Describe(TypeBuilder<HudControlShape>& b);

    int index = 0;                   // the control's place in the editor's layout
    HudLayoutPanel* panel = nullptr; // the editor that made it (its parent's owner)

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    int pointer_ = -1000000;
};

} // namespace ps::game
