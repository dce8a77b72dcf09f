/*
 * Runs a print of the ticked sections and gives the section printers their page tools.
 * PrintSelectedItems makes its profile and printer current through UseProfile and UsePrinter,
 * keeps the data through the profile's KeepData, shows the printer dialog and calls each ticked
 * section's printer in profile order. Printer(), the position helpers, PrintHead, PrintRow and the
 * rest all reach the current printer, so they work only during a run. The printer factory and the
 * clock can be replaced; each setter returns the one it replaced.
 */
#include "app/print/ModPrint.h"

#include "app/print/ModPrintEnglish.h"
#include "app/print/PrintCommonDialog.h"
#include "app/print/QtReportPrinter.h"
#include "common/model/KeepVariables.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>

#include <cmath>

namespace ModPrint {

// Set at the start of a run; 0 when the printer dialog is cancelled or the run fails.
Integer PrintOK = 0;
// One flag per print item, nonzero when ticked; the run reads them by each section's item number.
std::array<Integer, PrintItemCount> PrintItemFlags{};
// The Y at which the row being printed began, so each cell of a row can start at that height.
Long SavedRowY = 0;

namespace {

// The printer of the run in progress, set by UsePrinter; null between runs.
ReportPrinter* g_printer = nullptr;

PrinterFactory& factory() {
  // Made on first use: a QtReportPrinter drawing on the dialog's QPrinter.
  static PrinterFactory f = [](QPrinter& p) -> std::shared_ptr<ReportPrinter> {
    return std::make_shared<QtReportPrinter>(p);
  };
  return f;
}

Clock& clock() {
  // Made on first use: the local time now, printed in the page head.
  static Clock c = [] { return QDateTime::currentDateTime(); };
  return c;
}

// A print never changes the configuration. The dialogs that sections load hidden run their normal
// load, which may correct values into the working data (or move the edited channel number); all
// of it is put back when the run ends, however it ends.
std::function<void()> KeepFirstModelData() {
  return datakeep::KeepVariables(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels,
                                 ModGlobeV::RadioInfo, ModGlobeV::EditChannel,
                                 ModGlobeV::EditChannelNo);
}

// Puts the data back when it goes, however the run ends.
class DataGuard {
 public:
  // KeepData, when given, takes its snapshot here, at once, and returns the function that puts it
  // back; the destructor calls that.
  explicit DataGuard(const PrintProfile& p) : restore_(p.KeepData ? p.KeepData() : nullptr) {}
  ~DataGuard() {
    if (restore_) restore_();
  }
  DataGuard(const DataGuard&) = delete;
  DataGuard& operator=(const DataGuard&) = delete;

 private:
  std::function<void()> restore_;
};

// The profile of the run in progress, set by UseProfile; null means the first model's.
const PrintProfile* g_profile = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---- the print profile ------------------------------------------------------------------------

std::vector<Section> ReportSections(const SectionPrinters& s) {
  // Items 1 and 2 have no section here, so ticking them prints nothing.
  return {{0, s.channels}, {3, s.options},  {4, s.dtmf},        {5, s.twoTone},
          {6, s.fiveTone}, {7, s.book},     {8, s.information}, {9, s.alarm}};
}

const PrintProfile& FirstModel() {
  // Built once, on the first call; the head rows read the model and the data file name only when
  // the head is printed, and no DialogTitle keeps the print dialog's own title.
  static const PrintProfile profile{
      .Title = &ModPrintEnglish::PrintTitleText,
      .HeadRows = {{&ModPrintEnglish::ModelTypeText, [] { return Q(ModMain::RadioModel); }},
                   {&ModPrintEnglish::FileNameText, [] { return Q(ModGlobeV::DataFileName); }}},
      .DialogTitle = nullptr,
      .Sections = ReportSections({Prt_UHFChannel, Prt_Option, Prt_DTMF, Prt_2Tone, Prt_5Tone,
                                  Prt_CommBook, Prt_EMG, Prt_Alert}),
      .KeepData = KeepFirstModelData,
  };
  return profile;
}

const PrintProfile& Profile() { return g_profile ? *g_profile : FirstModel(); }

// The previous profile comes back when this goes, so nested uses unwind in order.
UseProfile::UseProfile(const PrintProfile& profile) : previous_(g_profile) { g_profile = &profile; }
UseProfile::~UseProfile() { g_profile = previous_; }

// ---- the run ------------------------------------------------------------------------------------

void PrintSelectedItems(PrintCommonDialog& dialog, const PrintProfile& profile) {
  PrintOK = True;
  const UseProfile inForce(profile);
  // Made after UseProfile, so it is destroyed first and the data is restored while the profile is
  // still in force; made before the dialog, so a cancelled dialog restores too.
  const DataGuard guard(profile);

  // The report is laid out on the whole sheet; other paper chosen in the dialogs is scaled.
  dialog.Printer().setFullPage(true);
  // A cancelled printer dialog ends the run with PrintOK 0 and no message.
  if (!dialog.ShowPrinter()) {
    PrintOK = 0;
    return;
  }

  std::shared_ptr<ReportPrinter> printer;
  bool fileError = false;
  try {
    printer = factory()(dialog.Printer());
    // Printer() is usable only inside this scope; a section is skipped when it has no printer or
    // its item is not ticked.
    const UsePrinter inUse(*printer);
    printer->SetFontSize(10);
    for (const Section& s : profile.Sections)
      if (s.print && PrintItemFlags[s.item] != 0) s.print();
    printer->EndDoc();
    // The return skips KillDoc and leaves PrintOK as set at the start.
    return;
  } catch (const PrintFileError&) {
    // Only a print file error is reported to the person; any other failure ends the run silently.
    fileError = true;
  } catch (...) {
    // any failure of the printer or of a section ends the run
  }
  // printer is null when the factory itself threw, and then there is no document to kill.
  if (printer) printer->KillDoc();
  PrintOK = 0;
  if (fileError) platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
}

ReportPrinter& Printer() {
  // Called outside a run, every page tool ends up here and throws.
  if (!g_printer) throw PrintError("no print run in progress");
  return *g_printer;
}

UsePrinter::UsePrinter(ReportPrinter& p) : previous_(g_printer) { g_printer = &p; }
UsePrinter::~UsePrinter() { g_printer = previous_; }

PrinterFactory SetPrinterFactory(PrinterFactory f) {
  // The stored factory is moved out and replaced; the caller keeps the old one to put back later.
  PrinterFactory old = std::move(factory());
  factory() = std::move(f);
  return old;
}

Clock SetClock(Clock c) {
  Clock old = std::move(clock());
  clock() = std::move(c);
  return old;
}

QString DateTimeText(const QDateTime& t) {
  const QLocale loc = QLocale::system();
  // the long time format without its time-zone field (the letter t outside quotes)
  const QString full = loc.timeFormat(QLocale::LongFormat);
  QString format;
  bool quoted = false;
  // A quote only toggles the quoted state and is itself kept: with HH:mm:ss t the t is dropped and
  // trimming gives HH:mm:ss, while a t inside quotes stays.
  for (const QChar c : full) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == 't') continue;
    format += c;
  }
  format = format.trimmed();
  // The short date, four spaces, then the time.
  return loc.toString(t.date(), QLocale::ShortFormat) + "    " + loc.toString(t.time(), format);
}

