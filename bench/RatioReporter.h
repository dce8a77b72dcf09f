#pragma once
// A console reporter that also keeps the mean time per iteration of every run, so that a
// benchmark program can print the ratio of one run to another.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.iterations > 0) ns[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
};

// Runs the benchmarks of the program and prints "<label>: <ratio>", the mean time of run over
// that of base.
inline void RunWithRatio(int& argc, char** argv, const char* run, const char* base,
                         const char* label) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double b = reporter.ns[base];
  if (b > 0 && reporter.ns.count(run)) std::printf("%s: %.2f\n", label, reporter.ns[run] / b);
  benchmark::Shutdown();
}
