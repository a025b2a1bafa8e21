/*
 * Sets the menu going on first activation. The delayed call is made by message name and finds
 * ShowAd through DeclareMessages, so the entry there must stay for the request to be sent.
 */
#include "game/ui/MenuScene.h"

#include <string>

#include "engine/core/Time.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr float kOperateDelay = 0.5f;
}

void MenuScene::OnFirstActivate() {
    Time::SetTimeScale(1);
    UIManager::Instance().ShowPanel("MainPanel");
    CallLater(std::string(FlowMessages::ShowAd.name), kOperateDelay);
}

void MenuScene::ShowAd() { ClientIdeSystem::Control(ClientIde::ReqOperate, 1); }

} // namespace ps::game
