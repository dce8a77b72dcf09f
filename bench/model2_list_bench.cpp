// The second program's channel list: the whole-list redraw (frmMain.ShowListByData: captions,
// colours, labels of three 205 x 12 grids and the texts of 204 channels) against filling the same
// texts into a bare table widget. Prints the time of each and the ratio.
#include "bench/ListBench.h"
#include "bench/RatioReporter.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/shell/ModMainApp.h"
#include "model2/shell/frmMain.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

Model2::frmMain* g_main = nullptr;

// All 204 rows in use, on the 12.5 kHz grid from 136 MHz, with tones, signalling and names.
void FillChannels() {
  namespace M = Model2;
  for (int i = 0; i < M::ChannelTableSize; ++i) {
    M::ChannelRecord& c = M::ModDataDefine::WorkingChannels[i];
    c = M::ModDataDefine::DefaultChannel(i + 1);
    const int tenHz = 13600000 + (i + 1) * 1250;
    c.RxFreq = std::string(9 - std::to_string(tenHz).size(), '0') + std::to_string(tenHz);
    c.Offset = "000060000";
    c.Direction = static_cast<Integer>(i % 3);
    c.RxToneType = static_cast<Integer>(i % 3);
    c.TxToneType = static_cast<Integer>((i + 1) % 3);
    c.RxDCS = static_cast<Integer>(i % 512);
    c.RxDCSInvert = static_cast<Integer>(i % 2);
    c.TxCTCSS = static_cast<Integer>(i % 51);
    c.Signalling = static_cast<Integer>(i % 4);
    c.Name = "CH" + std::to_string(i);
  }
  M::ModGlobeV::WorkingRadioData.ChannelCount = M::ChannelTableSize;
}

void BM_ShowListByData(benchmark::State& state) {
  for (auto _ : state) {
    g_main->ShowListByData();
    QCoreApplication::processEvents();
  }
  if (g_main->MSFlexGrid1[0]->TextMatrix(200, 1).isEmpty()) state.SkipWithError("rows not drawn");
}
BENCHMARK(BM_ShowListByData)->Unit(benchmark::kMillisecond);

// One row after an edit or a clipboard command.
void BM_ReShowGrid(benchmark::State& state) {
  for (auto _ : state) g_main->ReShowGrid(0, 200, 1);
}
BENCHMARK(BM_ReShowGrid)->Unit(benchmark::kMicrosecond);

void BM_BareGridFill(benchmark::State& state) {
  g_main->ShowListByData();
  BareGridFill(state, *g_main->MSFlexGrid1[0], Model2::frmMain::GridCols);
}
BENCHMARK(BM_BareGridFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  PrepareOffscreen(dir);
  QApplication app(argc, argv);
  AnswerMessagesOK();
  if (!platform::InitProgramDir("VQ_MB72", "model2") || !Model2::ModMain::Main()) return 1;
  g_main = Model2::frmMain::Instance();
  FillChannels();

  RunWithRatio(argc, argv, "BM_ShowListByData", "BM_BareGridFill",
               "frmMain.ShowListByData (204 channels) / bare grid fill");
  delete g_main;
  return 0;
}
