#pragma once
// Alpha and interaction for a whole subtree. Alpha multiplies down the tree; a group that does
// not block raycasts lets pointers pass through everything below it; a group that is not
// interactable disables every widget below it. ignoreParentGroups stops the groups above from
// counting.
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/ui/UiElement.h"

namespace ps {

class SceneObject;

class CanvasGroup : public Component, public UiElement {
public:
    static void Describe(TypeBuilder<CanvasGroup>& b);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    UiElementKind uiElementKind() const override { return UiElementKind::Group; }
    void OnActivate() override;
    void OnDeactivate() override;

    // Whether the groups on `object` and above let its widgets be used.
    static bool AllowsInteraction(const SceneObject* object);
    // The product of the alphas of the groups on `object` and above.
    static float AlphaOf(const SceneObject* object);
};

} // namespace ps
