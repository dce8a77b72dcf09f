// Printing the channel section of a full channel table (758 channels, 152 pages) into a PDF file
// through QPrinter, offscreen. Reports the time of a whole run and the time per page.
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "bench/PrintBench.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"
#include "platform/gui/PrintDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

void vqInitBuiltinResources();

namespace {

constexpr int Pages = 152;
QString g_pdf;

// 758 channels on the 25 kHz grid of the first VHF band, with names, tones and signalling.
void FillChannels() {
  ModGlobeV::WorkingRadioData.ChannelCount = 0;
  for (int no = 1; no <= MaxChannels; ++no) {
    const int khz = 136000 + no * 25;
    ModDataDefine::AddChannelRecord(
        no, std::to_string(khz / 1000) + "." + std::to_string(khz % 1000 + 1000).substr(1), 0, 0);
  }
  for (int i = 0; i < MaxChannels; ++i) {
    ChannelRecord& c = ModDataDefine::WorkingChannels[i];
    VaryChannel(c, i);
  }
}

void BM_PrintChannelsToPdf(benchmark::State& state) {
  qint64 size = 0;
  for (auto _ : state) {
    FrmPrintList d;
    d.Load();
    d.Check1[0]->setChecked(true);
    d.Command1->click();
    if (ModPrint::PrintOK == 0) {
      state.SkipWithError("the run failed");
      return;
    }
    size = QFileInfo(g_pdf).size();
  }
  // seconds per page (the reporter shows it in its time unit per page)
  state.counters["per_page"] =
      benchmark::Counter(Pages, benchmark::Counter::kIsIterationInvariantRate |
                                    benchmark::Counter::kInvert);
  state.counters["pdf_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_PrintChannelsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  QApplication app(argc, argv);
  vqInitBuiltinResources();
  platform::SetProgramDir(dir.path().toStdString());
  platform::SeedResourceFolder("language");
  platform::SeedResourceFolder("Init");
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
  g_pdf = dir.filePath("channels.pdf");
  platform::SetPrintDialogHandler([](const platform::PrintDialogRequest& r) {
    r.printer->setOutputFormat(QPrinter::PdfFormat);
    r.printer->setOutputFileName(g_pdf);
    return true;
  });
  ModMain::SetLanguage(1);
  ModMain::InitMessageTexts();
  ModFunLang::InitButtonCaptions();
  ModPrintEnglish::InitPrintCaption();
  ModDataDefine::InitRadioData();
  FillChannels();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
