/*
 * Settles the run's language when the first manager is created, then pushes it to the language
 * components after a scene load. The language and the created flag live in the game session and
 * not in the manager object, so a later copy can see that the choice is made.
 */
#include "game/ui/LanguageManager.h"

#include <string>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/ui/LanguageImageComponent.h"
#include "game/ui/LanguageTextComponent.h"

namespace ps::game {

void LanguageManager::ChangLanguge() {
    Log::Info(std::string(LanguageName(mLanguage)) + "=======================");
    World* world = World::Current();
    if (!world) return;
    for (LanguageImageComponent* image : world->FindObjectsOfType<LanguageImageComponent>(true))
        image->ChangLanguage(mLanguage);
    for (LanguageTextComponent* text : world->FindObjectsOfType<LanguageTextComponent>(true))
        text->ChangLanguage(mLanguage);
}

void LanguageManager::OnCreate() {
    if (isLoad) {
        // A later copy leaves before it adds a listener, so its listener_ stays -1 and OnDestroy
        // removes nothing.
        world().Destroy(owner());
        return;
    }
    isLoad = true;
    world().KeepAcrossScenes(owner());
    mLanguage = DeviceLanguage::Get().language == DeviceLanguage::Language::Chinese ? Language::Chinese
                                                                                     : Language::English;
    // The callback captures nothing and calls a static method; the id is kept so that OnDestroy
    // can take it off again.
    listener_ = SceneLoader::AddLoadedListener([](const std::string&) { ChangLanguge(); });
}

void LanguageManager::OnDestroy() {
    if (listener_ >= 0) SceneLoader::RemoveLoadedListener(listener_);
    listener_ = -1;
}

} // namespace ps::game
