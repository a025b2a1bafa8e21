#pragma once
// The router between the consent scene and the game, which the host's callSHowPP reaches: "jump"
// opens the game (the start scene, build position 1), anything else the consent scene again.
//
// The one the host finds lives on the host receiver's object, which survives every scene load, so a
// router is there in every scene. That one has passOnAtStart off: it is first activated in the
// consent scene itself, where passing on would skip the prompt (the consent screen decides there).
// A router placed in any other scene passes straight on to the start scene on its first activation.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/host/HostTargets.h"

namespace ps::game {

class QPrivacyPolicy : public Behaviour {
public:
    static void Describe(TypeBuilder<QPrivacyPolicy>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(QPrivacyPolicy)

    Ref<SceneObject> view;     // not used by the router
    bool passOnAtStart = true; // open the game on first activation

    void OnFirstActivate() override;
    void openGame();
    void showPPScene();
    void showPP();
    void onExit();
    void onEnter();
};

} // namespace ps::game
