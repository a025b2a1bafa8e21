/*
 * Paints the world's UI through one painter shared by all calls; without a UI system the list
 * stays untouched.
 */
#include "shells/common/UiPainting.h"

#include "engine/core/World.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace ps::shell {

void PaintUi(World& world, UiDrawList& list) {
    static UiPainter painter;
    if (UiSystem* ui = world.GetSystem<UiSystem>()) painter.Paint(*ui, list);
}

} // namespace ps::shell
