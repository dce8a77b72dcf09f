// The second program's five-tone dialog loaded headless, as printing and each opening load it, with
// all 100 codes in use (ordinary codes, messages, ANI and PTT-ID calls, names), against filling the
// texts of its code list into a bare table widget. Prints the time of each and the ratio.
#include "bench/ListBench.h"
#include "bench/RatioReporter.h"
#include "model2/data/ModGlobeV.h"
#include "model2/shell/ModMainApp.h"
#include "model2/shell/frmMain.h"
#include "model2/settings/Frm5Tone.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void FillCodes() {
  namespace M = Model2;
  M::FiveToneData& f = M::ModGlobeV::WorkingRadioData.Signal.FiveTone;
  f.OwnID = "54321";
  const char* codes[] = {"1234567", "E1E2345E48494A4B", "1234554321", "12345SelfID", "E654321",
                         "9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E9E"};
  for (int k = 0; k < M::FiveToneEntryCount; ++k) {
    FiveToneEntry& e = f.Entries[static_cast<std::size_t>(k)];
    const std::string code = codes[k % std::size(codes)];
    e.IsEmpty = 0;
    e.Code = code;
    e.CodeLen = static_cast<Byte>(code.size());
    e.Standard = static_cast<Byte>(k % 14);
    e.ToneLen = static_cast<Byte>(3 + k % 8);
    e.Name = "CODE" + std::to_string(k);
  }
}

void BM_LoadFiveTone(benchmark::State& state) {
  for (auto _ : state) {
    Model2::Frm5Tone d;
    d.Load();
    benchmark::DoNotOptimize(d.MSHFlexGrid1->TextMatrix(100, 2));
  }
}
BENCHMARK(BM_LoadFiveTone)->Unit(benchmark::kMillisecond);

// The code list's texts into a bare table of the same shape.
void BM_BareCodeList(benchmark::State& state) {
  std::vector<QString> texts;
  {
    Model2::Frm5Tone d;
    d.Load();
    for (int r = 1; r <= 100; ++r)
      for (int c = 0; c < 6; ++c) texts.push_back(d.MSHFlexGrid1->TextMatrix(r, c));
  }
  for (auto _ : state) {
    QTableWidget bare(100, 6);
    std::size_t k = 0;
    for (int r = 0; r < 100; ++r)
      for (int c = 0; c < 6; ++c) bare.setItem(r, c, new QTableWidgetItem(texts[k++]));
    benchmark::DoNotOptimize(bare.item(99, 2));
  }
}
BENCHMARK(BM_BareCodeList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  PrepareOffscreen(dir);
  QApplication app(argc, argv);
  AnswerMessagesOK();
  if (!platform::InitProgramDir("VQ_MB72", "model2") || !Model2::ModMain::Main()) return 1;
  FillCodes();
  RunWithRatio(argc, argv, "BM_LoadFiveTone", "BM_BareCodeList",
               "Frm5Tone load (100 codes) / bare code-list fill");
  delete Model2::frmMain::Instance();
  return 0;
}
