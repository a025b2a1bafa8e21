#include "shells/common/Script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Strings.h"

namespace ps::shell {
namespace {

// Trimming, splitting into words and finding the text after a word all agree on what a blank is.
constexpr const char* kBlanks = " \t\r\n\f\v";

// A finite number (strtod also takes "nan", "inf" and numbers that overflow to infinity).
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return *end == 0 && std::isfinite(out);
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    size_t pos = 0;
    while ((pos = s.find_first_not_of(kBlanks, pos)) != std::string::npos) {
        size_t end = s.find_first_of(kBlanks, pos);
        out.push_back(s.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end;
    }
    return out;
}

// The text after the first `n` words of `s`.
std::string After(const std::string& s, int n) {
    size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        pos = s.find_first_not_of(kBlanks, pos);
        if (pos == std::string::npos) return {};
        pos = s.find_first_of(kBlanks, pos);
        if (pos == std::string::npos) return {};
    }
    pos = s.find_first_not_of(kBlanks, pos);
    return pos == std::string::npos ? std::string() : s.substr(pos);
}

struct Shape {
    int min, max; // argument counts; max -1 = any
    const char* usage;
};

const std::vector<std::pair<std::string, Shape>>& Verbs() {
    static const std::vector<std::pair<std::string, Shape>> v = {
        {"host", {1, -1, "host NAME [TEXT...]"}},
        {"answer", {2, -1, "answer COMMAND MESSAGE [TEXT...]"}},
        {"tap", {1, 1, "tap PATH"}},
        {"press", {1, 1, "press PATH"}},
        {"release", {1, 1, "release PATH"}},
        {"touch", {3, 3, "touch ID X Y (ID a whole number from 0 to 1000)"}},
        {"drag", {3, 3, "drag ID X Y"}},
        {"lift", {1, 1, "lift ID"}},
        {"key", {2, -1, "key NAME down|up (NAME may have spaces: left shift)"}},
        {"stick", {3, 3, "stick TAG X Y"}},
        {"send", {2, 3, "send TAG MESSAGE [INT] (to every active object with the tag)"}},
        {"clock", {1, 1, "clock +SECONDS"}},
        {"timescale", {1, 1, "timescale V"}},
        {"show-panel", {1, 1, "show-panel NAME (a panel shown by name, as a menu entry does)"}},
        {"expect-log", {1, -1, "expect-log TEXT"}},
        {"expect-sent", {1, -1, "expect-sent NAME [PARAM]"}},
        {"store", {3, -1, "store KEY int|float|text VALUE (a KEY with spaces in double quotes)"}},
        {"expect-store", {2, -1, "expect-store KEY VALUE (a KEY with spaces in double quotes)"}},
        {"expect-absent", {1, 1, "expect-absent PATH"}},
        {"expect-scene", {1, 1, "expect-scene NAME"}},
        {"expect-active", {2, 2, "expect-active PATH true|false"}},
        {"expect-text", {2, -1, "expect-text PATH TEXT"}},
        {"expect-position", {4, 5, "expect-position PATH X Y Z [TOLERANCE]"}},
        {"screenshot", {1, 1, "screenshot FILE"}},
        {"dump-store", {0, 0, "dump-store"}},
        {"quit", {0, 0, "quit"}},
        {"wait", {0, 0, "wait (does nothing; holds a time)"}},
    };
    return v;
}

// The key a "store" or "expect-store" line starts with (in double quotes when it has spaces) and the
// text after it; false when there is no key, or a closing quote runs on into the next word.
bool SplitKey(const std::string& rest, std::string& key, std::string& tail) {
    if (!rest.empty() && rest[0] == '"') {
        const size_t close = rest.find('"', 1);
        if (close == std::string::npos || close == 1) return false;
        key = rest.substr(1, close - 1);
        tail = rest.substr(close + 1);
        return tail.empty() || std::isspace(static_cast<unsigned char>(tail[0]));
    }
    const std::vector<std::string> w = Words(rest);
    if (w.empty()) return false;
    key = w[0];
    tail = After(rest, 1);
    return true;
}

// "store": the key, the kind and the value (the rest of the line for a text) as three arguments;
// false when the line has no such shape.
bool StoreArgs(const std::string& rest, std::vector<std::string>& args) {
    std::string key, tail;
    if (!SplitKey(rest, key, tail)) return false;
    const std::vector<std::string> w = Words(tail);
    if (w.size() < 2) return false;
    args = {key, w[0], w[0] == "text" ? After(tail, 1) : w[1]};
    return w[0] == "text" || w.size() == 2;
}

// "expect-store": the key and the value (the rest of the line) as two arguments; false when the
// line has no such shape.
bool ExpectStoreArgs(const std::string& rest, std::vector<std::string>& args) {
    std::string key, tail;
    if (!SplitKey(rest, key, tail)) return false;
    // After a quoted key the blanks before the value are still there (an unquoted key's are not).
    const size_t start = tail.find_first_not_of(" \t");
    tail = start == std::string::npos ? std::string() : tail.substr(start);
    if (tail.empty()) return false;
    args = {key, tail};
    return true;
}

const Shape* FindVerb(const std::string& verb) {
    for (auto& [name, shape] : Verbs())
        if (name == verb) return &shape;
    return nullptr;
}

} // namespace

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParse out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double now = 0;
    auto error = [&](const std::string& what) { out.errors.push_back(fileName + ":" + std::to_string(lineNo) + ": " + what); };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line(Trim(raw));
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> words = Words(line);
        size_t first = 0;
        // Time prefix.
        if (words[0] == "at") {
            double t;
            if (words.size() < 2 || !ParseNumber(words[1], t) || t < 0 || t > kMaxScriptTime) {
                error("'at' wants a time in seconds from 0 to " + std::to_string(long(kMaxScriptTime)));
                continue;
            }
            if (t < now) {
                error("'at " + words[1] + "' is earlier than the step before it (" + std::to_string(now) + " s)");
                continue;
            }
            now = t;
            first = 2;
        } else if (words[0][0] == '+' && words[0].size() > 1) {
            double t;
            if (!ParseNumber(words[0].substr(1), t) || t < 0) {
                error("'" + words[0] + "' wants +SECONDS");
                continue;
            }
            if (now + t > kMaxScriptTime) {
                error("'" + words[0] + "' goes past the longest script (" + std::to_string(long(kMaxScriptTime)) + " s)");
                continue;
            }
            now += t;
            first = 1;
        }
        if (first >= words.size()) continue; // a time line on its own
        ScriptStep step;
        step.line = lineNo;
        step.at = now;
        step.verb = words[first];
        step.args.assign(words.begin() + long(first) + 1, words.end());
        step.rest = After(line, int(first) + 1);
        const Shape* shape = FindVerb(step.verb);
        if (!shape) {
            error("unknown step '" + step.verb + "'");
            continue;
        }
        if (step.verb == "expect-store" && !ExpectStoreArgs(step.rest, step.args)) {
            error("'expect-store' wants: " + std::string(shape->usage));
            continue;
        }
        if (step.verb == "store" && !StoreArgs(step.rest, step.args)) {
            error("'store' wants: " + std::string(shape->usage));
            continue;
        }
        int n = int(step.args.size());
        if (n < shape->min || (shape->max >= 0 && n > shape->max)) {
            error("'" + step.verb + "' wants: " + shape->usage);
            continue;
        }
        double num = 0;
        bool ok = true;
        auto number = [&](size_t i, double lo, double hi) { return ParseNumber(step.args[i], num) && num >= lo && num <= hi; };
        // Touch ids and positions are read as int and float by the runner: both must fit.
        auto id = [&](size_t i) { return number(i, 0, kMaxTouchId) && num == std::floor(num); };
        constexpr double kFar = 1e7;
        if (step.verb == "touch" || step.verb == "drag") {
            ok = id(0) && number(1, -kFar, kFar) && number(2, -kFar, kFar);
        } else if (step.verb == "stick") {
            ok = number(1, -1, 1) && number(2, -1, 1);
        } else if (step.verb == "send") {
            // The runner reads the argument as an int: it must be a whole number that fits.
            ok = step.args.size() == 2 ||
                 (number(2, -2147483648.0, 2147483647.0) && num == std::floor(num));
        } else if (step.verb == "lift") {
            ok = id(0);
        } else if (step.verb == "key") {
            ok = step.args.back() == "down" || step.args.back() == "up";
        } else if (step.verb == "clock") {
            // The clock is the wall clock in seconds since 1970: a century either way is plenty.
            ok = (step.args[0][0] == '+' || step.args[0][0] == '-') && step.args[0].size() > 1 &&
                 step.args[0][1] != '+' && step.args[0][1] != '-' && ParseNumber(step.args[0].substr(1), num) &&
                 num <= 100.0 * 365 * 24 * 3600;
        } else if (step.verb == "timescale") {
            ok = number(0, 0, 100);
        } else if (step.verb == "expect-position") {
            for (size_t i = 1; i < step.args.size(); ++i) ok = ok && number(i, -kFar, kFar);
        } else if (step.verb == "expect-active") {
            ok = step.args[1] == "true" || step.args[1] == "false";
        } else if (step.verb == "store") {
            const std::string& kind = step.args[1];
            // Stored as int or float by the runner: the number must fit.
            ok = kind == "text" || (kind == "float" && number(2, -3.0e38, 3.0e38)) ||
                 (kind == "int" && number(2, -2147483648.0, 2147483647.0) && num == std::floor(num));
        }
        if (!ok) {
            error("bad arguments for '" + step.verb + "': wants " + shape->usage);
            continue;
        }
        out.steps.push_back(std::move(step));
    }
    return out;
}

} // namespace ps::shell
