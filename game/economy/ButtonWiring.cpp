/*
 * Keeps what is needed to undo each click listener, and gives the panels shared helpers for the
 * click sound, translated text and refresh messages.
 */
#include "game/economy/ButtonWiring.h"

#include <string>

#include "engine/core/Log.h"
#include "game/host/AdShow.h"
#include "game/ui/BKMusic.h"
#include "game/ui/UIManager.h"

namespace ps::game {

bool ButtonWiring::Add(Button* button, std::function<void()> onClick, std::string_view what) {
    if (!button) {
        Log::Warning("no button for " + std::string(what) + ": left unwired");
        return false;
    }
    // The id is stored with its button because removal needs both; the handle lets Clear find out
    // that a button is gone.
    listeners_.emplace_back(Ref<Button>(button), button->onClick.AddListener(std::move(onClick)));
    return true;
}

void ButtonWiring::Clear() {
    for (auto& [button, id] : listeners_)
        if (Button* b = button.Get()) b->onClick.RemoveListener(id);
    listeners_.clear();
}

void PlayButtonSound() {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Button");
}

std::string Tr(std::string_view chinese, std::string_view english) { return AdShow::AdFanYi(chinese, english); }

// A name that yields no panel is skipped silently.
void RefreshPanel(std::string_view panel, const MessageId<>& message) {
    if (BasePanel* p = UIManager::Instance().GetPanel(panel)) message.Send(*p->gameObject());
}

} // namespace ps::game
