/*
 * Gathers ratio and note lines in one process-wide report for Print to write out. A declared ratio
 * names two benchmarks and is worked out in Print from the times passed in, while a reported one
 * arrives as a finished figure. Both kinds, and notes, go through Find, so repeating a label
 * overwrites its line and keeps its place.
 */
#include "bench/common/Bench.h"

#include <algorithm>
#include <cstdio>

#include "bench/common/BenchReport.h"

namespace ps::bench {

namespace detail {

// Built on first call, so namespace-scope registrars can use it during static initialisation,
// whatever order the source files start in.
Report& TheReport() {
    static Report report;
    return report;
}

// A non-empty note is what marks a line as a note, so a ratio and a note may share a label.
Line& Report::Find(const std::string& label, bool isNote) {
    for (Line& l : lines)
        if (l.label == label && l.note.empty() != isNote) return l;
    Line l;
    l.label = label;
    lines.push_back(l);
    return lines.back();
}

void Print(const std::map<std::string, double>& times) {
    bool first = true;
    for (const Line& l : TheReport().lines) {
        if (first) std::printf("\n");
        first = false;
        if (!l.note.empty()) {
            std::printf("%s: %s\n", l.label.c_str(), l.note.c_str());
            continue;
        }
        double ratio = l.ratio;
        if (!l.numerator.empty()) {
            const auto a = times.find(l.numerator), b = times.find(l.denominator);
            if (a == times.end() || b == times.end() || b->second <= 0) continue; // filtered out
            ratio = a->second / b->second;
        }
        // Zero means nothing was measured, as when Medians::ratio() had no second time.
        if (ratio <= 0) continue;
        if (l.target > 0) std::printf("ratio %s: %.2fx (target <= %.2gx)\n", l.label.c_str(), ratio, l.target);
        else std::printf("ratio %s: %.2fx\n", l.label.c_str(), ratio);
    }
    std::fflush(stdout);
}

} // namespace detail

void DeclareRatio(std::string label, std::string numerator, std::string denominator, double target) {
    detail::Line& l = detail::TheReport().Find(label, false);
    l.numerator = std::move(numerator);
    l.denominator = std::move(denominator);
    l.target = target;
}

void ReportRatio(const std::string& label, double ratio, double target) {
    detail::Line& l = detail::TheReport().Find(label, false);
    l.ratio = ratio;
    l.target = target;
}

void ReportNote(const std::string& label, const std::string& text) {
    // Empty text is stored as "-", or the line would count as a ratio.
    detail::TheReport().Find(label, true).note = text.empty() ? "-" : text;
}

void DeclareSetup(std::function<void()> setup) { detail::TheReport().setups.push_back(std::move(setup)); }

double Median(std::vector<double>& v) {
    if (v.empty()) return 0;
    // With an even count this takes the upper middle: 1, 2, 3, 4 gives 3.
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

} // namespace ps::bench
