/*
 * Draws the interface icons from code instead of image files. RegisterIcons gives SpriteLibrary
 * one painter per name in Icons::All; a painter calls DrawIcon, which rasterises the shape list
 * built by ShapesOf. An icon is therefore changed in ShapesOf alone, while a new one also needs
 * its name in Icons::All.
 */
#include "game/ui/IconSet.h"

#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "game/ui/ShapePainter.h"

namespace ps::game {

namespace {

using namespace paint;


// Coordinates are fractions of the icon's square with y growing downwards, and a box takes its
// centre followed by half its width and height. Later shapes cover earlier ones, so the order
// within a branch matters. An unknown name gives an empty list.
std::vector<Shape> ShapesOf(std::string_view name) {
    std::vector<Shape> s;
    if (name == Icons::Pause) {
        s.push_back(Box(0.36f, 0.5f, 0.09f, 0.3f, 0.05f, kWhite));
        s.push_back(Box(0.64f, 0.5f, 0.09f, 0.3f, 0.05f, kWhite));
    } else if (name == Icons::Close) {
        s.push_back(Box(0.5f, 0.5f, 0.36f, 0.08f, 0.07f, kWhite, 45));
        s.push_back(Box(0.5f, 0.5f, 0.36f, 0.08f, 0.07f, kWhite, -45));
    } else if (name == Icons::Gear) {
        // Each bar crosses the centre and shows at both ends, so four bars at 0, 45, 90 and 135
        // degrees make the eight teeth. They reach 0.46 from the centre, past the 0.34 disc.
        for (int i = 0; i < 4; ++i) s.push_back(Box(0.5f, 0.5f, 0.46f, 0.1f, 0.03f, kWhite, i * 45.0f)); // 8 teeth
        s.push_back(Circle(0.5f, 0.5f, 0.34f, kWhite));
        // The clear circle has to follow the white disc to open the hole in it.
        s.push_back(Circle(0.5f, 0.5f, 0.15f, kClear));
    } else if (name == Icons::Lock) {
        s.push_back(Ring(0.5f, 0.38f, 0.13f, 0.22f, kWhite)); // the shackle: its lower half is hidden in the body
        s.push_back(Box(0.5f, 0.64f, 0.3f, 0.22f, 0.06f, kWhite));
        s.push_back(Circle(0.5f, 0.6f, 0.055f, kClear));
        s.push_back(Box(0.5f, 0.69f, 0.025f, 0.07f, 0.02f, kClear));
    } else if (name == Icons::Coin) {
        s.push_back(Circle(0.5f, 0.5f, 0.44f, Hex(0xc9820f)));
        // The face sits 0.03 higher than the rim, which leaves 0.07 of dark edge below (0.94
        // against 0.87) and only 0.01 above, giving the coin thickness.
        s.push_back(Circle(0.5f, 0.47f, 0.40f, Hex(0xf7b52b)));
        s.push_back(Circle(0.5f, 0.47f, 0.30f, Hex(0xffd45a)));
        s.push_back(Poly({{0.5f, 0.27f}, {0.56f, 0.41f}, {0.71f, 0.42f}, {0.6f, 0.52f}, {0.63f, 0.67f},
                             {0.5f, 0.59f}, {0.37f, 0.67f}, {0.4f, 0.52f}, {0.29f, 0.42f}, {0.44f, 0.41f}},
                            Hex(0xe59a16)));
        s.push_back(Box(0.36f, 0.3f, 0.07f, 0.03f, 0.03f, Rgba{1, 1, 1, 0.7f}, -35));
    } else if (name == Icons::Brawn) {
        std::vector<std::pair<float, float>> bolt = {{0.6f, 0.06f}, {0.22f, 0.56f}, {0.46f, 0.56f},
                                                     {0.38f, 0.94f}, {0.78f, 0.42f}, {0.54f, 0.42f}};
        // The same outline is painted twice, full size in the dark colour and at 0.8 about the
        // centre in the bright one, which leaves a dark border.
        s.push_back(Poly(Scaled(bolt, 1.0f, 0.5f, 0.5f), Hex(0xd9541e)));
        s.push_back(Poly(Scaled(bolt, 0.8f, 0.5f, 0.5f), Hex(0xffc93a)));
    } else if (name == Icons::Gift) {
        s.push_back(Box(0.5f, 0.66f, 0.34f, 0.26f, 0.05f, Hex(0xe8413c)));
        s.push_back(Box(0.5f, 0.42f, 0.4f, 0.09f, 0.05f, Hex(0xc22b2b)));
        s.push_back(Box(0.5f, 0.64f, 0.07f, 0.3f, 0.0f, Hex(0xffd04a)));
        s.push_back(Box(0.5f, 0.42f, 0.4f, 0.035f, 0.0f, Hex(0xffd04a)));
        s.push_back(Box(0.38f, 0.24f, 0.13f, 0.07f, 0.06f, Hex(0xffd04a), 25));
        s.push_back(Box(0.62f, 0.24f, 0.13f, 0.07f, 0.06f, Hex(0xffd04a), -25));
        s.push_back(Circle(0.5f, 0.3f, 0.06f, Hex(0xf0a820)));
    } else if (name == Icons::Bow) { // the knot on a wrapped box's ribbon
        // The tails come first so that the loops and knot cover their upper ends. The right half
        // mirrors the left about x = 0.5, with the angle's sign reversed; change both together.
        s.push_back(Poly({{0.47f, 0.5f}, {0.26f, 0.88f}, {0.38f, 0.9f}, {0.53f, 0.56f}}, Hex(0xc7861a)));
        s.push_back(Poly({{0.53f, 0.5f}, {0.74f, 0.88f}, {0.62f, 0.9f}, {0.47f, 0.56f}}, Hex(0xc7861a)));
        s.push_back(Box(0.3f, 0.4f, 0.25f, 0.16f, 0.15f, Hex(0xc7861a), 28)); // the loops' rims
        s.push_back(Box(0.7f, 0.4f, 0.25f, 0.16f, 0.15f, Hex(0xc7861a), -28));
        s.push_back(Box(0.3f, 0.4f, 0.22f, 0.13f, 0.12f, Hex(0xffd34d), 28));
        s.push_back(Box(0.7f, 0.4f, 0.22f, 0.13f, 0.12f, Hex(0xffd34d), -28));
        s.push_back(Box(0.31f, 0.4f, 0.1f, 0.045f, 0.045f, Hex(0xd99a22), 28));
        s.push_back(Box(0.69f, 0.4f, 0.1f, 0.045f, 0.045f, Hex(0xd99a22), -28));
        s.push_back(Circle(0.5f, 0.47f, 0.12f, Hex(0xc7861a)));
        s.push_back(Circle(0.5f, 0.47f, 0.095f, Hex(0xf0a820)));
        s.push_back(Circle(0.47f, 0.44f, 0.035f, Rgba{1, 1, 1, 0.55f}));
    }
    return s;
}

} // namespace

DecodedImage DrawIcon(std::string_view name, int size) {
    return paint::Paint(ShapesOf(name), size, 4); // 4x4 samples on the edges
}

void RegisterIcons() {
    // The painter keeps a view of the name, not a copy, so the text behind Icons::All must live as
    // long as the painter.
    for (std::string_view name : Icons::All) SpriteLibrary::Instance().RegisterPainter(std::string(name), [name] { return DrawIcon(name); });
}

} // namespace ps::game
