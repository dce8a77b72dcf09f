// Packing and unpacking a full memory image (758 channels, every list full) against a plain copy
// of the same 32 KB. Prints the time of each and the ratio to the copy.
#include "bench/RatioReporter.h"
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"
#include "common/model/tests/CodecTestSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

void Prepare() {
  codectest::ResetModel();
  codectest::Install(codectest::FullConfiguration());
}

void BM_Pack(benchmark::State& state) {
  Prepare();
  const auto config = codectest::Capture();
  for (auto _ : state) {
    ModComm::InitCommData();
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
  ModComm::InitCommData();
  ModGlobeV::CommDataOK = true;
  ModComm::SetCommData();
  for (auto _ : state) {
    ModComm::GetCommData();
    benchmark::DoNotOptimize(&ModGlobeV::WorkingRadioData);
  }
}
BENCHMARK(BM_Unpack);

void BM_Copy32K(benchmark::State& state) {
  static std::array<std::uint8_t, ModComm::CommDataSize> target;
  for (auto _ : state) {
    std::memcpy(target.data(), ModComm::CommData.data(), ModComm::CommDataSize);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Copy32K);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double copy = reporter.ns["BM_Copy32K"];
  if (copy > 0) {
    for (const char* name : {"BM_Pack", "BM_Unpack"})
      if (reporter.ns.count(name))
        std::printf("%s / copy of 32 KB: %.0f\n", name, reporter.ns[name] / copy);
  }
  benchmark::Shutdown();
  return 0;
}
