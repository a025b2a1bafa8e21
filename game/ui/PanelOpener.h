#pragma once
// Shows a panel by name when told "OpenPanel" (a button's call in a scene or panel file).
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "game/ui/FlowMessages.h"

namespace ps::game {

class PanelOpener : public Behaviour {
public:
    static void Describe(TypeBuilder<PanelOpener>& b);
    static void DeclareMessages(MessageTable& t) { t.On(FlowMessages::OpenPanel, &PanelOpener::OpenPanel); }
    PS_MESSAGES(PanelOpener)

    std::string panelName;
    void OpenPanel();
};

} // namespace ps::game
