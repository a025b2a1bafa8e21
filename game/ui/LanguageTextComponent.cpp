/*
 * Shows one of two authored texts on the label of the same object. Activation rewrites stock
 * captions in ChineseText itself and then calls ChangLanguage, which turns the break marks into
 * line breaks on the way to the label. The stored texts keep their marks, so switching the
 * language again starts from the authored form.
 */
#include "game/ui/LanguageTextComponent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/ui/LanguageManager.h"

namespace ps::game {

void LanguageTextComponent::OnActivate() {
    // Both lists are authored fields and may differ in length; entries without a partner are
    // skipped.
    const size_t n = std::min(TextArr.size(), TextArr2.size());
    // The loop goes on after a match, so a replacement is compared with the later entries too.
    // None of the default replacements is itself a default key, so activating again changes
    // nothing.
    for (size_t i = 0; i < n; ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    ChangLanguage(LanguageManager::mLanguage);
}

std::string LanguageTextComponent::WithLineBreaks(const std::string& text) {
    // One pass gives the same as replacing every backslash-n first and every '*' after it.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another character, is copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i] == '*' ? '\n' : text[i];
        }
    }
    return out;
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = owner()->GetComponent<Text>();
    Text* label = mText.Get();
    if (!label) return;
    label->text = WithLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}

bool LanguageTextComponent::Relabel(const SceneObject& root, std::string_view path, std::string chinese,
                                    std::string english) {
    SceneObject* o = root.Find(path);
    // A missing object and an object without this component both give false, with nothing changed.
    auto* lang = o ? o->GetComponent<LanguageTextComponent>() : nullptr;
    if (!lang) return false;
    lang->ChineseText = std::move(chinese);
    lang->EnglishText = std::move(english);
    lang->ChangLanguage(LanguageManager::mLanguage);
    return true;
}

void LanguageTextComponent::Describe(TypeBuilder<LanguageTextComponent>& b) {
    b.Field("mText", &LanguageTextComponent::mText)
        .Field("ChineseText", &LanguageTextComponent::ChineseText)
        .Field("EnglishText", &LanguageTextComponent::EnglishText)
        .Field("TextArr", &LanguageTextComponent::TextArr)
        .Field("TextArr2", &LanguageTextComponent::TextArr2);
}

} // namespace ps::game
