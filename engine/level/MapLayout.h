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
//     key 4 wall 4 plaster roof  # or "flat": a flat-roofed block
//     key c crate crate 1
//     key > ramp east 1 stone
//     key S spawn
//     key T tree round leaves 4   # props: tree, pillar, log
//     key ~ water 1 riverbed     # a sunken floor with a loss zone
//     losszone GameLost          # the component each loss zone gets (optional)
//     sky 5b8fd6 c9dcec          # the cameras' sky: zenith, horizon (and fog colour), rrggbb
//     fog 30 140                 # the cameras' fog: start, end (metres)
//     layout
//     ....4444....
//     end
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

enum class CellKind : unsigned char {
    Void, Floor, Wall, Crate, Ramp, Water,            // ground and solids
    Tree, Pillar, Log,                                // props: a collider each, one mesh per kind
    Spawn, Waypoint, Pickup, Start, Boss, Patrol,     // markers
};

// Markers stand on the ground material and hold only a placement.
inline bool IsMarker(CellKind k) { return k >= CellKind::Spawn; }
inline bool IsProp(CellKind k) { return k == CellKind::Tree || k == CellKind::Pillar || k == CellKind::Log; }

enum class TreeShape : unsigned char { Round, Pine, Palm };

// Ramp directions name the side the slope rises toward.
enum class RampDir : unsigned char { North, East, South, West };

struct CellDef {
    char symbol = '.';
    CellKind kind = CellKind::Floor;
    std::string material;  // palette entry (walls, floors, crates, ramps)
    int height = 0;        // walls, ramps, pillars, trees, water depth: steps of `unit`; crates, logs: count
    bool roof = false;     // walls: a pitched roof over the top, windows and doors on the sides
    bool flat = false;     // walls: a flat roof with a parapet, windows and doors on the sides
    RampDir ramp = RampDir::North; // ramps: the rising side; logs: North = along Z, East = along X
    TreeShape tree = TreeShape::Round;
    int line = 0;          // where the key was declared
};

struct MapLayout {
    std::string name;
    std::string file;
    std::string palette = "default";
    float cell = 2;
    float unit = 1.2f;
    std::string ground = "ground";
    std::string lossComponent;     // registered type added to every loss zone ("" = none)
    std::string lossLayer = "Player"; // the only layer loss zones meet
    bool hasSky = false;
    Color skyTop{0, 0, 0, 1}, skyHorizon{0, 0, 0, 1};
    bool hasFog = false;
    float fogStart = 30, fogEnd = 140;
    std::vector<CellDef> keys;
    std::vector<std::string> rows; // all the same width

    int width() const { return rows.empty() ? 0 : int(rows[0].size()); }
    int depth() const { return int(rows.size()); }
    const CellDef* Key(char symbol) const;
    char At(int col, int row) const { return rows[size_t(row)][size_t(col)]; }
    // Centre of a cell in world space at floor height (the map is centred on the origin).
    Vec3 CellCentre(int col, int row) const;
    Vec2 Extent() const { return {width() * cell, depth() * cell}; }
    // Metres the deepest water cell sinks below the ground (0 without water).
    float WaterDepth() const;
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
