/*
 * Helpers behind the print tests. PrintFixture resets the data and dialogs for each test and
 * installs a printer factory that gives every run a new RecordingPrinter, kept in last. The free
 * functions read that printer's recorded texts, grouping them into rows and lines by y and placing
 * columns as percentages of ModPrint::SheetWidth. Print presses OK in FrmPrintList as a user
 * would, and PrintPage builds on Print, Body, At and CheckOneLine. Run, PdfPages and PdfText read
 * PDF files through the pdfinfo and pdftotext programs, and Snapshot packs the configuration for
 * before-and-after comparison.
 */
#include "app/print/tests/PrintTestSupport.h"

#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "app/print/FrmPrintList.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/Pack.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

void vqInitBuiltinResources();

namespace printtest {

// The fixed clock, installed with SetClock in init, so every printed date and time comes from this
// value.
QDateTime FixedTime() { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }

void PrintFixture::initTestCase() {
  vqInitBuiltinResources();
  platform::SetAppTitle("VQ_471");
}

void PrintFixture::init() {
  // Each test gets its own program folder, released in cleanup.
  dir = std::make_unique<testenv::TempProgramDir>(true, resourceRoot);
  msg = std::make_unique<testenv::ScriptedMsgBox>();
  dialogs = std::make_unique<testenv::ScriptedPrintDialog>();
  // English is the default of every test; the message, button and print captions are loaded after
  // it is set.
  ModMain::SetLanguage(1);
  ModMain::InitMessageTexts();
  ModFunLang::InitButtonCaptions();
  ModPrintEnglish::InitPrintCaption();
  ModMain::BandType = 0;
  ModDataDefine::InitRadioData();
  ModMain::RadioModel = "VQ-471";
  ModGlobeV::ChannelListKind = 0;
  ModGlobeV::EditChannelNo = 0;
  // Clearing these keeps one test's printer, failure page and text hook out of the next test.
  last.reset();
  failOnPage = 0;
  onText = nullptr;
  // Each run gets a new RecordingPrinter that copies failOnPage and onText as they are at that
  // moment, so a test sets them before pressing OK; the QPrinter argument is not used.
  ModPrint::SetPrinterFactory([this](QPrinter&) {
    last = std::make_shared<ModPrint::RecordingPrinter>();
    last->failOnPage = failOnPage;
    last->onText = onText;
    return last;
  });
  ModPrint::SetClock(FixedTime);
}

void PrintFixture::cleanup() {
  dialogs.reset();
  msg.reset();
  dir.reset();
}

bool PrintFixture::Print(std::initializer_list<int> items) {
  // A fresh dialog for profile, never shown; a cancelled or failed run leaves PrintOK at 0 and
  // Print returns false.
  FrmPrintList d(nullptr, *profile);
  d.Load();
  for (int k : items) d.Check1[k]->setChecked(true);
  d.Command1->click();
  return ModPrint::PrintOK != 0;
}

std::vector<Line> PrintFixture::PrintPage(int item, const QString& heading, bool onePage) {
  if (!Print({item})) return {};
  const ModPrint::RecordingPrinter& p = *last;
  // A run that began more than one page gives nothing when onePage is asked for.
  if (onePage && p.pagesBegun != 1) return {};
  CheckFooterClear(p);
  const auto lines = Body(p, 1, heading);
  // The heading must open the lines, at 5 % and alone on its line; otherwise the result is empty.
  if (lines.empty() || !At(lines[0].cells[0], 5) || lines[0].cells.size() != 1) return {};
  for (const Line& l : lines) CheckOneLine(l);
  return lines;
}

double TextWidth(const QString& text, double size, bool bold) {
  // Measured with ModPrint::ReportFont, the report's own font, so widths match what the printer
  // records.
  return QFontMetricsF(ModPrint::ReportFont(size, bold)).horizontalAdvance(text);
}

double LineHeight(double size, bool bold) {
  return QFontMetricsF(ModPrint::ReportFont(size, bold)).height();
}

std::vector<ModPrint::RecordingPrinter::Item> Row(const ModPrint::RecordingPrinter& p, int page,
                                                  double y) {
  std::vector<ModPrint::RecordingPrinter::Item> out;
  for (const auto& i : p.items)
    if (i.page == page && qAbs(i.y - y) <= 0.5) out.push_back(i);
  return out;
}

std::vector<Line> Body(const ModPrint::RecordingPrinter& p, int page, const QString& heading) {
  const auto items = p.OnPage(page);
  std::vector<Line> lines;
  std::size_t k = 0;
  while (k < items.size() && items[k].text != heading) ++k;
  // Stopping at k + 1 leaves out the page's last text, its footer.
  for (; k + 1 < items.size(); ++k) {
    const auto& i = items[k];
    // A text within half a unit of the current line's y joins it; the line keeps its first text's
    // y.
    if (!lines.empty() && qAbs(i.y - lines.back().y) <= 0.5)
      lines.back().cells.push_back(i);
    else
      lines.push_back({i.y, {i}});
  }
  return lines;
}

std::vector<int> Steps(const std::vector<Line>& lines) {
  const double line = LineHeight(10, false);
  std::vector<int> out;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    // The gap in 10-point lines: a gap of exactly two lines gives 2, while one and a half lines is
    // off by half a line, more than 0.51, and gives -1.
    const double gap = (lines[k].y - lines[k - 1].y) / line;
    out.push_back(qAbs(gap - qRound(gap)) * line <= 0.51 ? qRound(gap) : -1);
  }
  return out;
}

