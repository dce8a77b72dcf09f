// The batch channel editor: loading the dialog (lists of 1,077 tones, captions, the item boxes)
// and one Apply with every item over channels 1 to 758 (which ends with the whole-list redraw),
// against one redraw of the main window's channel list of 758 rows. Prints each time and the
// ratios.
#include "app/editors/channel/FrmCHBatch.h"
#include "app/editors/channel/ModBatch.h"
#include "app/kit/FlexGrid.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "bench/RatioReporter.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

frmMain* g_main = nullptr;

void BM_LoadFrmCHBatch(benchmark::State& state) {
  ModBatch::SetDefaultItems();  // every item chosen
  for (auto _ : state) {
    FrmCHBatch d;
    d.Load();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(d.Combo1[0]->count());
  }
}
BENCHMARK(BM_LoadFrmCHBatch)->Unit(benchmark::kMillisecond);

// Every item over 1-758: receive frequencies stepped, transmit by offset, random decode tones,
// encode following decode, numbered names and the plain settings; then the list is redrawn.
void ApplyAllItems(benchmark::State& state) {
  ModBatch::SetDefaultItems();  // every item chosen
  FrmCHBatch d;
  d.Load();
  d.Text2[0]->setText("136.0");
  d.Text2[1]->setText("12.5");
  d.Option3[1]->setChecked(true);
  d.Text2[2]->setText("0.6");
  d.Check3[0]->setChecked(true);
  d.Option6[1]->setChecked(true);
  d.Text2[7]->setText("CH");
  d.Text2[8]->setText("001");
  d.Text2[9]->setText("1");
  d.Combo1[5]->setCurrentIndex(1);
  d.Combo1[6]->setCurrentIndex(1);
  for (auto _ : state) {
    d.CommandApply_Click();
    QCoreApplication::processEvents();  // the list repaints
  }
  if (ModGlobeV::WorkingRadioData.ChannelCount != MaxChannels) state.SkipWithError("channels missing");
}
void BM_ApplyAllItems(benchmark::State& state) { ApplyAllItems(state); }
BENCHMARK(BM_ApplyAllItems)->Unit(benchmark::kMillisecond);

// The same run without the closing redraw: the batch's own work on the table.
void BM_ApplyAllItemsNoRedraw(benchmark::State& state) {
  auto redraw = std::exchange(ModShowFreFun::ReShowListByData, nullptr);
  ApplyAllItems(state);
  ModShowFreFun::ReShowListByData = redraw;
}
BENCHMARK(BM_ApplyAllItemsNoRedraw)->Unit(benchmark::kMillisecond);

void BM_ReShowListByData(benchmark::State& state) {
  for (auto _ : state) {
    g_main->ReShowListByData();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ReShowListByData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  qputenv("VQ_PROGRAM_DIR", dir.path().toUtf8());
  qputenv("VQ_LANG", "1");
  QApplication app(argc, argv);
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
  if (!ModMain::Main()) return 1;
  g_main = frmMain::Instance();
  for (int no = 1; no <= MaxChannels; ++no) ModFreDataFun::SetChannelRxFreq(no, "145");
  g_main->ShowListByData();

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double redraw = reporter.ns["BM_ReShowListByData"];
  if (redraw > 0) {
    std::printf("Load FrmCHBatch / ReShowListByData (758 rows): %.2f\n",
                reporter.ns["BM_LoadFrmCHBatch"] / redraw);
    std::printf("Apply, every item over 1-758 / ReShowListByData (758 rows): %.2f\n",
                reporter.ns["BM_ApplyAllItems"] / redraw);
  }
  benchmark::Shutdown();
  ModGlobeV::SavedRadioData = ModGlobeV::WorkingRadioData;
  ModDataDefine::SavedChannels = ModDataDefine::WorkingChannels;
  delete g_main;
  return 0;
}
