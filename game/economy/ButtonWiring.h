#pragma once
// The click listeners a panel adds to its buttons, removed again when the panel goes (a button that
// is already gone is skipped). A missing button is logged once by the panel's name and field.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/ui/Button.h"

namespace ps::game {

class ButtonWiring {
public:
    ButtonWiring() = default;
    ButtonWiring(const ButtonWiring&) = delete;
    ButtonWiring& operator=(const ButtonWiring&) = delete;
    ~ButtonWiring() { Clear(); }

    // False (and a warning naming `what`) when there is no button.
    bool Add(Button* button, std::function<void()> onClick, std::string_view what);
    void Clear();

private:
    std::vector<std::pair<Ref<Button>, int>> listeners_;
};

// "Sounds/Button" through the audio manager, when there is one.
void PlayButtonSound();
// The text of the run's language.
std::string Tr(std::string_view chinese, std::string_view english);
// ChangeCoins / ChangeBrawn to a panel got through GetPanel (made hidden when not alive).
void RefreshPanel(std::string_view panel, const MessageId<>& message);

} // namespace ps::game
