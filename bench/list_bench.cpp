// Redrawing the whole normal channel list of the main window (758 channels) against filling the
// same texts into a bare table widget of the same size. Prints the time of each and the ratio.
#include "app/kit/FlexGrid.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "bench/ListBench.h"
#include "bench/RatioReporter.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModGlobeV.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

frmMain* g_main = nullptr;

// 758 channels on the 12.5 kHz grid of the first VHF band, with tones and signalling.
void FillChannels() {
  ModGlobeV::ChannelListKind = 0;
  for (int no = 1; no <= MaxChannels; ++no) {
    const int khz = 136000 + no * 25;
    const std::string text = std::to_string(khz / 1000) + "." + std::to_string(khz % 1000 + 1000).substr(1);
    ModFreDataFun::SetChannelRxFreq(no, text);
  }
  for (int i = 0; i < ModGlobeV::WorkingRadioData.ChannelCount; ++i) {
    ChannelRecord& c = ModDataDefine::WorkingChannels[i];
    c.RxToneType = i % 3;
    c.TxToneType = (i + 1) % 3;
    c.RxDCS = i % 512;
    c.RxDCSInvert = i % 2;
    c.TxCTCSS = i % 51;
    c.Signalling = i % 4;
    c.Name = "CH" + std::to_string(i % 1000);
  }
}

void ClearRows(FlexGrid* g) {
  for (int r = 1; r < g->Rows(); ++r)
    for (int c = 1; c <= 10; ++c) g->SetTextMatrix(r, c, QString());
}

void BM_ReShowListByData(benchmark::State& state) {
  FlexGrid* g = g_main->MSFlexGrid1[0];
  for (auto _ : state) {
    state.PauseTiming();
    ClearRows(g);
    state.ResumeTiming();
    g_main->ReShowListByData();
    QCoreApplication::processEvents();
  }
  if (g->TextMatrix(MaxChannels, 1).isEmpty()) state.SkipWithError("rows not drawn");
}
BENCHMARK(BM_ReShowListByData)->Unit(benchmark::kMillisecond);

// The same redraw when nothing changed since the last one (what a scroll or a repaint costs).
void BM_ReShowListByDataUnchanged(benchmark::State& state) {
  for (auto _ : state) g_main->ReShowListByData();
}
BENCHMARK(BM_ReShowListByDataUnchanged)->Unit(benchmark::kMillisecond);

// Switching list kinds: the whole layout (row count, colours, labels, editor lists) and the rows.
void BM_ShowListByData(benchmark::State& state) {
  for (auto _ : state) {
    ModGlobeV::ChannelListKind = 1;
    g_main->ShowListByData();
    ModGlobeV::ChannelListKind = 0;
    g_main->ShowListByData();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ShowListByData)->Unit(benchmark::kMillisecond);

// One row after an edit.
void BM_ReShowGrid(benchmark::State& state) {
  for (auto _ : state) g_main->ReShowGrid(0, MaxChannels, 0);
}
BENCHMARK(BM_ReShowGrid)->Unit(benchmark::kMicrosecond);

void BM_BareGridFill(benchmark::State& state) {
  // the texts the redraw wrote, copied out of the main window's grid
  g_main->ReShowListByData();
  BareGridFill(state, *g_main->MSFlexGrid1[0], 13);
}
BENCHMARK(BM_BareGridFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  PrepareOffscreen(dir);
  QApplication app(argc, argv);
  AnswerMessagesOK();
  if (!ModMain::Main()) return 1;
  g_main = frmMain::Instance();
  FillChannels();
  g_main->ShowListByData();

  RunWithRatio(argc, argv, "BM_ReShowListByData", "BM_BareGridFill",
               "ReShowListByData (758 channels) / bare grid fill");
  ModGlobeV::SavedRadioData = ModGlobeV::WorkingRadioData;
  ModDataDefine::SavedChannels = ModDataDefine::WorkingChannels;
  delete g_main;
  return 0;
}
