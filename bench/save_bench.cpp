// A save of 758 channels (the data file and its channel file, each synced, the folder synced)
// against the same save through the previous writer, in one run. Prints each time and the ratio.
// The folder is a temporary one beside the working directory's files unless given as VQ_SAVE_DIR.
#include "bench/RatioReporter.h"
#include "bench/SaveBench.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_dir;

std::string Target() { return g_dir->filePath("bench.dat").toStdString(); }

void BM_SaveStaged(benchmark::State& state) {
  savebench::MakeData(1, 758);
  for (auto _ : state)
    if (!savebench::SaveStaged(Target())) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveStaged)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SavePrevious(benchmark::State& state) {
  savebench::MakeData(1, 758);
  for (auto _ : state)
    if (!savebench::SavePrevious(Target())) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SavePrevious)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  const char* dir = std::getenv("VQ_SAVE_DIR");
  g_dir = std::make_unique<QTemporaryDir>(dir ? QString(dir) + "/save-bench-XXXXXX"
                                              : QStringLiteral("save-bench-XXXXXX"));
  savebench::Init();
  RunWithRatio(argc, argv, "BM_SaveStaged/min_time:2.000", "BM_SavePrevious/min_time:2.000",
               "staged save / previous save");
  return 0;
}
