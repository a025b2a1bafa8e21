#pragma once
// The consent prompt and the health advice that follows it, in the consent scene. On its first
// activation a stored agreement goes straight to the advice; otherwise the prompt waits for one of
// its buttons: agree (onEnter), decline (onExit), read the policy (showPP: the host's page) or read
// it in the game (showDetails). The advice asks for the
// channel profile (age badge, registration labels) and loads the start scene 1.5 s later either way.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps::game {

struct ChannelObj;

class QPP : public Behaviour {
public:
    static void Describe(TypeBuilder<QPP>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(QPP)

    Ref<SceneObject> ppView;           // the prompt with its three buttons
    Ref<SceneObject> hdView;           // the health advice
    Ref<SceneObject> AGE;              // the age badge (an Image)
    Ref<SceneObject> SCI_author;       // software registration author (a Text)
    Ref<SceneObject> SCI_number;       // software registration number (a Text)
    std::vector<std::string> AGEImgArr; // badge sprites for the ratings 1 to 4
    float adviceSeconds = 1.5f;        // how long the advice shows before the start scene

    void OnFirstActivate() override;

    void openGame();
    void showHealthAdvice();
    void showPP();
    void onExit();
    void onEnter();
    void JumpGameScene();
    // Opens the in-game privacy details view that lives beside the host receiver.
    void showDetails();

    // The profile's part of the advice: badge and registration labels.
    void ApplyProfile(const ChannelObj& profile);
};

} // namespace ps::game
