// Packing and unpacking a full memory image against a plain copy of the same bytes: the first
// model's 32 KB (758 channels, every list full) and the second model's 16 KB (204 channels, every
// list full). Prints the time of each and the ratio to its copy.
#include "bench/RatioReporter.h"
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"
#include "common/model/tests/CodecTestSupport.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModGlobeV.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Resets the first model and installs the full configuration, so that every list is full and
// packing touches the whole 32 KB image.
void Prepare() {
  codectest::ResetModel();
  codectest::Install(codectest::FullConfiguration());
}

void BM_Pack(benchmark::State& state) {
  Prepare();
  // Taken after the full configuration is installed and installed again after the loop, so the
  // model leaves the benchmark as it stood before the first pack.
  const auto config = codectest::Capture();
  for (auto _ : state) {
    ModComm::InitCommData();
    // The flag is set true before every pack; if it is false after the last one, the run is
    // reported as failed.
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    benchmark::DoNotOptimize(ModComm::CommData.data());
  }
  if (!ModGlobeV::CommDataOK) state.SkipWithError("packing failed");
  codectest::Install(config);
}
BENCHMARK(BM_Pack);

void BM_Unpack(benchmark::State& state) {
  Prepare();
  // The image is packed once before timing, so every iteration unpacks the same full image into
  // the working data.
  ModComm::InitCommData();
  ModGlobeV::CommDataOK = true;
  ModComm::SetCommData();
  for (auto _ : state) {
    ModComm::GetCommData();
    benchmark::DoNotOptimize(&ModGlobeV::WorkingRadioData);
  }
}
BENCHMARK(BM_Unpack);

template <std::size_t N>
void CopyImage(benchmark::State& state, const std::array<std::uint8_t, N>& image) {
  // Static, so there is one target per image size and the 32 KB array does not live on the stack.
  static std::array<std::uint8_t, N> target;
  for (auto _ : state) {
    std::memcpy(target.data(), image.data(), N);
    benchmark::DoNotOptimize(target.data());
    // Makes the copied bytes count as used, so the copy is not dropped.
    benchmark::ClobberMemory();
  }
}

void BM_Copy32K(benchmark::State& state) { CopyImage(state, ModComm::CommData); }
BENCHMARK(BM_Copy32K);

// ---- second model ----

void BM_Model2Pack(benchmark::State& state) {
  namespace M = Model2;
  // The same steps as BM_Pack, against the second model's 16 KB image.
  M::codectest::ResetModel();
  M::codectest::Install(M::codectest::FullConfiguration());
  const auto config = M::codectest::Capture();
  for (auto _ : state) {
    M::ModComm::InitCommData();
    M::ModGlobeV::CommDataOK = true;
    M::ModComm::SetCommData();
    benchmark::DoNotOptimize(M::ModComm::CommData.data());
  }
  if (!M::ModGlobeV::CommDataOK) state.SkipWithError("packing failed");
  M::codectest::Install(config);
}
BENCHMARK(BM_Model2Pack);

void BM_Model2Unpack(benchmark::State& state) {
  namespace M = Model2;
  M::codectest::ResetModel();
  M::codectest::Install(M::codectest::FullConfiguration());
  M::ModComm::InitCommData();
  M::ModGlobeV::CommDataOK = true;
  M::ModComm::SetCommData();
  for (auto _ : state) {
    M::ModComm::GetCommData();
    benchmark::DoNotOptimize(&M::ModGlobeV::WorkingRadioData);
  }
}
BENCHMARK(BM_Model2Unpack);

void BM_Copy16K(benchmark::State& state) { CopyImage(state, Model2::ModComm::CommData); }
BENCHMARK(BM_Copy16K);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const struct {
    const char* copy;
    const char* size;
    const char* runs[2];
  } models[] = {{"BM_Copy32K", "32 KB", {"BM_Pack", "BM_Unpack"}},
                {"BM_Copy16K", "16 KB", {"BM_Model2Pack", "BM_Model2Unpack"}}};
  for (const auto& m : models) {
    // The map's subscript gives 0 for a copy run that did not run, and that model is then skipped;
    // for example, a pack of 40,000 ns over a copy of 200 ns prints 200.
    const double copy = reporter.ns[m.copy];
    if (copy <= 0) continue;
    for (const char* name : m.runs)
      if (reporter.ns.count(name))
        std::printf("%s / copy of %s: %.0f\n", name, m.size, reporter.ns[name] / copy);
  }
  benchmark::Shutdown();
  return 0;
}