bool At(const ModPrint::RecordingPrinter::Item& i, double percent) {
  return qAbs(i.x - ModPrint::SheetWidth * percent / 100) < 0.01;
}

QString Cell(const Line& l, double percent) {
  for (const auto& i : l.cells)
    if (At(i, percent)) return i.text;
  return "<none>";
}

std::vector<double> Columns(const Line& l) {
  std::vector<double> out;
  // x as a percent to one decimal: x = 0.153 × width gives 153 / 10 = 15.3.
  for (const auto& i : l.cells) out.push_back(qRound(i.x / ModPrint::SheetWidth * 1000) / 10.0);
  return out;
}

void CheckOneLine(const Line& l) {
  for (std::size_t k = 1; k < l.cells.size(); ++k)
    QCOMPARE(l.cells[k].y, std::nearbyint(l.cells[0].y));
}

std::vector<double> CodeRowsFrom(const ModPrint::RecordingPrinter& p, double headingY, int left) {
  const float h = static_cast<float>(p.ScaleHeight());
  // The page ends at 95 % of the scale height, computed in float.
  const float pageEnd = h - h * 5 / 100;
  std::vector<double> rows;
  // The first row is one line below the heading rounded to a whole twip; each later row is one
  // line below the last row rounded.
  double y = std::nearbyint(headingY) + p.LineHeight();
  while (left-- > 0) {
    rows.push_back(y);
    y = std::nearbyint(y) + p.LineHeight();
    // The row that reaches the page end is still listed; the rest belong to the next page.
    if (static_cast<float>(y) >= pageEnd) break;
  }
  return rows;
}

void CheckCodeHeading(const Line& l) {
  QCOMPARE(Columns(l), (std::vector<double>{10, 15, 55, 70, 92}));
  // Caption ids of the five headings in the "OPTION" section, compared in column order.
  const int ids[] = {60053, 60079, 60061, 60080, 60305};
  for (int k = 0; k < 5; ++k)
    QCOMPARE(l.cells[k].text, QString::fromStdString(ModFunLang::GetSectionText("OPTION", ids[k])));
}

void CheckCodeRows(const std::vector<Line>& lines, std::size_t first,
                   const std::vector<std::array<QString, 5>>& expected) {
  // Enough lines must follow first for every expected row.
  QVERIFY(lines.size() >= first + expected.size());
  const double columns[] = {10, 15, 55, 70, 92};
  for (std::size_t r = 0; r < expected.size(); ++r)
    for (int c = 0; c < 5; ++c) QCOMPARE(Cell(lines[first + r], columns[c]), expected[r][c]);
}

void CheckFooterClear(const ModPrint::RecordingPrinter& p) {
  // The footer line at 97 % of the sheet height, computed in float.
  const double footerY = static_cast<float>(ModPrint::SheetHeight) -
                         static_cast<float>(ModPrint::SheetHeight) * 3 / 100;
  int pages = 0;
  // The page count is the highest page any text was recorded on.
  for (const auto& i : p.items) pages = std::max(pages, i.page);
  for (int page = 1; page <= pages; ++page) {
    const auto items = p.OnPage(page);
    // Each page up to it must hold texts, the last of which is its footer.
    QVERIFY(!items.empty());
    const auto& footer = items.back();
    QCOMPARE(footer.text, "- " + QString::number(page) + " -");
    QVERIFY(qAbs(footer.y - footerY) < 0.01);
    for (std::size_t k = 0; k + 1 < items.size(); ++k)
      QVERIFY2(items[k].y + LineHeight(items[k].size, items[k].bold) <= footerY,
               qPrintable(QString("page %1: \"%2\" reaches the footer").arg(page).arg(items[k].text)));
  }
}

QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // A program that does not finish within 60 seconds or exits non-zero gives an empty string, so
  // PdfPages then returns -1.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& path) {
  // Reads the page count from the "Pages:" line of pdfinfo's output.
  const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {path}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// -raw keeps the texts in content-stream order, and "-" sends them to standard output.
QString PdfText(const QString& path) { return Run("pdftotext", {"-raw", path, "-"}); }

void InRun(ModPrint::RecordingPrinter& p, const std::function<void()>& fn) {
  // The printer is in use while use lives, which spans the call of fn.
  const ModPrint::UsePrinter use(p);
  fn();
}

void FillChannels(const std::vector<int>& numbers) {
  // Clearing the count first leaves only these channels in the list.
  ModGlobeV::WorkingRadioData.ChannelCount = 0;
  for (int no : numbers) {
    // Channel 7 gives 136175 kHz, written "136.175"; adding 1000 and dropping the first digit pads
    // the fraction, so 136050 gives "136.050".
    const int khz = 136000 + no * 25;
    ModDataDefine::AddChannelRecord(no, std::to_string(khz / 1000) + "." +
                                            std::to_string(khz % 1000 + 1000).substr(1),
                                    0, 0);
  }
}

DataSnapshot Snapshot() {
  // The working record's bytes first, then each channel record's bytes in table order.
  std::vector<std::uint8_t> out = pack::Pack(ModGlobeV::WorkingRadioData);
  for (const ChannelRecord& c : ModDataDefine::WorkingChannels) {
    const auto b = pack::Pack(c);
    out.insert(out.end(), b.begin(), b.end());
  }
  return {out, ModGlobeV::RadioInfo, ModGlobeV::EditChannelNo};
}

}  // namespace printtest
