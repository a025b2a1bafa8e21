/*
 * Parses arbitrary bytes as a script and checks what the runner relies on: step times, line order,
 * and words without blanks. Steps and errors are both checked, since one parse can return some of
 * each. A broken rule aborts the process, which the fuzzer reports as a crash.
 */
#include "tests/fuzz/ScriptFuzzEntry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shells/common/Script.h"

namespace ps::shell::fuzz {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "script fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

int FeedScript(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ScriptParse p = ParseScript(text, "fuzz.txt");
    // Starting at zero also rules out negative times and line numbers below 1.
    double last = 0;
    int lastLine = 0;
    for (const ScriptStep& s : p.steps) {
        // Finiteness is tested first because every comparison with NaN is false and would let it
        // pass. Equal times are allowed.
        if (!std::isfinite(s.at) || s.at < last || s.at > kMaxScriptTime) Fail("a step's time", std::to_string(s.at));
        // Strictly increasing, so a line yields at most one step.
        if (s.line <= lastLine) Fail("steps out of line order", std::to_string(s.line));
        if (s.verb.empty() || s.verb.find_first_of(" \t\r\n\f\v") != std::string::npos) Fail("a verb", s.verb);
        for (const std::string& a : s.args)
            if (a.empty() || a.find_first_of(" \t\r\n\f\v") != std::string::npos) Fail("a word", a);
        // The runner reads these as int and float with no further checks.
        if ((s.verb == "touch" || s.verb == "drag" || s.verb == "lift") &&
            (s.args.empty() || std::strtod(s.args[0].c_str(), nullptr) > kMaxTouchId))
            Fail("a touch id", s.args.empty() ? "" : s.args[0]);
        last = s.at;
        lastLine = s.line;
    }
    for (const std::string& e : p.errors)
        if (e.rfind("fuzz.txt:", 0) != 0) Fail("an error without its line", e);
    return 0;
}

} // namespace ps::shell::fuzz
