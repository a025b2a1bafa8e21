/*
 * Reads a named palette from JSON into entries that pair a material with its colour variants. Load
 * fetches the file and passes it to FromJson, which builds the entries through ReadEntry; bad
 * fields are logged and keep their defaults. Each entry ends up with at least one colour, which
 * Pick relies on.
 */
#include "engine/level/MapPalette.h"

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace ps {

namespace {

// The position in this list is cast to TextureKind, so the order must match that enum.
const char* const kTextureNames[] = {"None", "Checker", "Bricks", "Planks", "Noise", "Stripes", "Tiles"};

bool ReadColor(const Json& j, Color& out) {
    if (j.is_string()) return Color::Parse(j.get<std::string>().c_str(), out);
    return codec::Read(j, out);
}

PaletteEntry ReadEntry(const Json& j, const std::string& where) {
    PaletteEntry e;
    auto bad = [&](const std::string& what) { Log::Error(where + ": " + what); };
    if (!j.is_object()) {
        bad("an entry must be an object");
        // Even a broken entry gets a colour, because Pick divides by the number of colours.
        e.colors.push_back(e.material.color);
        return e;
    }
    if (auto it = j.find("colors"); it != j.end()) {
        if (!it->is_array()) bad("colors wants a list");
        else
            for (const Json& c : *it) {
                Color col;
                if (ReadColor(c, col)) e.colors.push_back(col);
                else bad("unreadable colour " + c.dump());
            }
    }
    if (auto it = j.find("color"); it != j.end()) {
        Color col;
        // Goes to the front, so "color" becomes variant 0 and the entry's base colour even when
        // "colors" is given too.
        if (ReadColor(*it, col)) e.colors.insert(e.colors.begin(), col);
        else bad("unreadable colour " + it->dump());
    }
    if (e.colors.empty()) e.colors.push_back(Color(0.7f, 0.7f, 0.7f));
    Material& m = e.material;
    if (auto it = j.find("texture"); it != j.end()) {
        bool found = false;
        for (int i = 0; i < int(std::size(kTextureNames)); ++i)
            if (it->is_string() && it->get<std::string>() == kTextureNames[i]) {
                m.texture = TextureKind(i);
                found = true;
            }
        if (!found) bad("unknown texture " + it->dump());
    }
    // A missing key or a value of the wrong type leaves the default in place.
    auto num = [&](const char* key, float& out) {
        if (auto it = j.find(key); it != j.end()) {
            if (it->is_number()) out = it->get<float>();
            else bad(std::string(key) + " wants a number");
        }
    };
    num("tileScale", m.tileScale);
    num("patternStrength", m.patternStrength);
    num("footShade", e.footShade);
    num("shadeHeight", e.shadeHeight);
    if (auto it = j.find("worldUv"); it != j.end() && it->is_boolean()) m.worldUv = it->get<bool>();
    if (auto it = j.find("unlit"); it != j.end() && it->is_boolean()) m.unlit = it->get<bool>();
    if (auto it = j.find("emissive"); it != j.end() && !ReadColor(*it, m.emissive)) bad("unreadable emissive colour");
    m.color = e.colors.front();
    return e;
}

} // namespace

// With three colours, index 4 picks colour 1. An empty list would divide by zero.
Material PaletteEntry::Pick(unsigned index) const {
    Material m = material;
    m.color = colors[index % colors.size()];
    return m;
}

MapPalette MapPalette::FromJson(const Json& palettes, const std::string& name, const std::string& file) {
    MapPalette p;
    p.name_ = name;
    auto it = palettes.is_object() ? palettes.find(name) : palettes.end();
    // The palette returned here has no entries, so each Find on it falls back to grey.
    if (it == palettes.end() || !it->is_object()) {
        Log::Error(file + ": no palette '" + name + "'");
        return p;
    }
    for (auto& [key, value] : it->items()) p.entries_[key] = ReadEntry(value, file + ": " + name + "." + key);
    return p;
}

MapPalette MapPalette::Load(const std::string& name) {
    static std::string file;
    static std::optional<Json> all;
    // The path is the cache key: the file is read again only if the assets folder changes. A
    // failed read is remembered as well and not retried.
    if (file != Paths::Assets() + "/maps/palettes.json") {
        file = Paths::Assets() + "/maps/palettes.json";
        all = ReadJsonFile(file);
    }
    return FromJson(all ? *all : Json::object(), name, file);
}

const PaletteEntry& MapPalette::Find(const std::string& name) const {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    auto [it, added] = missing_.try_emplace(name);
    if (added) {
        Log::Warning("palette '" + name_ + "' has no material '" + name + "': drawn plain grey");
        it->second.colors.push_back(Color(0.7f, 0.7f, 0.7f));
        it->second.material.color = it->second.colors.front();
    }
    return it->second;
}

} // namespace ps
