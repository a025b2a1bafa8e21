#include "game/extras/ExtrasTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/platform/ImageDecode.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiTypes.h"
#include "game/extras/InnerMap.h"
#include "game/extras/MapArrow.h"
#include "game/extras/MapCanvasController.h"
#include "game/extras/MapMarker.h"
#include "game/extras/MarkerGroup.h"

namespace ps::game {

namespace {
// A red dot with a light rim, smooth at its edge; the marker's own colour is white, so its
// opacity fades the picture as it is.
DecodedImage DrawRadarDot(int size = 32) {
    DecodedImage img;
    img.width = img.height = size;
    img.rgba.assign(size_t(size) * size * 4, 0);
    const float c = (size - 1) * 0.5f, r = size * 0.5f - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x - c, y - c);
            const float a = std::clamp(r - d + 0.5f, 0.f, 1.f);
            const bool rim = d > r - 3;
            uint8_t* p = &img.rgba[(size_t(y) * size + x) * 4];
            p[0] = rim ? 255 : 235;
            p[1] = rim ? 236 : 52;
            p[2] = rim ? 220 : 40;
            p[3] = uint8_t(a * 255);
        }
    return img;
}
} // namespace

void RegisterExtrasTypes() {
    RegisterUiTypes();
    auto& r = TypeRegistry::Instance();
    r.Register<InnerMap>("InnerMap");
    r.Register<MapArrow>("MapArrow");
    r.Register<MarkerGroup>("MarkerGroup");
    r.Register<MapCanvasController>("MapCanvasController");
    r.Register<MapMarker>("MapMarker");
    SpriteLibrary::Instance().Register(MapMarker::kDefaultSprite, DrawRadarDot());
    MapCanvasController::SceneLoads(); // counts loads from here on
}

} // namespace ps::game
