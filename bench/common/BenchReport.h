#pragma once
// The main's side of Bench.h: what the benchmark files declared, for BenchMain.cpp.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ps::bench::detail {

struct Line {
    std::string label;
    std::string numerator, denominator; // empty for a reported ratio or a note
    double ratio = 0;
    double target = 0;
    std::string note; // non-empty for a note
};

struct Report {
    std::vector<Line> lines;
    std::vector<std::function<void()>> setups;
    Line& Find(const std::string& label, bool isNote);
};

Report& TheReport();

// Prints every line, taking declared ratios from `times` (benchmark name to time).
void Print(const std::map<std::string, double>& times);

} // namespace ps::bench::detail
