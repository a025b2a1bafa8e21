/*
 * Declares a two-button panel whose okBtm accepts the offer and whose closeBtn declines it; hooks_
 * holds the button handlers that Init adds.
 */
#pragma once
// Offers the host's side card view.
#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/prizes/ButtonHooks.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class SidebarPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "SidebarPanel";
    static void Describe(TypeBuilder<SidebarPanel>& b);
    Ref<Button> okBtm, closeBtn;
    void Init() override;
    void ShowPanel() override;

private:
    ButtonHooks hooks_;
};

} // namespace ps::game
