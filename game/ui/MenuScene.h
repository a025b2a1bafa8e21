#pragma once
// The menu scene's entry: time running, the main panel, and the operate request half a second later.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "game/ui/FlowMessages.h"

namespace ps::game {

class MenuScene : public Behaviour {
public:
    static void Describe(TypeBuilder<MenuScene>&) {}
    static void DeclareMessages(MessageTable& t) { t.On(FlowMessages::ShowAd, &MenuScene::ShowAd); }
    PS_MESSAGES(MenuScene)

    void OnFirstActivate() override;
    // "onReqOperate" 1: the host may start an operate event.
    void ShowAd();
};

} // namespace ps::game
