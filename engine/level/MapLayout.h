#pragma once
// A map as authored in assets/maps/<name>.map: a few header lines, a legend that says what each
// character of the grid stands for, and the grid itself (row 0 is the north edge, +Z; column 0 the
// west edge, -X). Parsing never throws: every malformed line is reported with file and line.
//
//     map scene01a
//     palette italy          # materials come from assets/maps/palettes.json
//     cell 2                 # metres per grid cell
//     unit 1.2               # metres per wall height step
//     ground street          # floor under crates, ramps and markers
//     key . floor street
//     key 4 wall 4 plaster roof
//     key c crate crate 1
//     key > ramp east 1 stone
//     key S spawn
//     layout
//     ....4444....
//     end
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

enum class CellKind : unsigned char { Void, Floor, Wall, Crate, Ramp, Spawn, Waypoint, Pickup, Start };

// Ramp directions name the side the slope rises toward.
enum class RampDir : unsigned char { North, East, South, West };

struct CellDef {
    char symbol = '.';
    CellKind kind = CellKind::Floor;
    std::string material;  // palette entry (walls, floors, crates, ramps)
    int height = 0;        // walls and ramps: steps of `unit`; crates: stacked count
    bool roof = false;     // walls: a terracotta cap over the top
    RampDir ramp = RampDir::North;
    int line = 0;          // where the key was declared
};

struct MapLayout {
    std::string name;
    std::string file;
    std::string palette = "default";
    float cell = 2;
    float unit = 1.2f;
    std::string ground = "ground";
    std::vector<CellDef> keys;
    std::vector<std::string> rows; // all the same width

    int width() const { return rows.empty() ? 0 : int(rows[0].size()); }
    int depth() const { return int(rows.size()); }
    const CellDef* Key(char symbol) const;
    char At(int col, int row) const { return rows[size_t(row)][size_t(col)]; }
    // Centre of a cell in world space at floor height (the map is centred on the origin).
    Vec3 CellCentre(int col, int row) const;
    Vec2 Extent() const { return {width() * cell, depth() * cell}; }
};

struct MapError {
    int line = 0;
    std::string message;
};

// Fills `out` from the text of a map file. False when anything is malformed; `errors` lists each
// fault with its line (the caller reports them as "file:line: message").
bool ParseMapLayout(std::string_view text, const std::string& file, MapLayout& out, std::vector<MapError>& errors);

// Reads assets/maps/<name>.map; every fault is logged as "file:line: message". False on any fault.
bool LoadMapLayout(const std::string& name, MapLayout& out);

} // namespace ps
