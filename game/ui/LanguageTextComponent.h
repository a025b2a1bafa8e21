#pragma once
// An authored text label in both languages. On every activation it first swaps a few stock Chinese
// captions for the game's own wording ("对" -> "确定" ...), then shows the text of the run's language.
// "\n" written as two characters and "*" both break the line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/state/Language.h"

namespace ps::game {

class LanguageTextComponent : public Behaviour {
public:
    static void Describe(TypeBuilder<LanguageTextComponent>& b);

    Ref<Text> mText; // the label on the same object, looked up when first needed
    std::string ChineseText;
    std::string EnglishText;
    std::vector<std::string> TextArr = {"对", "不", "加载", "戏", "附件", "范围"};
    std::vector<std::string> TextArr2 = {"确定", "取消", "加载中", "开始", "配件", "开始射击"};

    void OnActivate() override;
    void ChangLanguage(Language language);

    // The two-character "\n" and then every "*" become line breaks.
    static std::string WithLineBreaks(const std::string& text);
    // Gives the label at `path` under `root` other texts in both languages and shows the one of the
    // run's language (a panel that words one label differently for one use); false when it has none.
    static bool Relabel(const SceneObject& root, std::string_view path, std::string chinese, std::string english);
};

} // namespace ps::game
