/*
 * Small helpers for the card screens that accept missing objects, so lookups can be chained: a
 * null from Child passes through TextOf or SetActive without a check at the call.
 */
#include "game/menus/SelectCards.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/LanguageManager.h"

namespace ps::game::SelectCards {

SceneObject* Child(SceneObject* o, int index) {
    if (!o || index < 0 || index >= o->transform().childCount()) return nullptr;
    return o->transform().GetChild(index)->gameObject();
}

void SetActive(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

Text* TextOf(SceneObject* o) {
    if (!o) return nullptr;
    if (Text* t = o->GetComponent<Text>()) return t;
    // The object's own text wins over one further down; true extends the search to inactive
    // children.
    return o->GetComponentInChildren<Text>(true);
}

std::optional<int> ParsePrice(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "80x" stops at the x, and a number too large for int reports
    // an error.
    if (err != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Returns a reference to one of its arguments, so both strings must outlive the result.
const std::string& NameIn(const std::string& english, const std::string& chinese) {
    return LanguageManager::mLanguage == Language::Chinese ? chinese : english;
}

} // namespace ps::game::SelectCards
