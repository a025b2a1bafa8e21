#pragma once
// The mission map choice: three maps paged one at a time ("Canvas/Group1/GroupMap"); the choice is
// remembered and leads to the level choice. No brawn is spent here.
#include <array>
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ps::game {

class SelectMapMission : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectMapMission>&) {}
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(SelectMapMission)

    static constexpr int kMaps = 3;

    std::array<std::string, kMaps> arrName{"Italy", "City", "D_X3"};
    std::array<std::string, kMaps> arrNameCH{"洋楼", "城市区", "黑色小镇"};
    std::array<std::string, kMaps> arrNameScene{"scene01a", "scene02a", "scene03a"};
    int currentIndex = 0;
    Ref<Text> textMapName;
    Ref<SceneObject> groupImage;

    void OnFirstActivate() override;

    void nextClick();
    void prevClick();
    void playClick();
    void backClick();
    void LevelName();

private:
    void ShowCard();
    void StoreIndex();
};

} // namespace ps::game
