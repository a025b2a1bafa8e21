#pragma once
// Finding the HUD's named pieces below its root, and writing a label.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ps::game {

// The first descendant of `root` (inactive ones included) with that name, depth first; logs
// an error naming it when there is none.
SceneObject* FindUnder(SceneObject* root, std::string_view name);
// The text label on that descendant.
Text* FindLabel(SceneObject* root, std::string_view name);

void SetLabel(Text* label, const std::string& text);
inline void SetLabel(const Ref<Text>& label, const std::string& text) { SetLabel(label.Get(), text); }

} // namespace ps::game
