#pragma once
// What the print tests share: a fixture with a temporary program folder, scripted message boxes
// and printer dialogs, a fixed clock and the recording printer, and helpers that read the record.
#include "app/print/ModPrint.h"
#include "app/print/RecordingPrinter.h"
#include "common/model/Records.h"
#include "tests/support/ScriptedPrintDialog.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace printtest {

QDateTime FixedTime();

// One printed line of a page: its texts in print order.
struct Line {
  double y;  // of its first text
  std::vector<ModPrint::RecordingPrinter::Item> cells;
};

struct PrintFixture {
  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> msg;
  std::unique_ptr<testenv::ScriptedPrintDialog> dialogs;
  // The recording printer of the last run that opened one.
  std::shared_ptr<ModPrint::RecordingPrinter> last;
  int failOnPage = 0;  // given to the next recording printer
  // The program whose report Print() prints, and the built-in files of its program folder.
  const ModPrint::PrintProfile* profile = &ModPrint::FirstModel();
  std::string resourceRoot;
  // Called on every text the recording printer records.
  std::function<void(const ModPrint::RecordingPrinter::Item&)> onText;

  void initTestCase();
  // New data, English, "VQ-471", the recording printer and the fixed clock.
  void init();
  void cleanup();
  // Ticks the items in the print-item dialog and presses OK; true when the run printed.
  bool Print(std::initializer_list<int> items);
  // Prints one item: the lines of its first page from the heading (at 5 %, alone on its line)
  // down, each row on one line, every footer checked; nothing when it is not so, or when onePage
  // and the item took more than one page.
  std::vector<Line> PrintPage(int item, const QString& heading, bool onePage = true);
};

// Width and line height of the report font.
double TextWidth(const QString& text, double size, bool bold);
double LineHeight(double size, bool bold);

// The texts of one printed line of a page, in print order: its first cell stands on the position
// the row started at, the others on that position in whole twips.
std::vector<ModPrint::RecordingPrinter::Item> Row(const ModPrint::RecordingPrinter& p, int page,
                                                  double y);
// The lines of a page from its heading down, the heading's line first and the footer left out.
std::vector<Line> Body(const ModPrint::RecordingPrinter& p, int page, const QString& heading);
// How many lines (of the size-10 report font) each line stands below the one before it, the
// first below the heading; -1 where it is no whole number of lines.
std::vector<int> Steps(const std::vector<Line>& lines);
// Whether a text stands at percent of the page width.
bool At(const ModPrint::RecordingPrinter::Item& i, double percent);
// The text of a line at a column; "<none>" where nothing is printed there.
QString Cell(const Line& l, double percent);
// The columns of a line's texts, in print order, as % of the width to one decimal.
std::vector<double> Columns(const Line& l);
// Every text of a row after its first stands on the first one's position in whole twips.
void CheckOneLine(const Line& l);

// The five-tone code list: where its rows stand on a page whose heading row starts at headingY,
// with `left` codes still to print (each row starts where the one before ended, and the page ends
// after the first row that leaves the print position at or below 95 % of the height); and its
// heading row (number, code, standard, tone length, name).
std::vector<double> CodeRowsFrom(const ModPrint::RecordingPrinter& p, double headingY, int left);
void CheckCodeHeading(const Line& l);
// The code-list rows from lines[first] on: number, code, standard, tone length and name of each,
// "<none>" where nothing is printed.
void CheckCodeRows(const std::vector<Line>& lines, std::size_t first,
                   const std::vector<std::array<QString, 5>>& expected);

// Every text other than the footers ends above the footer line (97 % of the height), and every
// page ends with its footer "- n -".
void CheckFooterClear(const ModPrint::RecordingPrinter& p);

// How many windows of a form's class exist (the dialogs a section loads hidden).
template <class Form>
int Living() {
  int n = 0;
  for (QWidget* w : QApplication::allWidgets())
    if (qobject_cast<Form*>(w)) ++n;
  return n;
}

// The standard output of a program that ends well; empty otherwise.
QString Run(const QString& program, const QStringList& args);
// A PDF file's page count (-1 when unreadable), and its texts in the order they were printed.
int PdfPages(const QString& path);
QString PdfText(const QString& path);

// Runs fn with p as the printer of a run.
void InRun(ModPrint::RecordingPrinter& p, const std::function<void()>& fn);

// The normal list holds exactly these channels, added in this order.
void FillChannels(const std::vector<int>& numbers);

// The configuration: working record and channel table as bytes, radio information, edited channel.
struct DataSnapshot {
  std::vector<std::uint8_t> bytes;
  RadioInfoRecord info;
  int editChannelNo;
  bool operator==(const DataSnapshot&) const = default;
};
DataSnapshot Snapshot();

}  // namespace printtest
