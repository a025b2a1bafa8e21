#pragma once
// The language of a run.
namespace ps::game {

enum class Language { English = 0, Chinese = 1 };

inline const char* LanguageName(Language language) {
    return language == Language::Chinese ? "Chinese" : "English";
}

} // namespace ps::game
