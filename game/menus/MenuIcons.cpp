/*
 * Draws the menu icons from simple shapes instead of image files. RegisterMenuIcons hands the
 * sprite library one painter for each listed name; when a painter runs, DrawMenuIcon asks ShapesOf
 * for that icon's shapes and paints them at the wanted size. The name list and the branches of
 * ShapesOf must match: a name listed without a branch gives no shapes, and a branch without a
 * listed name is never registered.
 */
#include "game/menus/MenuIcons.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "game/ui/ShapePainter.h"

namespace ps::game {

namespace {

using namespace paint;

constexpr float kPi = 3.14159265f;

// Coordinates are fractions of the picture, with x to the right and y downwards, so one list
// serves any size. Shapes are added from back to front: a kClear shape follows the body it cuts
// into, and moving it earlier would lose the hole. Shapes given no colour are left to the
// painter's default, which lets the image tint them.
std::vector<Shape> ShapesOf(std::string_view name) {
    std::vector<Shape> s;
    // Drops the folder part: in "MenuIcons/Home" the slash is at 9, so the rest starts at 10.
    // Without a slash, find gives npos and adding 1 wraps to 0, so a bare "Home" works too.
    const std::string_view n = name.substr(name.find('/') + 1);
    if (n == "Home") {
        s.push_back(Poly({{0.5f, 0.14f}, {0.9f, 0.5f}, {0.1f, 0.5f}}));
        s.push_back(Box(0.5f, 0.64f, 0.28f, 0.22f, 0.03f));
        // The door is cut out of the wall drawn just before it.
        s.push_back(Box(0.5f, 0.72f, 0.08f, 0.14f, 0.03f, kClear));
        s.push_back(Box(0.72f, 0.27f, 0.05f, 0.1f, 0.01f));
    } else if (n == "Restart") {
        // The sweep runs from 300 through 360 and on to 230 degrees, which is 290 degrees of ring.
        // The gap of 70 is at the top, and the arrowhead below sits at its left end.
        s.push_back(Arc(0.5f, 0.53f, 0.22f, 0.33f, 300, 230));
        s.push_back(Poly({{0.2f, 0.1f}, {0.46f, 0.3f}, {0.16f, 0.42f}}));
    } else if (n == "Play") {
        s.push_back(Poly({{0.28f, 0.14f}, {0.84f, 0.5f}, {0.28f, 0.86f}}));
    } else if (n == "Next" || n == "Prev") {
        const bool next = n == "Next";
        // Prev is Next mirrored about the middle: 0.34 becomes 0.66 and 0.7 becomes 0.3, so both
        // arrows keep the same size and weight.
        auto fx = [next](float x) { return next ? x : 1 - x; };
        s.push_back(Line(fx(0.34f), 0.18f, fx(0.7f), 0.5f, 0.09f));
        s.push_back(Line(fx(0.7f), 0.5f, fx(0.34f), 0.82f, 0.09f));
    } else if (n == "Plus") {
        s.push_back(Box(0.5f, 0.5f, 0.36f, 0.1f, 0.08f));
        s.push_back(Box(0.5f, 0.5f, 0.1f, 0.36f, 0.08f));
    } else if (n == "Check") {
        s.push_back(Line(0.2f, 0.52f, 0.42f, 0.74f, 0.09f));
        s.push_back(Line(0.42f, 0.74f, 0.82f, 0.28f, 0.09f));
    } else if (n == "Star") {
        // The larger dark star goes first and the smaller bright one over it, which leaves a rim.
        // StarEmpty uses the same radii, so swapping the two doesn't shift the outline.
        s.push_back(Poly(Star(0.5f, 0.53f, 0.2f, 0.46f), Hex(0xc9820f)));
        s.push_back(Poly(Star(0.5f, 0.53f, 0.15f, 0.37f), Hex(0xffd23a)));
        s.push_back(Box(0.42f, 0.36f, 0.06f, 0.025f, 0.02f, Rgba{1, 1, 1, 0.75f}, -30));
    } else if (n == "StarEmpty") {
        s.push_back(Poly(Star(0.5f, 0.53f, 0.2f, 0.46f), Rgba{0.05f, 0.08f, 0.14f, 0.9f}));
        s.push_back(Poly(Star(0.5f, 0.53f, 0.15f, 0.37f), Rgba{0.2f, 0.26f, 0.36f, 1}));
    } else if (n == "Crosshair") {
        s.push_back(Arc(0.5f, 0.5f, 0.24f, 0.32f, 0, 360));
        s.push_back(Box(0.5f, 0.14f, 0.045f, 0.12f, 0.03f));
        s.push_back(Box(0.5f, 0.86f, 0.045f, 0.12f, 0.03f));
        s.push_back(Box(0.14f, 0.5f, 0.12f, 0.045f, 0.03f));
        s.push_back(Box(0.86f, 0.5f, 0.12f, 0.045f, 0.03f));
        s.push_back(Circle(0.5f, 0.5f, 0.07f));
    } else if (n == "Flag") {
        s.push_back(Box(0.26f, 0.52f, 0.04f, 0.38f, 0.03f));
        s.push_back(Poly({{0.3f, 0.16f}, {0.84f, 0.3f}, {0.3f, 0.52f}}));
    } else if (n == "Shield") {
        s.push_back(Poly({{0.5f, 0.1f}, {0.84f, 0.22f}, {0.8f, 0.55f}, {0.5f, 0.9f}, {0.2f, 0.55f}, {0.16f, 0.22f}}));
        // The tick is cut out of the shield, so the background shows through it whatever the tint.
        s.push_back(Line(0.34f, 0.5f, 0.46f, 0.62f, 0.05f, kClear));
        s.push_back(Line(0.46f, 0.62f, 0.68f, 0.36f, 0.05f, kClear));
    } else if (n == "Grid4") {
        // Box sizes are measured from the centre: 0.3 with 0.16 covers 0.14 to 0.46, and 0.7
        // covers 0.54 to 0.86, leaving a gap of 0.08 between the squares.
        for (float y : {0.3f, 0.7f})
            for (float x : {0.3f, 0.7f}) s.push_back(Box(x, y, 0.16f, 0.16f, 0.05f));
    } else if (n == "Grid9") {
        for (float y : {0.2f, 0.5f, 0.8f})
            for (float x : {0.2f, 0.5f, 0.8f}) s.push_back(Box(x, y, 0.11f, 0.11f, 0.03f));
    } else if (n == "Calendar") {
        s.push_back(Box(0.5f, 0.56f, 0.38f, 0.33f, 0.07f));
        s.push_back(Box(0.5f, 0.63f, 0.3f, 0.2f, 0.02f, kClear));
        s.push_back(Box(0.32f, 0.2f, 0.05f, 0.1f, 0.03f));
        s.push_back(Box(0.68f, 0.2f, 0.05f, 0.1f, 0.03f));
        s.push_back(Line(0.36f, 0.63f, 0.46f, 0.73f, 0.045f));
        s.push_back(Line(0.46f, 0.73f, 0.65f, 0.52f, 0.045f));
    } else if (n == "Wheel") {
        s.push_back(Arc(0.5f, 0.5f, 0.34f, 0.42f, 0, 360));
        // Each bar crosses the whole wheel, so four bars at 0, 45, 90 and 135 degrees make eight
        // spokes; a fifth at 180 would cover the first.
        for (int i = 0; i < 4; ++i) s.push_back(Box(0.5f, 0.5f, 0.36f, 0.035f, 0.0f, kWhite, i * 45.0f));
        s.push_back(Circle(0.5f, 0.5f, 0.1f));
        s.push_back(Poly({{0.42f, 0.02f}, {0.58f, 0.02f}, {0.5f, 0.16f}}));
    } else if (n == "Bag") {
        s.push_back(Box(0.5f, 0.6f, 0.34f, 0.28f, 0.08f));
        s.push_back(Arc(0.5f, 0.34f, 0.12f, 0.19f, 180, 360));
        s.push_back(Circle(0.5f, 0.58f, 0.07f, kClear));
    } else if (n == "Ticket") {
        s.push_back(Box(0.5f, 0.5f, 0.42f, 0.26f, 0.06f));
        // The body spans 0.08 to 0.92 across, so circles centred on those two edges bite
        // half-round notches into the sides.
        s.push_back(Circle(0.08f, 0.5f, 0.09f, kClear));
        s.push_back(Circle(0.92f, 0.5f, 0.09f, kClear));
        s.push_back(Poly(Star(0.5f, 0.5f, 0.07f, 0.17f), kClear));
    } else if (n == "Sidebar") {
        s.push_back(Box(0.5f, 0.5f, 0.38f, 0.34f, 0.07f));
        // The panel is opened first and the three rows are then drawn inside the opening; in the
        // other order the cut would remove them.
        s.push_back(Box(0.6f, 0.5f, 0.22f, 0.26f, 0.03f, kClear));
        for (float y : {0.36f, 0.5f, 0.64f}) s.push_back(Box(0.6f, y, 0.15f, 0.03f, 0.02f));
    } else if (n == "Gun") {
        s.push_back(Box(0.48f, 0.36f, 0.38f, 0.09f, 0.03f));
        s.push_back(Box(0.86f, 0.31f, 0.05f, 0.03f, 0.01f));
        s.push_back(Poly({{0.22f, 0.42f}, {0.4f, 0.42f}, {0.34f, 0.82f}, {0.16f, 0.82f}}));
        s.push_back(Arc(0.46f, 0.47f, 0.06f, 0.1f, 0, 180));
    } else if (n == "Shirt") {
        s.push_back(Poly({{0.34f, 0.14f}, {0.66f, 0.14f}, {0.9f, 0.3f}, {0.8f, 0.46f}, {0.7f, 0.4f}, {0.7f, 0.86f},
                          {0.3f, 0.86f}, {0.3f, 0.4f}, {0.2f, 0.46f}, {0.1f, 0.3f}}));
        s.push_back(Arc(0.5f, 0.14f, 0.0f, 0.1f, 0, 180, kClear));
    } else if (n == "Skull") {
        s.push_back(Circle(0.5f, 0.44f, 0.32f));
        s.push_back(Box(0.5f, 0.72f, 0.19f, 0.12f, 0.05f));
        s.push_back(Circle(0.38f, 0.46f, 0.08f, kClear));
        s.push_back(Circle(0.62f, 0.46f, 0.08f, kClear));
        s.push_back(Poly({{0.5f, 0.56f}, {0.55f, 0.64f}, {0.45f, 0.64f}}, kClear));
        for (float x : {0.42f, 0.5f, 0.58f}) s.push_back(Box(x, 0.8f, 0.012f, 0.05f, 0.0f, kClear));
    } else if (n == "Trophy") {
        s.push_back(Poly({{0.26f, 0.14f}, {0.74f, 0.14f}, {0.68f, 0.44f}, {0.5f, 0.56f}, {0.32f, 0.44f}}, Hex(0xffc93a)));
        s.push_back(Arc(0.26f, 0.3f, 0.07f, 0.12f, 90, 270, Hex(0xffc93a)));
        // The right handle runs from 270 through 0 to 90 degrees, the half that faces right; the
        // left one above takes the other half.
        s.push_back(Arc(0.74f, 0.3f, 0.07f, 0.12f, 270, 90, Hex(0xffc93a)));
        s.push_back(Box(0.5f, 0.66f, 0.05f, 0.1f, 0.01f, Hex(0xe59a16)));
        s.push_back(Box(0.5f, 0.82f, 0.2f, 0.07f, 0.03f, Hex(0xc9820f)));
        s.push_back(Box(0.4f, 0.24f, 0.035f, 0.07f, 0.02f, Rgba{1, 1, 1, 0.7f}));
    }
    // A name that matched no branch arrives here with an empty list.
    return s;
}

} // namespace

const std::vector<std::string_view>& MenuIconNames() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The views point at string literals, which also outlive any user.
    static const std::vector<std::string_view> names = {
        "MenuIcons/Home",     "MenuIcons/Restart", "MenuIcons/Play",   "MenuIcons/Next",     "MenuIcons/Prev",
        "MenuIcons/Plus",     "MenuIcons/Check",   "MenuIcons/Star",   "MenuIcons/StarEmpty", "MenuIcons/Crosshair",
        "MenuIcons/Flag",     "MenuIcons/Shield",  "MenuIcons/Grid4",  "MenuIcons/Grid9",    "MenuIcons/Calendar",
        "MenuIcons/Wheel",    "MenuIcons/Bag",     "MenuIcons/Ticket", "MenuIcons/Sidebar",  "MenuIcons/Gun",
        "MenuIcons/Shirt",    "MenuIcons/Skull",   "MenuIcons/Trophy"};
    return names;
}

DecodedImage DrawMenuIcon(std::string_view name, int size) {
    return paint::Paint(ShapesOf(name), size, 3); // 3x3 samples on the edges
}

void RegisterMenuIcons() {
    // The lambda keeps a view, not a string, and may run long after this loop. That holds because
    // the names are literals; a name built at run time would have to be captured as a std::string.
    for (std::string_view name : MenuIconNames())
        SpriteLibrary::Instance().RegisterPainter(std::string(name), [name] { return DrawMenuIcon(name); });
}

} // namespace ps::game
