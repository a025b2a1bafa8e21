// The main of every benchmark program (see Bench.h).
#include <map>
#include <string>

#include "bench/common/Bench.h"
#include "bench/common/BenchReport.h"
#include "engine/core/Log.h"

namespace {

// The console table, remembering each benchmark's time for the ratios: plain runs, or the
// median when repetitions are aggregated.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate) medians_[name] = true;
            if (r.run_type == Run::RT_Aggregate || !medians_.count(name)) times[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::map<std::string, bool> medians_;
};

} // namespace

int main(int argc, char** argv) {
    ps::Log::SetMinimumLevel(ps::LogLevel::Warning);
    for (auto& setup : ps::bench::detail::TheReport().setups) setup();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ps::bench::detail::Print(reporter.times);
    return 0;
}
