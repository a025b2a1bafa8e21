#include "shells/common/UiPainting.h"

#include "engine/core/World.h"
#include "engine/render/UiDrawList.h"

namespace ps::shell {

void PaintUi(World&, UiDrawList&) {
    // The canvases' painter is wired here once the UI layer lands.
}

} // namespace ps::shell
