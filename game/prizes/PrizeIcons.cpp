/*
 * Builds each icon as a list of coloured shapes and hands the sprite library one painter per name.
 * A painter calls DrawPrizeIcon, which gets the list from ShapesOf and rasterises it. Coordinates
 * are fractions of the picture with y growing downwards, and shapes are listed from back to front,
 * so reordering the pushes changes what is covered.
 */
#include "game/prizes/PrizeIcons.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "game/ui/ShapePainter.h"

namespace ps::game {

namespace {

using namespace paint;


const Rgba kTyre = Hex(0x20242c), kHub = Hex(0xc8ccd4), kSteel = Hex(0x6b7380), kDark = Hex(0x3a404a);
const Rgba kGlass = Hex(0x9fd8ff), kWhite = Hex(0xffffff);

// Adds a tyre and then its smaller hub for each x, all at height y. The hub has to come second or
// the tyre would hide it.
void Wheels(std::vector<Shape>& s, std::initializer_list<float> xs, float y) {
    for (float x : xs) {
        s.push_back(Circle(x, y, 0.085f, kTyre));
        s.push_back(Circle(x, y, 0.035f, kHub));
    }
}
// A trailer's frame and hitch bar along the bottom, wheels under its back half.
void TrailerBase(std::vector<Shape>& s) {
    // Box takes its centre, half sizes and corner radius: this frame runs from 0.54 - 0.38 = 0.16
    // to 0.92 across. The trailer branches call this function first, so their bodies are drawn
    // over the frame.
    s.push_back(Box(0.54f, 0.7f, 0.38f, 0.03f, 0.01f, kSteel));
    s.push_back(Box(0.1f, 0.71f, 0.08f, 0.018f, 0.01f, kDark));
    s.push_back(Circle(0.04f, 0.71f, 0.03f, kDark));
    Wheels(s, {0.62f, 0.8f}, 0.78f);
}

std::vector<Shape> ShapesOf(std::string_view name) {
    std::vector<Shape> s;
    // Drops the folder part. Without a slash, find returns npos and adding 1 wraps to 0, so the
    // whole name is kept: "Skins" and "PrizeIcons/Skins" draw the same picture.
    const std::string_view n = name.substr(name.find('/') + 1);
    if (n == "OrangeTruck") {
        s.push_back(Box(0.38f, 0.5f, 0.3f, 0.2f, 0.03f, Hex(0xff8a2a)));              // cargo box
        s.push_back(Box(0.38f, 0.36f, 0.28f, 0.025f, 0.01f, Hex(0xffb066)));          // its top light
        s.push_back(Poly({{0.7f, 0.36f}, {0.84f, 0.36f}, {0.95f, 0.52f}, {0.95f, 0.7f}, {0.7f, 0.7f}},
                         Hex(0xe0641a)));                                           // cab
        // The window repeats the cab's slanted front inside its outline and must follow the cab to
        // stay visible.
        s.push_back(Poly({{0.74f, 0.4f}, {0.83f, 0.4f}, {0.91f, 0.52f}, {0.74f, 0.52f}}, kGlass));
        s.push_back(Box(0.55f, 0.7f, 0.42f, 0.035f, 0.01f, kDark));                   // chassis
        Wheels(s, {0.26f, 0.5f, 0.8f}, 0.77f);
    } else if (n == "CarTrailer") {
        TrailerBase(s);
        // The deck climbs to the right, its upper edge going from y 0.66 to 0.52; the car's points
        // below are placed by hand to follow that slope, so moving one means moving the other.
        s.push_back(Poly({{0.2f, 0.66f}, {0.92f, 0.52f}, {0.92f, 0.58f}, {0.2f, 0.7f}}, kSteel)); // the ramp deck
        // A small blue car riding up the deck.
        s.push_back(Poly({{0.38f, 0.58f}, {0.44f, 0.44f}, {0.64f, 0.4f}, {0.74f, 0.5f}, {0.8f, 0.52f}, {0.8f, 0.58f},
                          {0.38f, 0.64f}},
                         Hex(0x3d8bfd)));
        s.push_back(Poly({{0.47f, 0.46f}, {0.62f, 0.43f}, {0.68f, 0.5f}, {0.47f, 0.53f}}, kGlass));
        s.push_back(Circle(0.46f, 0.62f, 0.045f, kTyre));
        s.push_back(Circle(0.72f, 0.57f, 0.045f, kTyre));
    } else if (n == "CargoTrailer") {
        TrailerBase(s);
        s.push_back(Box(0.54f, 0.48f, 0.36f, 0.2f, 0.025f, Hex(0x2bb5c8)));                       // container
        // Five ribs 0.12 apart, centred on the container's own middle at x = 0.54. Their half
        // height of 0.17 stays inside the container's 0.2.
        for (float x : {0.3f, 0.42f, 0.54f, 0.66f, 0.78f}) s.push_back(Box(x, 0.48f, 0.012f, 0.17f, 0.0f, Hex(0x1b8796)));
        s.push_back(Box(0.54f, 0.3f, 0.36f, 0.02f, 0.01f, Hex(0x7fdbe6)));
    } else if (n == "FoodTrailer") {
        TrailerBase(s);
        s.push_back(Box(0.54f, 0.48f, 0.36f, 0.2f, 0.08f, Hex(0xf4f1ea)));                        // rounded body
        // Stripes are 0.08 wide and 0.08 apart, so they touch without gaps: the first covers x
        // 0.28 to 0.36, the next 0.36 to 0.44. Even ones are red, odd ones white.
        for (int i = 0; i < 6; ++i) // a striped awning over the serving hatch
            s.push_back(Box(0.32f + 0.08f * i, 0.36f, 0.04f, 0.05f, 0.0f, i % 2 ? kWhite : Hex(0xe0463c)));
        s.push_back(Box(0.52f, 0.5f, 0.24f, 0.07f, 0.02f, Hex(0x3a2a22)));                       // hatch
        s.push_back(Circle(0.42f, 0.51f, 0.04f, Hex(0xffc93a)));                                 // a burger
        s.push_back(Box(0.42f, 0.51f, 0.045f, 0.01f, 0.0f, Hex(0x8a4a22)));
        s.push_back(Box(0.6f, 0.5f, 0.02f, 0.05f, 0.01f, Hex(0xff8a2a)));                        // a drink
    } else if (n == "Skins" || n == "FreeSkins") {
        // A painter's palette with dabs of colour; the free one carries a video play mark.
        s.push_back(Circle(0.48f, 0.52f, 0.38f, kWhite));
        s.push_back(Circle(0.62f, 0.68f, 0.09f, kClear));
        s.push_back(Circle(0.28f, 0.44f, 0.07f, Hex(0xe0463c)));
        s.push_back(Circle(0.42f, 0.3f, 0.07f, Hex(0xffc93a)));
        s.push_back(Circle(0.62f, 0.32f, 0.07f, Hex(0x35b85c)));
        s.push_back(Circle(0.34f, 0.66f, 0.07f, Hex(0x3d8bfd)));
        if (n == "FreeSkins") {
            // The green disc is 0.03 smaller in radius than the dark one under it, which leaves a
            // dark rim around the play mark.
            s.push_back(Circle(0.74f, 0.74f, 0.2f, Hex(0x1f2b40)));
            s.push_back(Circle(0.74f, 0.74f, 0.17f, Hex(0x35b85c)));
            s.push_back(Poly({{0.69f, 0.65f}, {0.83f, 0.74f}, {0.69f, 0.83f}}, kWhite));
        }
    }
    // A name that matched no branch arrives here with an empty list.
    return s;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. A name added here also needs a branch in ShapesOf, or its sprite has nothing to draw.
const std::vector<std::string_view>& PrizeIconNames() {
    static const std::vector<std::string_view> names = {"PrizeIcons/CarTrailer", "PrizeIcons/OrangeTruck",
                                                        "PrizeIcons/CargoTrailer", "PrizeIcons/FoodTrailer",
                                                        "PrizeIcons/Skins", "PrizeIcons/FreeSkins"};
    return names;
}

DecodedImage DrawPrizeIcon(std::string_view name, int size) {
    return paint::Paint(ShapesOf(name), size, 3); // 3x3 samples on the edges
}

void RegisterPrizeIcons() {
    // Both the menus (the skin entrances) and the prize screens ask for them: drawn once.
    SpriteLibrary& library = SpriteLibrary::Instance();
    bool all = true;
    // The early return needs every name to be present; if even one is missing, all the painters
    // are registered again.
    for (std::string_view name : PrizeIconNames()) all = all && library.Has(std::string(name));
    if (all) return;
    // The painter holds only a string_view, which stays valid after the loop because the names are
    // string literals.
    for (std::string_view name : PrizeIconNames())
        SpriteLibrary::Instance().RegisterPainter(std::string(name), [name] { return DrawPrizeIcon(name); });
}

} // namespace ps::game
