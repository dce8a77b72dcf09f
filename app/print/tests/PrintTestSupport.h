#pragma once
// What the print tests share: a fixture with a temporary program folder, scripted message boxes
// and printer dialogs, a fixed clock and the recording printer, and helpers that read the record.
#include "app/print/RecordingPrinter.h"
#include "common/model/Records.h"
#include "tests/support/ScriptedPrintDialog.h"
#include "tests/support/TestEnv.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace printtest {

QDateTime FixedTime();

struct PrintFixture {
  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> msg;
  std::unique_ptr<testenv::ScriptedPrintDialog> dialogs;
  // The recording printer of the last run that opened one.
  std::shared_ptr<ModPrint::RecordingPrinter> last;
  int failOnPage = 0;  // given to the next recording printer
  // Called on every text the recording printer records.
  std::function<void(const ModPrint::RecordingPrinter::Item&)> onText;

  void initTestCase();
  // New data, English, "VQ-471", the recording printer and the fixed clock.
  void init();
  void cleanup();
  // Ticks the items in the print-item dialog and presses OK; true when the run printed.
  bool Print(std::initializer_list<int> items);
};

// Width and line height of the report font.
double TextWidth(const QString& text, double size, bool bold);
double LineHeight(double size, bool bold);

// The texts of one printed line of a page, in print order: its first cell stands on the position
// the row started at, the others on that position in whole twips.
std::vector<ModPrint::RecordingPrinter::Item> Row(const ModPrint::RecordingPrinter& p, int page,
                                                  double y);
// Every text other than the footers ends above the footer line (97 % of the height), and every
// page ends with its footer "- n -".
void CheckFooterClear(const ModPrint::RecordingPrinter& p);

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
