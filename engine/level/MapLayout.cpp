/*
 * Turns the text of a map into a MapLayout and reports faults by line. ParseMapLayout walks the
 * text line by line: header lines go through Words to Parser, which fills the layout's fields and
 * keys, while lines between "layout" and "end" are stored as grid rows. A second pass then checks
 * the rows against the declared keys. A fault does not stop the walk; faults collect through
 * Parser::Fail, which stamps them with the parser's current line number. CellCentre and WaterDepth
 * derive from the parsed fields, so they only make sense once the layout is filled.
 */
#include "engine/level/MapLayout.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace ps {

namespace {

// The words are views into `s`, not copies, so the text behind it must outlive them. Runs of
// blanks and tabs count as one separator.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        // Trailing blanks leave j equal to i, which would otherwise add an empty word.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A plain decimal number, the whole text used (no blanks, no '+', no hex). strtof rather than
// std::from_chars: the web build's library has no floating-point from_chars.
bool ToFloat(std::string_view s, float& out) {
    // strtof itself skips leading blanks and accepts a '+', so both are refused before it runs.
    if (s.empty() || s.front() == '+' || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    // strtof would also read hex such as 0x10.
    for (char c : s)
        if (c == 'x' || c == 'X') return false;
    // strtof needs a terminating zero, which a view into the middle of a line does not have.
    const std::string text(s);
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // look like a new one.
    errno = 0;
    const float v = std::strtof(text.c_str(), &end);
    // Stopping early means trailing junk, as in "2m". `out` is written only after this test has
    // passed.
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = v;
    return true;
}

// The check on r.ptr refuses text left over after the digits. "4x" still writes 4 to `out` before
// returning false, so callers must drop the value on failure.
bool ToInt(std::string_view s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Works directly on the caller's layout and error list. `line` has to be set before a call that
// may fail, because Fail takes its position from there.
struct Parser {
    MapLayout& map;
    std::vector<MapError>& errors;
    int line = 0;

    void Fail(std::string message) { errors.push_back({line, std::move(message)}); }

    // Builds the definition in a local and appends it only at the end, so a malformed key leaves
    // nothing in map.keys. Its cells are then reported as undeclared too: "key 4 wall 25 plaster"
    // fails on the height, and the first '4' in the grid fails again.
    void Key(const std::vector<std::string_view>& w) {
        if (w.size() < 3 || w[1].size() != 1) return Fail("a key wants: key <one character> <kind> ...");
        CellDef d;
        d.symbol = w[1][0];
        d.line = line;
        if (d.symbol == '#') return Fail("'#' starts a comment and cannot be a key");
        // The first declaration stands. A key that failed earlier was not stored, so declaring it
        // again does not count as a duplicate.
        if (map.Key(d.symbol)) return Fail(std::string("key '") + d.symbol + "' is declared twice");
        std::string_view kind = w[2];
        if (kind == "void") {
            d.kind = CellKind::Void;
        } else if (kind == "floor") {
            if (w.size() != 4) return Fail("a floor key wants: key <c> floor <material>");
            d.kind = CellKind::Floor;
            d.material = w[3];
        } else if (kind == "wall") {
            if (w.size() < 5 || w.size() > 6) return Fail("a wall key wants: key <c> wall <height> <material> [roof|flat]");
            d.kind = CellKind::Wall;
            if (!ToInt(w[3], d.height) || d.height < 1 || d.height > 20)
                return Fail("wall height '" + std::string(w[3]) + "' is not a whole number from 1 to 20");
            d.material = w[4];
            if (w.size() == 6) {
                if (w[5] != "roof" && w[5] != "flat")
                    return Fail("unknown wall option '" + std::string(w[5]) + "' (only 'roof' or 'flat')");
                // At most one of the two flags is set; without the sixth word both stay false.
                d.roof = w[5] == "roof";
                d.flat = w[5] == "flat";
            }
        } else if (kind == "crate") {
            if (w.size() < 4 || w.size() > 5) return Fail("a crate key wants: key <c> crate <material> [stack]");
            d.kind = CellKind::Crate;
            d.material = w[3];
            d.height = 1;
            // The count is parsed only when the fifth word is there; otherwise the 1 set above
            // stands.
            if (w.size() == 5 && (!ToInt(w[4], d.height) || d.height < 1 || d.height > 4))
                return Fail("crate stack '" + std::string(w[4]) + "' is not a whole number from 1 to 4");
        } else if (kind == "ramp") {
            if (w.size() != 6) return Fail("a ramp key wants: key <c> ramp <north|east|south|west> <height> <material>");
            d.kind = CellKind::Ramp;
            if (w[3] == "north") d.ramp = RampDir::North;
            else if (w[3] == "east") d.ramp = RampDir::East;
            else if (w[3] == "south") d.ramp = RampDir::South;
            else if (w[3] == "west") d.ramp = RampDir::West;
            else return Fail("unknown ramp direction '" + std::string(w[3]) + "'");
            if (!ToInt(w[4], d.height) || d.height < 1 || d.height > 20)
                return Fail("ramp height '" + std::string(w[4]) + "' is not a whole number from 1 to 20");
            d.material = w[5];
        } else if (kind == "tree") {
            if (w.size() < 5 || w.size() > 6) return Fail("a tree key wants: key <c> tree <round|pine|palm> <leaves> [height]");
            d.kind = CellKind::Tree;
            if (w[3] == "round") d.tree = TreeShape::Round;
            else if (w[3] == "pine") d.tree = TreeShape::Pine;
            else if (w[3] == "palm") d.tree = TreeShape::Palm;
            else return Fail("unknown tree shape '" + std::string(w[3]) + "'");
            d.material = w[4];
            // Height in steps when the key gives none.
            d.height = 4;
            if (w.size() == 6 && (!ToInt(w[5], d.height) || d.height < 2 || d.height > 12))
                return Fail("tree height '" + std::string(w[5]) + "' is not a whole number from 2 to 12");
        } else if (kind == "pillar") {
            if (w.size() != 5) return Fail("a pillar key wants: key <c> pillar <height> <material>");
            d.kind = CellKind::Pillar;
            if (!ToInt(w[3], d.height) || d.height < 1 || d.height > 20)
                return Fail("pillar height '" + std::string(w[3]) + "' is not a whole number from 1 to 20");
            d.material = w[4];
        } else if (kind == "log") {
            if (w.size() < 5 || w.size() > 6) return Fail("a log key wants: key <c> log <north|east> <material> [1-3]");
            d.kind = CellKind::Log;
            // Logs reuse the ramp field for their axis. Two directions are enough, since a log
            // pointing south lies the same way as one pointing north.
            if (w[3] == "north") d.ramp = RampDir::North;
            else if (w[3] == "east") d.ramp = RampDir::East;
            else return Fail("a log lies 'north' or 'east', not '" + std::string(w[3]) + "'");
            d.material = w[4];
            d.height = 1;
            if (w.size() == 6 && (!ToInt(w[5], d.height) || d.height < 1 || d.height > 3))
                return Fail("log pile '" + std::string(w[5]) + "' is not a whole number from 1 to 3");
        } else if (kind == "water") {
            if (w.size() != 5) return Fail("a water key wants: key <c> water <depth> <bed material>");
            d.kind = CellKind::Water;
            if (!ToInt(w[3], d.height) || d.height < 1 || d.height > 5)
                return Fail("water depth '" + std::string(w[3]) + "' is not a whole number from 1 to 5");
            d.material = w[4];
        } else if (kind == "spawn" || kind == "waypoint" || kind == "pickup" || kind == "start" || kind == "boss" ||
                   kind == "patrol") {
            if (w.size() != 3) return Fail("a marker key takes nothing after its kind");
            // The enclosing test admits only these six words, so the last branch can only be
            // "patrol".
            d.kind = kind == "spawn"      ? CellKind::Spawn
                     : kind == "waypoint" ? CellKind::Waypoint
                     : kind == "pickup"   ? CellKind::Pickup
                     : kind == "start"    ? CellKind::Start
                     : kind == "boss"     ? CellKind::Boss
                                          : CellKind::Patrol;
        } else {
            return Fail("unknown cell kind '" + std::string(kind) + "'");
        }
        map.keys.push_back(std::move(d));
    }

    // Needs at least one word; the caller skips blank lines. Lines with their own word count are
    // handled first and return, so the check for exactly one value further down applies to the
    // simple settings. Repeating a setting overwrites the earlier value.
    void Header(const std::vector<std::string_view>& w) {
        std::string_view k = w[0];
        if (k == "key") return Key(w);
        if (k == "losszone") {
            if (w.size() < 2 || w.size() > 3) return Fail("losszone wants: losszone <component> [layer]");
            map.lossComponent = w[1];
            if (w.size() == 3) map.lossLayer = w[2];
            return;
        }
        if (k == "sky") {
            if (w.size() != 3) return Fail("sky wants: sky <zenith colour> <horizon colour>");
            // '#' starts a comment, so the colours are written bare: rrggbb.
            if (w[1].size() != 6 || w[2].size() != 6 || !Color::Parse(("#" + std::string(w[1])).c_str(), map.skyTop) ||
                !Color::Parse(("#" + std::string(w[2])).c_str(), map.skyHorizon))
                return Fail("sky colours are written rrggbb (six hex digits, no '#')");
            // Set only once both colours have parsed. If the second one fails, skyTop may already
            // have changed, but hasSky stays false.
            map.hasSky = true;
            return;
        }
        if (k == "fog") {
            // The numbers are parsed before they are compared, in this order. "fog 30 140" passes,
            // while "fog 30 30" fails because the end must lie beyond the start.
            if (w.size() != 3 || !ToFloat(w[1], map.fogStart) || !ToFloat(w[2], map.fogEnd) || map.fogStart < 0 ||
                map.fogEnd <= map.fogStart)
                return Fail("fog wants: fog <start> <end>, metres, start below end");
            map.hasFog = true;
            return;
        }
        if (w.size() != 2) return Fail("'" + std::string(k) + "' wants one value");
        if (k == "map") map.name = w[1];
        else if (k == "palette") map.palette = w[1];
        else if (k == "ground") map.ground = w[1];
        else if (k == "cell") {
            // The range test is written as a negation so that NaN, which strtof accepts as text,
            // fails it as well.
            if (!ToFloat(w[1], map.cell) || !(map.cell >= 0.25f && map.cell <= 20)) {
                // ToFloat has already stored an out-of-range number such as 50, so the default is
                // put back. It must match the initial value in MapLayout.
                map.cell = 2;
                Fail("cell size '" + std::string(w[1]) + "' is not a number from 0.25 to 20");
            }
        } else if (k == "unit") {
            if (!ToFloat(w[1], map.unit) || !(map.unit >= 0.1f && map.unit <= 10)) {
                // Same fallback as for the cell size: the default in MapLayout, repeated here.
                map.unit = 1.2f;
                Fail("height unit '" + std::string(w[1]) + "' is not a number from 0.1 to 10");
            }
        } else {
            Fail("unknown line '" + std::string(k) + "'");
        }
    }
};

} // namespace

// The pointer leads into `keys` and becomes invalid when another key is added. Null means the
// symbol is undeclared.
const CellDef* MapLayout::Key(char symbol) const {
    for (const CellDef& d : keys)
        if (d.symbol == symbol) return &d;
    return nullptr;
}

// Uses width() and depth(), so the rows must be complete. With 12 columns of 2 m, column 0 lies at
// 0.5 * 2 - 12 = -11 and column 11 at 23 - 12 = 11.
Vec3 MapLayout::CellCentre(int col, int row) const {
    // Row 0 is the north (+Z) edge.
    float x = (float(col) + 0.5f) * cell - width() * cell * 0.5f;
    // Subtracted the other way round from x, because rows count southward while Z grows northward.
    // With 4 rows of 2 m, row 0 lies at 4 - 1 = 3 and row 3 at 4 - 7 = -3.
    float z = depth() * cell * 0.5f - (float(row) + 0.5f) * cell;
    return {x, 0, z};
}

// Takes the largest depth among the declared water keys: depths 1 and 3 with a unit of 1.2 give
// 3.6.
float MapLayout::WaterDepth() const {
    int steps = 0;
    for (const CellDef& d : keys)
        if (d.kind == CellKind::Water) steps = std::max(steps, d.height);
    return float(steps) * unit;
}

// `out` is replaced, but `errors` is appended to. After a false result `out` holds whatever could
// be read.
bool ParseMapLayout(std::string_view text, const std::string& file, MapLayout& out, std::vector<MapError>& errors) {
    out = MapLayout{};
    out.file = file;
    // The result compares against this count, so faults already in the caller's list do not make
    // this map fail.
    size_t firstError = errors.size();
    Parser p{out, errors};
    bool inLayout = false, sawLayout = false, sawEnd = false;
    // Runs parallel to out.rows. Empty rows are reported but not stored, so a row's index alone
    // would not give its line in the file.
    std::vector<int> rowLines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        // The last line may lack a newline; it then runs to the end of the text.
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++p.line;
        // Rows are taken before comments are cut, so a '#' in the grid counts as a cell, and as an
        // undeclared one, since it cannot be a key.
        if (inLayout) {
            std::string_view row = Trim(raw);
            if (row == "end") {
                inLayout = false;
                sawEnd = true;
                continue;
            }
            if (row.empty()) {
                p.Fail("empty row inside the layout");
                continue;
            }
            out.rows.emplace_back(row);
            rowLines.push_back(p.line);
            continue;
        }
        std::string_view s = raw;
        // Must come before the comment is cut, which would shorten the line to "key" and lead to a
        // message that misses the cause.
        if (Trim(s).substr(0, 5) == "key #") {
            p.Fail("'#' starts a comment and cannot be a key");
            continue;
        }
        if (size_t hash = s.find('#'); hash != std::string_view::npos) s = s.substr(0, hash);
        s = Trim(s);
        if (s.empty()) continue;
        if (s == "layout") {
            // Only reached after an "end", since inside a layout the word would be read as a row.
            // Its rows are still collected, which avoids an error for each of them.
            if (sawLayout) p.Fail("a second layout");
            inLayout = sawLayout = true;
            continue;
        }
        if (sawEnd) {
            p.Fail("text after the layout's end");
            continue;
        }
        p.Header(Words(s));
    }
    if (inLayout) p.Fail("the layout has no 'end'");
    if (!sawLayout) p.Fail("no layout");

    // The grid: one width, declared characters, at most one start.
    int starts = 0, bosses = 0;
    std::string undeclared; // each unknown character is reported once, where it first appears
    for (size_t r = 0; r < out.rows.size(); ++r) {
        // Moves the parser back to the row's own line, so that Fail reports it there.
        p.line = rowLines[r];
        if (out.rows[r].size() != out.rows[0].size())
            p.Fail("row is " + std::to_string(out.rows[r].size()) + " cells wide, the first row " +
                   std::to_string(out.rows[0].size()));
        // Runs over this row's own length, so rows of the wrong width are checked without reading
        // past their end.
        for (size_t c = 0; c < out.rows[r].size(); ++c) {
            const CellDef* d = out.Key(out.rows[r][c]);
            if (!d) {
                if (undeclared.find(out.rows[r][c]) != std::string::npos) continue;
                undeclared += out.rows[r][c];
                p.Fail(std::string("undeclared cell '") + out.rows[r][c] + "' at column " + std::to_string(c + 1));
            } else if (d->kind == CellKind::Start && ++starts > 1) {
                p.Fail("a second player start");
            } else if (d->kind == CellKind::Boss && ++bosses > 1) {
                p.Fail("a second boss start");
            }
        }
    }
    return errors.size() == firstError;
}

// `out` is untouched when the file cannot be read but partly filled when parsing fails, so use it
// only after a true result.
bool LoadMapLayout(const std::string& name, MapLayout& out) {
    std::string file = Paths::Assets() + "/maps/" + name + ".map";
    std::string text;
    if (!Paths::ReadFile(file, text)) {
        Log::Error(file + ": map not found");
        return false;
    }
    std::vector<MapError> errors;
    if (ParseMapLayout(text, file, out, errors)) return true;
    for (const MapError& e : errors) Log::Error(file + ":" + std::to_string(e.line) + ": " + e.message);
    Log::Error(file + ": map skipped");
    return false;
}

} // namespace ps
