// The second program's whole printed report into a PDF file through QPrinter, offscreen: every
// item ticked, all 204 channel rows (200 memory channels, PA, PB, CALL, VFO) and all 100 five-tone
// codes in use. Reports the time of a whole run, the time per page, the pages and the file size.
#include "app/print/FrmPrintList.h"
#include "app/print/ModPrint.h"
#include "bench/ListBench.h"
#include "bench/PrintBench.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/print/ModPrint.h"
#include "model2/shell/ModMainApp.h"
#include "model2/shell/frmMain.h"
#include "platform/ProgramDir.h"
#include "platform/gui/PrintDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

QString g_pdf;

// Every row of the table in use, with tones, signalling and names; every five-tone code in use.
void FillData() {
  namespace M = Model2;
  M::ChannelTable& table = M::ModDataDefine::WorkingChannels;
  for (int i = 0; i < M::ChannelTableSize; ++i) {
    M::ChannelRecord& c = table[static_cast<std::size_t>(i)];
    c = M::ModDataDefine::DefaultChannel(i + 1);
    VaryChannel(c, i);
  }
  M::ModGlobeV::WorkingRadioData.ChannelCount = M::ChannelTableSize;

  M::FiveToneData& f = M::ModGlobeV::WorkingRadioData.Signal.FiveTone;
  for (int k = 0; k < M::FiveToneEntryCount; ++k) {
    FiveToneEntry& e = f.Entries[static_cast<std::size_t>(k)];
    const std::string code = k % 5 == 0 ? "E1E2345E48494A4B" : std::to_string(10000 + k);
    e.IsEmpty = 0;
    e.Code = code;
    e.CodeLen = static_cast<Byte>(code.size());
    e.Standard = static_cast<Byte>(k % 14);
    e.ToneLen = static_cast<Byte>(3 + k % 8);
    e.Name = "CODE" + std::to_string(k);
  }
}

int PdfPages(const QString& path) {
  QProcess p;
  p.start("pdfinfo", {path});
  if (!p.waitForFinished(60000)) return -1;
  const auto m = QRegularExpression(R"(Pages:\s+(\d+))")
                     .match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void BM_PrintWholeReportToPdf(benchmark::State& state) {
  for (auto _ : state) {
    FrmPrintList d(nullptr, Model2::ModPrint::SecondModel());
    d.Load();
    d.CommandSelAll->click();
    d.Command1->click();
    if (::ModPrint::PrintOK == 0) {
      state.SkipWithError("the run failed");
      return;
    }
  }
  const int pages = PdfPages(g_pdf);
  state.counters["pages"] = pages;
  // seconds per page (the reporter shows it in its time unit per page)
  state.counters["per_page"] =
      benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate |
                                    benchmark::Counter::kInvert);
  state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(g_pdf).size());
}
BENCHMARK(BM_PrintWholeReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir dir;
  PrepareOffscreen(dir);
  QApplication app(argc, argv);
  AnswerMessagesOK();
  if (!platform::InitProgramDir("VQ_MB72", "model2") || !Model2::ModMain::Main()) return 1;
  g_pdf = dir.filePath("report.pdf");
  platform::SetPrintDialogHandler([](const platform::PrintDialogRequest& r) {
    r.printer->setOutputFormat(QPrinter::PdfFormat);
    r.printer->setOutputFileName(g_pdf);
    return true;
  });
  FillData();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete Model2::frmMain::Instance();
  return 0;
}
