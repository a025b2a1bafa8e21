#pragma once
// The router between the consent scene and the game. Until the consent prompt is in, a scene that
// holds it passes straight on to build position 1 (the start scene).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "game/host/HostTargets.h"

namespace ps::game {

class QPrivacyPolicy : public Behaviour {
public:
    static void Describe(TypeBuilder<QPrivacyPolicy>&) {}
    static void DeclareMessages(MessageTable& t) {
        t.On(HostTargetMessages::openGame, &QPrivacyPolicy::openGame);
        t.On(HostTargetMessages::showPPScene, &QPrivacyPolicy::showPPScene);
    }
    PS_MESSAGES(QPrivacyPolicy)

    void OnFirstActivate() override { openGame(); }
    void openGame();
    void showPPScene();
};

} // namespace ps::game
