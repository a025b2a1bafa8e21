#include "game/ui/StartScene.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/SaveStore.h"
#include "game/state/BrawnManager.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/StartPanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void StartScene::OnFirstActivate() {
    SaveStore& store = SaveStore::Current();
    if (store.GetInt(firstValueName) == 0) {
        BrawnManager& wallet = BrawnManager::Instance();
        wallet.SetMusicValue(1.0f);
        wallet.SetSoundValue(1.0f);
        store.SetInt(firstValueName, 1);
        store.Save();
    }
    Time::SetTimeScale(1);
    UIManager::Instance().ShowPanel<StartPanel>();
    if (BKMusic* music = BKMusic::Instance()) music->PlayMusic(std::string(SoundPaths::kMenuBg));
}

void StartScene::Describe(TypeBuilder<StartScene>& b) { b.Field("firstValueName", &StartScene::firstValueName); }

} // namespace ps::game
