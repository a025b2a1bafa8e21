/*
 * Pages through the mission maps and passes the choice on to the level screen. currentIndex picks
 * the visible card and its name; playClick turns it into the map number and mission scene in
 * Static, which the level screen reads for its locks and its destination. No brawn is spent here,
 * since the charge comes when a level is chosen.
 */
#include "game/menus/SelectMapMission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SelectCards.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"

namespace ps::game {

void SelectMapMission::DeclareMessages(MessageTable& t) {
    t.On("nextClick", &SelectMapMission::nextClick);
    t.On("prevClick", &SelectMapMission::prevClick);
    t.On("playClick", &SelectMapMission::playClick);
    t.On("backClick", &SelectMapMission::backClick);
}

void SelectMapMission::OnFirstActivate() {
    // Clamped before LevelName and ShowCard use it, since a stale or damaged save could otherwise
    // index outside the arrays.
    currentIndex = std::clamp(SaveStore::Current().GetInt(SaveKeys::kCurrentIndexMissionMode, 0), 0, kMaps - 1);
    if (SceneObject* o = world().FindPath("Canvas/Group1/GroupText")) textMapName = SelectCards::TextOf(o);
    groupImage = Ref<SceneObject>(world().FindPath("Canvas/Group1/GroupMap"));
    if (!groupImage) Log::Error("SelectMapMission: no map cards at Canvas/Group1/GroupMap");
    LevelName();
    ShowCard();
}

void SelectMapMission::ShowCard() {
    SceneObject* group = groupImage.Get();
    // Without the card holder the count is 0, so paging still changes the name and shows no card.
    const int cards = group ? group->transform().childCount() : 0;
    for (int i = 0; i < cards; ++i) SelectCards::SetActive(SelectCards::Child(group, i), i == currentIndex);
}

void SelectMapMission::nextClick() {
    AdShow::AdLevelChoose();
    // Held at the last map, so a further next only repeats the current card.
    currentIndex = std::min(currentIndex + 1, kMaps - 1);
    LevelName();
    ShowCard();
    MenuFlow::PlayButton();
}

void SelectMapMission::prevClick() {
    AdShow::AdLevelChoose();
    currentIndex = std::max(currentIndex - 1, 0);
    LevelName();
    ShowCard();
    MenuFlow::PlayButton();
}

void SelectMapMission::StoreIndex() {
    SaveStore& store = SaveStore::Current();
    store.SetInt(SaveKeys::kCurrentIndexMissionMode, currentIndex);
    store.Save();
}

void SelectMapMission::playClick() {
    // Both Static values must be set before the bar starts: the map number selects the level pass,
    // and the scene name is what a chosen level loads.
    Static::mapCurrent = currentIndex;
    StoreIndex();
    Static::sceneMissionName = arrNameScene[size_t(currentIndex)];
    MenuFlow::GoThroughBar("selectlevel");
    MenuFlow::PlayButton();
}

void SelectMapMission::backClick() {
    // Leaving by back also keeps the page, so the screen reopens on the same map.
    StoreIndex();
    MenuFlow::GoThroughBar("selectweapon");
    MenuFlow::PlayButton();
}

void SelectMapMission::LevelName() {
    // Skipped when the scene has no name text; the cards work without it.
    if (Text* t = textMapName.Get())
        t->SetText(SelectCards::NameIn(arrName[size_t(currentIndex)], arrNameCH[size_t(currentIndex)]));
}

} // namespace ps::game