// ---- the page frame -----------------------------------------------------------------------------

float XPos(float percent) { return static_cast<float>(Printer().ScaleWidth()) * percent / 100.0f; }
// A percentage of the printable width or height: with ScaleWidth 10000, XPos(5) is 500.
float YPos(float percent) { return static_cast<float>(Printer().ScaleHeight()) * percent / 100.0f; }

namespace {
void SaveRowY() {
  // to the nearest whole twip, a half to the even one (the default rounding mode)
  SavedRowY = static_cast<Long>(std::nearbyint(Printer().CurrentY()));
}
}  // namespace

void PrintHead() {
  ReportPrinter& p = Printer();
  const float w = static_cast<float>(p.ScaleWidth());
  const float h = static_cast<float>(p.ScaleHeight());

  // The title, 25-point bold, centred 2% down the page.
  p.SetFontSize(25);
  p.SetFontBold(true);
  p.SetCurrentY(h * 2 / 100);
  const QString title = Q(ModMain::LangText(*Profile().Title));
  p.SetCurrentX((w - static_cast<float>(p.TextWidth(title))) / 2);
  p.Print(title + "\r\n");

  p.SetFontSize(10);
  // The date and time at three quarters of the width, on its own line.
  p.SetCurrentX(w * 3 / 4);
  p.Print(DateTimeText(clock()()) + "\r\n");

  const auto& rows = Profile().HeadRows;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Each head row puts its label at 8% and its value at 25% on the same line: the Y saved before
    // the label is set again before the value.
    SaveRowY();
    p.SetCurrentX(w * 8 / 100);
    p.Print(Q(ModMain::LangText(*rows[k].label)));
    p.SetCurrentY(SavedRowY);
    p.SetCurrentX(w / 4);
    // an empty line under the last row
    p.Print(rows[k].value() + (k + 1 == rows.size() ? "\r\n" : ""));
  }

  p.SetFontBold(false);
}

void PrintPage() {
  ReportPrinter& p = Printer();
  const float w = static_cast<float>(p.ScaleWidth());
  const float h = static_cast<float>(p.ScaleHeight());
  // Page 3 gives "- 3 -", centred 3% above the bottom edge.
  const QString footer = "- " + QString::number(p.Page()) + " -";
  p.SetCurrentX((w - static_cast<float>(p.TextWidth(footer))) / 2);
  p.SetCurrentY(h - h * 3 / 100);
  p.Print(footer);
}

void PrintAt(float xPercent, const QString& text) {
  Printer().SetCurrentX(XPos(xPercent));
  Printer().Print(text);
}

// Headings stand at 5% of the width; emptyLines adds that many line breaks after the text.
void PrintHeading(const QString& text, int emptyLines) {
  QString t = text;
  for (int i = 0; i < emptyLines; ++i) t += "\r\n";
  PrintAt(5, t);
}

void PrintRow(const std::vector<Cell>& cells) {
  // Each cell after the first returns to the saved Y, so every cell of a row shares one line.
  SaveRowY();
  bool first = true;
  for (const Cell& c : cells) {
    if (!first) Printer().SetCurrentY(SavedRowY);
    first = false;
    PrintAt(c.xPercent, c.text);
  }
}

// The footer goes on the page being finished, then a new page begins.
void EndPage() {
  PrintPage();
  Printer().NewPage();
}

QString ListText(const QComboBox* list, int index) {
  // No list, an index of -1 or one past the end gives empty text.
  return list && index >= 0 && index < list->count() ? list->itemText(index) : QString();
}

QString ShownText(const QComboBox* list) {
  return list ? ListText(list, list->currentIndex()) : QString();
}

// Checked is 1, partly checked 2 and otherwise 0, turned into text by OnOff; no box gives empty
// text.
QString CheckText(const QCheckBox* box) {
  if (!box) return QString();
  int value = 0;
  switch (box->checkState()) {
    case Qt::Checked: value = 1; break;
    case Qt::PartiallyChecked: value = 2; break;
    default: break;
  }
  return QString::fromStdString(ModPrintEnglish::OnOff(value));
}

}  // namespace ModPrint
