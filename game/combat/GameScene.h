#pragma once
// The level's "GameScene": shows the HUD panel on creation, asks the host for its operate events
// two seconds in, and while attack is held calls the fire operation of the weapon named at the
// press every clickInterval seconds (0.3 for the pistol, the shotgun and the grenade, else 0.1).
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class GameScene : public Behaviour {
public:
    static void Describe(TypeBuilder<GameScene>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(GameScene)

    std::vector<Ref<SceneObject>> Guns; // the eight weapons in slot order
    float clickInterval = 0.1f;
    float lastClickTime = 0;

    void OnCreate() override;
    void OnFirstActivate() override;
    void Tick() override;

    // Fires the weapon whose identifier is `name`; any other name does nothing.
    void SelectedGun(const std::string& name);
    void ShowAd();
};

} // namespace ps::game
