/*
 * Checks the text format of level maps and the merging of equal cells into rectangles, without a
 * world or physics. Map texts are written inline and parsed from memory: good ones are compared
 * field by field, and bad ones must be refused with an error at the right line. The merge tests
 * are separate and feed labels to MergeCells through a callback.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/level/MapLayout.h"
#include "engine/level/MapMerge.h"

namespace ps {
namespace {

// Covers a full header: a comment on a line of its own and one after a value, sizes that replace
// the defaults, and one key for each of five cell kinds. Header and keys come first, then the rows
// between layout and end.
TEST(MapLayoutParse, ReadsHeaderLegendAndGrid) {
    const char* text =
        "# comment line\n"
        "map demo\n"
        "palette italy   # trailing comment\n"
        "cell 1.5\n"
        "unit 1\n"
        "ground stone\n"
        "key . floor street\n"
        "key H wall 4 plaster roof\n"
        "key > ramp east 2 stone\n"
        "key k crate crate 3\n"
        "key @ start\n"
        "layout\n"
        "H..\n"
        ">k@\n"
        "end\n";
    MapLayout m;
    std::vector<MapError> errors;
    ASSERT_TRUE(ParseMapLayout(text, "demo.map", m, errors));
    EXPECT_EQ(m.name, "demo");
    EXPECT_EQ(m.palette, "italy");
    EXPECT_FLOAT_EQ(m.cell, 1.5f);
    EXPECT_EQ(m.ground, "stone");
    EXPECT_EQ(m.width(), 3);
    EXPECT_EQ(m.depth(), 2);
    const CellDef* h = m.Key('H');
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->kind, CellKind::Wall);
    // Key heights are kept as counts of steps, not metres; the unit line gives the size of a step.
    EXPECT_EQ(h->height, 4);
    EXPECT_TRUE(h->roof);
    EXPECT_EQ(m.Key('>')->ramp, RampDir::East);
    EXPECT_EQ(m.Key('>')->height, 2);
    EXPECT_EQ(m.Key('k')->height, 3);
    // Row 0 is the north (+Z) edge, column 0 the west (-X) edge; the map is centred.
    Vec3 nw = m.CellCentre(0, 0), se = m.CellCentre(2, 1);
    // With 3 columns of 1.5 m the middle column is at x = 0 and column 0 at -1.5. With 2 rows the
    // centre falls between them, so row 0 is at half a cell, 0.75, and row 1 at -0.75. Rows grow
    // southward, which is why z falls as the row number rises.
    EXPECT_FLOAT_EQ(nw.x, -1.5f);
    EXPECT_FLOAT_EQ(nw.z, 0.75f);
    EXPECT_FLOAT_EQ(se.x, 1.5f);
    EXPECT_FLOAT_EQ(se.z, -0.75f);
}

TEST(MapLayoutParse, ReadsPropsWaterAndTheLevelsLook) {
    const char* text =
        "map pond\n"
        "losszone GameLost Swimmer\n"
        "sky 102030 a0b0c0\n"
        "fog 12.5 80\n"
        "key . floor grass\n"
        "key T tree palm leaves 6\n"
        "key I pillar 3 stone\n"
        "key L log north bark 3\n"
        "key ~ water 2 mud\n"
        "key B wall 5 concrete flat\n"
        "key ! boss\n"
        "key P patrol\n"
        "layout\n"
        "TIL~\n"
        "B!P.\n"
        "end\n";
    MapLayout m;
    std::vector<MapError> errors;
    ASSERT_TRUE(ParseMapLayout(text, "pond.map", m, errors)) << (errors.empty() ? "" : errors[0].message);
    EXPECT_EQ(m.lossComponent, "GameLost");
    EXPECT_EQ(m.lossLayer, "Swimmer");
    // hasSky and hasFog record that the line was present, so a map without it can be told from one
    // that asks for certain colours or distances.
    ASSERT_TRUE(m.hasSky);
    EXPECT_EQ(m.skyTop, Color::FromHex(0x102030));
    EXPECT_EQ(m.skyHorizon, Color::FromHex(0xa0b0c0));
    ASSERT_TRUE(m.hasFog);
    EXPECT_FLOAT_EQ(m.fogStart, 12.5f);
    EXPECT_FLOAT_EQ(m.fogEnd, 80);
    EXPECT_EQ(m.Key('T')->kind, CellKind::Tree);
    EXPECT_EQ(m.Key('T')->tree, TreeShape::Palm);
    EXPECT_EQ(m.Key('T')->height, 6);
    EXPECT_EQ(m.Key('I')->kind, CellKind::Pillar);
    EXPECT_EQ(m.Key('L')->ramp, RampDir::North);
    EXPECT_EQ(m.Key('L')->height, 3);
    EXPECT_EQ(m.Key('~')->kind, CellKind::Water);
    // The text has no unit line, so the default step of 1.2 m applies and a depth of 2 gives 2.4
    // m.
    EXPECT_FLOAT_EQ(m.WaterDepth(), 2 * 1.2f);
    // roof and flat are separate options of a wall, and asking for one leaves the other off.
    EXPECT_TRUE(m.Key('B')->flat);
    EXPECT_FALSE(m.Key('B')->roof);
    EXPECT_EQ(m.Key('!')->kind, CellKind::Boss);
    EXPECT_EQ(m.Key('P')->kind, CellKind::Patrol);

    // Without a losszone line the zones still meet only the player, and get no component.
    MapLayout plain;
    ASSERT_TRUE(ParseMapLayout("key ~ water 1 mud\nlayout\n~\nend\n", "p.map", plain, errors));
    EXPECT_EQ(plain.lossComponent, "");
    EXPECT_EQ(plain.lossLayer, "Player");
    EXPECT_FALSE(plain.hasSky);
}

TEST(MapLayoutParse, ReportsEachFaultWithItsLine) {
    // One row per fault: the text, the line to be blamed and a piece of the message. Lines and
    // columns in messages count from 1, so the x in '.x.' is at column 2, while CellCentre counts
    // from 0. Faults in a key are blamed on the key's line, faults in the grid on the row, and a
    // missing end or layout on the last line of the text.
    struct Case {
        const char* name;
        const char* text;
        int line;
        const char* fragment;
    } cases[] = {
        {"ragged row", "key . floor a\nlayout\n...\n..\nend\n", 4, "2 cells wide"},
        {"undeclared cell", "key . floor a\nlayout\n...\n.x.\nend\n", 4, "undeclared cell 'x' at column 2"},
        {"unknown kind", "key . lava\nlayout\n.\nend\n", 1, "unknown cell kind 'lava'"},
        {"bad wall height", "key . floor a\nkey = wall tall stone\nlayout\n.\nend\n", 2, "wall height 'tall'"},
        {"zero wall height", "key = wall 0 stone\nlayout\n=\nend\n", 1, "wall height '0'"},
        {"bad ramp direction", "key > ramp up 1 stone\nlayout\n>\nend\n", 1, "unknown ramp direction 'up'"},
        {"key twice", "key . floor a\nkey . floor b\nlayout\n.\nend\n", 2, "declared twice"},
        {"long key symbol", "key .. floor a\nlayout\n.\nend\n", 1, "one character"},
        {"unknown header", "key . floor a\ngravity 3\nlayout\n.\nend\n", 2, "unknown line 'gravity'"},
        {"bad cell size", "cell -2\nkey . floor a\nlayout\n.\nend\n", 1, "cell size '-2'"},
        // A number is plain decimal text, used whole.
        {"signed cell size", "cell +2\nkey . floor a\nlayout\n.\nend\n", 1, "cell size '+2'"},
        {"hex cell size", "cell 0x4\nkey . floor a\nlayout\n.\nend\n", 1, "cell size '0x4'"},
        {"cell size with a unit", "cell 2.5m\nkey . floor a\nlayout\n.\nend\n", 1, "cell size '2.5m'"},
        {"cell size out of range", "cell 1e99\nkey . floor a\nlayout\n.\nend\n", 1, "cell size '1e99'"},
        {"bad height unit", "unit 1,5\nkey . floor a\nlayout\n.\nend\n", 1, "height unit '1,5'"},
        {"two starts", "key . floor a\nkey @ start\nlayout\n@.\n.@\nend\n", 5, "second player start"},
        {"no end", "key . floor a\nlayout\n..\n", 3, "no 'end'"},
        {"empty row", "key . floor a\nlayout\n..\n\n..\nend\n", 4, "empty row"},
        {"text after end", "key . floor a\nlayout\n.\nend\ncell 3\n", 5, "after the layout"},
        {"no layout", "key . floor a\n", 1, "no layout"},
        {"hash key", "key # wall 1 stone\nlayout\n.\nend\n", 1, "starts a comment"},
        {"unknown wall option", "key = wall 3 stone dome\nlayout\n=\nend\n", 1, "unknown wall option 'dome'"},
        {"unknown tree shape", "key T tree fir leaves\nlayout\nT\nend\n", 1, "unknown tree shape 'fir'"},
        {"tree too tall", "key T tree pine leaves 40\nlayout\nT\nend\n", 1, "tree height '40'"},
        {"tree without leaves", "key T tree pine\nlayout\nT\nend\n", 1, "a tree key wants"},
        {"pillar without height", "key I pillar stone\nlayout\nI\nend\n", 1, "a pillar key wants"},
        {"zero pillar", "key I pillar 0 stone\nlayout\nI\nend\n", 1, "pillar height '0'"},
        {"log lying up", "key L log up bark\nlayout\nL\nend\n", 1, "'north' or 'east', not 'up'"},
        {"log pile too high", "key L log east bark 4\nlayout\nL\nend\n", 1, "log pile '4'"},
        {"water too deep", "key ~ water 9 mud\nlayout\n~\nend\n", 1, "water depth '9'"},
        {"water without bed", "key ~ water 1\nlayout\n~\nend\n", 1, "a water key wants"},
        {"marker with a value", "key ! boss 3\nlayout\n!\nend\n", 1, "takes nothing"},
        {"two bosses", "key . floor a\nkey ! boss\nlayout\n!.\n.!\nend\n", 5, "second boss start"},
        {"sky with hashes", "sky #112233 #445566\nkey . floor a\nlayout\n.\nend\n", 1, "sky wants"},
        {"sky not hex", "sky 11223g 445566\nkey . floor a\nlayout\n.\nend\n", 1, "rrggbb"},
        {"fog backwards", "fog 90 10\nkey . floor a\nlayout\n.\nend\n", 1, "start below end"},
        {"losszone bare", "losszone\nkey . floor a\nlayout\n.\nend\n", 1, "losszone wants"},
    };
    // SCOPED_TRACE adds the case's name to a failure, as the checks are shared by the whole table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayout m;
        std::vector<MapError> errors;
        // The parser has to refuse the text as well as report it; an error in the list together
        // with a true result would fail here.
        EXPECT_FALSE(ParseMapLayout(c.text, "t.map", m, errors));
        bool found = false;
        for (const MapError& e : errors)
            if (e.line == c.line && e.message.find(c.fragment) != std::string::npos) found = true;
        // The parser may report further errors for the same text, so one entry matching both line
        // and fragment is enough, wherever it stands. The lambda joins the whole list for the
        // failure message and runs only if the check fails.
        EXPECT_TRUE(found) << "errors: " << [&] {
            std::string s;
            for (auto& e : errors) s += std::to_string(e.line) + ": " + e.message + "; ";
            return s;
        }();
    }
}

TEST(MapMerge, EqualCellsBecomeFewRectanglesCoveringEveryCellOnce) {
    // A uniform grid is one rectangle; an L shape is two.
    EXPECT_EQ(MergeCells(7, 5, [](int, int) { return 0; }).size(), 1u);
    // The L is column 0 plus row 2 of a 3 x 3 grid, five cells that no single rectangle can cover.
    // A negative label means that the cell belongs to no rectangle.
    auto l = MergeCells(3, 3, [](int c, int r) { return (c == 0 || r == 2) ? 1 : -1; });
    ASSERT_EQ(l.size(), 2u);

    // A random grid: each labelled cell in exactly one rectangle of its own label.
    std::mt19937 rng(7);
    // Width and depth differ, so mixing up rows and columns shows as a wrong label or a wrong
    // cover count.
    const int w = 23, d = 17;
    std::vector<int> labels(w * d);
    // Gives labels from -1 to 2. The cast comes before the subtraction because rng() is unsigned
    // and 0 - 1 would wrap round. The fixed seed and plain remainder give the same grid on every
    // platform, which a standard distribution would not promise.
    for (int& v : labels) v = int(rng() % 4) - 1;
    auto rects = MergeCells(w, d, [&](int c, int r) { return labels[r * w + c]; });
    std::vector<int> covered(w * d, 0);
    for (const CellRect& r : rects)
        for (int rr = r.row; rr < r.row + r.rows; ++rr)
            for (int cc = r.col; cc < r.col + r.cols; ++cc) {
                ASSERT_EQ(labels[rr * w + cc], r.label);
                ++covered[rr * w + cc];
            }
    // A count of 2 would mean overlapping rectangles, 0 on a labelled cell a gap. The number of
    // rectangles is not checked here, since one per cell would pass as well; the two small shapes
    // above hold that down.
    for (int i = 0; i < w * d; ++i) EXPECT_EQ(covered[i], labels[i] < 0 ? 0 : 1) << "cell " << i;
}

} // namespace
} // namespace ps
