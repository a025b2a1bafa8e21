/*
 * Turns a window's pixel size into a save key and reads or writes the layout stored under it as
 * JSON. Save and Forget both flush the store and then bump the shared revision counter, which a
 * reader can compare with the number it saw last.
 */
#include "game/hudlayout/HudLayoutStore.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"

namespace ps::game {

namespace {
std::string KeyFor(const Vec2& pixels) { return HudLayout::StoreKey(HudLayout::ShapeOf(int(pixels.x), int(pixels.y))); }
} // namespace

HudLayout HudLayoutStore::Load(const SaveStore& store, const Vec2& pixels, const Vec2& canvas) {
    HudLayout base = HudLayout::Default(canvas);
    const std::string key = KeyFor(pixels);
    if (!store.HasKey(key)) return base;
    auto loaded = HudLayout::FromJson(store.GetString(key), base);
    if (!loaded) {
        Log::Warning("HUD layout: the saved " + key + " is not a layout; the default one is used");
        return base;
    }
    return *loaded;
}

void HudLayoutStore::Save(SaveStore& store, const Vec2& pixels, const HudLayout& layout) {
    store.SetString(KeyFor(pixels), layout.ToJson());
    store.Save();
    // Raised after the write, so code that notices the new number and loads again gets the new
    // text.
    ++revision();
}

void HudLayoutStore::Forget(SaveStore& store, const Vec2& pixels) {
    store.DeleteKey(KeyFor(pixels));
    store.Save();
    ++revision();
}

int& HudLayoutStore::revision() {
    static int r = 0;
    return r;
}

float& HudLayoutStore::safeInset() {
    static float inset = 0;
    return inset;
}

} // namespace ps::game
