#pragma once
// The endless map choice: six maps paged one at a time ("Canvas/Group1/GroupMap", by index), maps 3
// to 5 bought with coins (a map card: lock icon at child 0, price text at child 1). Playing a map
// costs a brawn and loads its endless scene; a locked map only shows the toast for 2 s.
// It sits on "Canvas", where the coin offer refreshes its coins.
#include <array>
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/menus/Listeners.h"

namespace ps::game {

class SelectMap : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectMap>&) {}
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(SelectMap)

    static constexpr int kMaps = 6;
    static constexpr int kFirstBought = 3; // maps from here on are bought
    static constexpr float kToastSeconds = 2;

    Ref<SceneObject> toast;
    std::array<std::string, kMaps> arrName{"HmoTwn", "IndeTmp", "WstWo2d", "map4", "map5", "map6"};
    std::array<std::string, kMaps> arrNameCH{"汉普顿", "尹德特普", "伐木场", "石头城", "沙漠灰", "林间小镇"};
    std::array<std::string, kMaps> arrNameScene{"scene01b", "scene02b", "scene03b", "scene04b", "scene05b", "scene06b"};
    int currentIndex = 0;
    Ref<Text> textCoins, textMapName;
    Ref<SceneObject> groupImage;
    std::array<bool, kMaps - kFirstBought> mapLockStatus{}; // bought state of maps 3, 4, 5

    void OnFirstActivate() override;
    void OnDestroy() override { listeners_.Clear(); }

    void clickBuyMap(int i, int price);
    void nextClick();
    void prevClick();
    void playClick();
    void backClick();
    void LevelName();
    void ChangeCoins();
    void showToast(const std::string& text);

    bool Bought(int i) const { return i < kFirstBought || (i < kMaps && mapLockStatus[size_t(i - kFirstBought)]); }

private:
    void ShowCard();
    void StoreIndex();
    Routine ToastFor(std::string text);
    Listeners listeners_;
    RoutineId toastRoutine_{};
};

} // namespace ps::game
