#pragma once
// The materials a map's legend names, read from assets/maps/palettes.json:
//     {"italy": {"plaster": {"colors": ["#e9cf9f", "#dcae86"], "texture": "Noise",
//                            "tileScale": 0.5, "footShade": 0.35, "shadeHeight": 1.6}, ...}}
// An entry may list several colours: the builder picks one per box so that a street of houses
// is not one flat colour.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace ps {

struct PaletteEntry {
    Material material;
    std::vector<Color> colors; // at least one
    float footShade = 0;       // darker at the foot (0..1)
    float shadeHeight = 0;     // metres the darkening fades over; 0 = the whole height

    // Variant `index` (wraps around) as a material.
    Material Pick(unsigned index) const;
};

class MapPalette {
public:
    // Reads one named palette from parsed palettes JSON; bad fields are logged with `file`.
    static MapPalette FromJson(const Json& palettes, const std::string& name, const std::string& file);
    // assets/maps/palettes.json, read once per process.
    static MapPalette Load(const std::string& name);

    // The entry, or a plain grey one (with a warning, once per name) when the palette lacks it.
    const PaletteEntry& Find(const std::string& name) const;
    bool Has(const std::string& name) const { return entries_.count(name) != 0; }

private:
    std::string name_;
    std::unordered_map<std::string, PaletteEntry> entries_;
    mutable std::unordered_map<std::string, PaletteEntry> missing_;
};

} // namespace ps
