#pragma once
// What every benchmark program shares: its main, the ratio lines printed after the table, and
// the timing of two sides in the same iterations. Link `ps_bench_common` and leave out main:
//
//     ps_bench(bench_x DEPS ps_something ps_bench_common)
//
// (A program that keeps its own main still links: the library's main is only taken when there is
// none; but then nothing prints the ratios below, so drop the old main and reporter together.)
//
// Ratios of two benchmarks' times (the median when --benchmark_repetitions is given), declared
// at namespace scope next to the benchmarks; a benchmark with arguments is named "BM_X/1":
//
//     PS_BENCH_RATIO("physics tick, engine / raw Bullet", "BM_TickEngine", "BM_TickRaw", 1.3);
//
// A benchmark that times both sides itself reports its figure (and any line worth reading, such
// as the work each side did) from inside the benchmark; the last report under a label wins:
//
//     const bench::Medians m = bench::Alternate(state, [&] { engine.Frame(); }, [&] { raw.Frame(); });
//     bench::ReportRatio("engine frame / raw frame", m.ratio(), 1.3);
//     bench::ReportNote("hits a tick", fmt::format("engine {:.1f}, raw {:.1f}", e, r));
//
// Set-up that must run before the benchmarks (type registration, a quieter log):
//
//     PS_BENCH_SETUP([] { TypeRegistry::Instance().Register<Spinner>("Spinner"); });
//
// The main sets the log to warnings, runs the set-ups, then the benchmarks, then prints the
// ratios and notes in the order they were declared or first reported:
//
//     ratio physics tick, engine / raw Bullet: 1.12x (target <= 1.3x)
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ps::bench {

// A ratio of two benchmarks by name (function name, plus "/args" for an argument run);
// target <= 0 prints none.
void DeclareRatio(std::string label, std::string numerator, std::string denominator, double target = 0);
// A ratio measured by a benchmark itself.
void ReportRatio(const std::string& label, double ratio, double target = 0);
// A line printed with the ratios, as "label: text".
void ReportNote(const std::string& label, const std::string& text);
void DeclareSetup(std::function<void()> setup);

// The middle of `v` (reorders it); 0 when empty.
double Median(std::vector<double>& v);

struct Medians {
    double firstNs = 0, secondNs = 0;
    double ratio() const { return secondNs > 0 ? firstNs / secondNs : 0; }
};

// Runs `first` and `second` once each per iteration, alternating which goes first, so machine
// noise hits both alike; the medians of their times.
template <class First, class Second>
Medians Alternate(benchmark::State& state, First&& first, Second&& second) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> a, b;
    long i = 0;
    for (auto _ : state) {
        ++i;
        for (int pass = 0; pass < 2; ++pass) {
            const bool firstTurn = (pass == 0) == (i % 2 == 0);
            const auto t0 = Clock::now();
            if (firstTurn) first();
            else second();
            (firstTurn ? a : b).push_back(std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
        }
    }
    return {Median(a), Median(b)};
}

struct Registrar {
    explicit Registrar(std::function<void()> f) { f(); }
};

} // namespace ps::bench

#define PS_BENCH_CAT2(a, b) a##b
#define PS_BENCH_CAT(a, b) PS_BENCH_CAT2(a, b)
#define PS_BENCH_RATIO(label, numerator, denominator, ...)                                                       \
    static const ::ps::bench::Registrar PS_BENCH_CAT(psBenchRatio_, __LINE__)(                                  \
        [] { ::ps::bench::DeclareRatio(label, numerator, denominator, ##__VA_ARGS__); })
#define PS_BENCH_SETUP(fn)                                                                                       \
    static const ::ps::bench::Registrar PS_BENCH_CAT(psBenchSetup_, __LINE__)([] { ::ps::bench::DeclareSetup(fn); })
