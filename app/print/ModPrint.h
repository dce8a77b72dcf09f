#pragma once
// The print driver, the page frame and the section printers of the printed report.
//
// A print run is one document on one printer. The driver (PrintSelectedItems) shows the printer
// dialog, opens the document, sets the font size to 10 and calls the section printer of every
// ticked print item in a fixed order, then ends the document. Any failure inside the run throws
// (PrintError), which ends the whole run: the document is abandoned, every dialog a section
// loaded hidden is released and PrintOK is false.
//
// Every section printer follows one page protocol. A section starts on a fresh page; each of its
// pages is PrintHead(), PrintHeading(text, n), the body as rows (PrintRow), then EndPage() (the
// footer and a new page). Positions are percentages of the page width W and height H. A section
// that prints from a dialog loads it hidden for the run of the section and releases it when the
// section ends, failed or not (a std::unique_ptr on the stack, Load(), never shown). It reads lists
// with ListText and on/off settings with ModPrintEnglish::OnOff, handles no error itself (a failure
// throws through it) and changes no configuration: whatever a hidden load writes into the working
// data is put back by the driver. A section is a function Prt_<name>() of its own file, entered in
// the driver's table of sections at its print item.
//
// Each program prints the same report through a print profile: the page title and header rows,
// the section printers at their print items, the print-item dialog's title and the data a run
// must give back. The sections both models share take the dialog or the record they print as a
// parameter (PrintDTMFPage, PrintAlertPage, ...); a model's Prt_<name> loads its own dialog and
// hands it over.
#include "common/model/ModMainText.h"
#include "common/model/Records.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class Frm2Tone;
class Frm5Tone;
class FrmAlert;
class FrmDTMF;
class FrmEMG;

namespace ModPrint {

class ReportPrinter;
class PrintCommonDialog;

constexpr int PrintItemCount = 10;
constexpr Integer True = -1;

// Result of the last print run: True (-1) when it printed, 0 when it failed or was cancelled.
extern Integer PrintOK;
// The print items of the last OK (0 clear, 1 ticked), item k at k.
extern std::array<Integer, PrintItemCount> PrintItemFlags;
// The vertical position saved at the start of the row being printed (whole twips).
extern Long SavedRowY;

// ---- the print profile of a program -----------------------------------------------------------
// A section printer and the print item that selects it.
struct Section {
  int item;
  std::function<void()> print;
};

// A program's section printers; ReportSections puts them at their print items in the order the
// report prints them: channels (item 0), options (3), DTMF (4), two-tone (5), five-tone (6),
// communication book (7), embedded information (8), emergency alarm (9). Items 1 and 2 print
// nothing.
struct SectionPrinters {
  std::function<void()> channels, options, dtmf, twoTone, fiveTone, book, information, alarm;
};
std::vector<Section> ReportSections(const SectionPrinters& s);

struct PrintProfile {
  // The page title, by language.
  const ModMain::LangTable* Title;
  // The label/value rows of the page header after the date line, top to bottom; the last one is
  // followed by an empty line.
  struct HeadRow {
    const ModMain::LangTable* label;
    std::function<QString()> value;
  };
  std::vector<HeadRow> HeadRows;
  // The print-item dialog's title; empty: the fixed "打印列表".
  std::function<QString()> DialogTitle;
  // The sections in the order they are printed.
  std::vector<Section> Sections;
  // Takes the configuration a run must leave as it was and returns what puts it back.
  std::function<std::function<void()>()> KeepData;
};

// The first program's report: title "VQ_471 Radio Programming Information", model and file rows.
const PrintProfile& FirstModel();
// The profile of the run in progress; the first program's outside a run.
const PrintProfile& Profile();
// Makes profile the one Profile() gives while it lives (the driver during a run; tests).
class UseProfile {
 public:
  explicit UseProfile(const PrintProfile& profile);
  ~UseProfile();
  UseProfile(const UseProfile&) = delete;
  UseProfile& operator=(const UseProfile&) = delete;

 private:
  const PrintProfile* previous_;
};

// ---- the run ----------------------------------------------------------------------------------
// Prints the ticked items of profile as one document, on the printer chosen in dialog's printer
// dialog.
void PrintSelectedItems(PrintCommonDialog& dialog, const PrintProfile& profile = FirstModel());

// The printer of the run in progress; throws PrintError outside a run.
ReportPrinter& Printer();
// Makes p the printer of Printer() while it lives (the driver during a run; tests).
class UsePrinter {
 public:
  explicit UsePrinter(ReportPrinter& p);
  ~UsePrinter();
  UsePrinter(const UsePrinter&) = delete;
  UsePrinter& operator=(const UsePrinter&) = delete;

 private:
  ReportPrinter* previous_;
};

// Makes the printer a run prints on, once the printer dialog is confirmed. The default prints
// through QPrinter (QtReportPrinter); tests install one that records. Returns the previous one.
using PrinterFactory = std::function<std::shared_ptr<ReportPrinter>(QPrinter&)>;
PrinterFactory SetPrinterFactory(PrinterFactory f);

// The clock the page header reads (tests fix it); the default is the system clock.
using Clock = std::function<QDateTime()>;
Clock SetClock(Clock c);

// The header's date and time: the system's short date format, four blanks, then its long time
// format without the time zone.
QString DateTimeText(const QDateTime& t);

// ---- the page frame ---------------------------------------------------------------------------
// p % of the page width / height, computed in single precision.
float XPos(float percent);
float YPos(float percent);

// The header: title, date and time and the profile's rows (model and file name; the second model
// also the frequency). Leaves font size 10, bold off, and the position at the left edge, two lines
// below the top of the last row.
void PrintHead();
// The footer "- n -" with the page number, centred at 97 % of the height. Starts no new page.
void PrintPage();

// One print of text at xPercent of the width (ends the line).
void PrintAt(float xPercent, const QString& text);
// The section heading at 5 %, followed by emptyLines empty lines.
void PrintHeading(const QString& text, int emptyLines);

// A label/value row: every cell on one line. The vertical position is saved in SavedRowY (to the
// nearest whole twip, a half to the even one); each cell after the first goes back to it. Ends on
// the line below the row.
struct Cell {
  float xPercent;
  QString text;
};
void PrintRow(const std::vector<Cell>& cells);

// The footer, then a new page.
void EndPage();

// The entry of a dialog's list at a position, read as the report reads lists: an empty text where
// the list has no entry at that position.
QString ListText(const QComboBox* list, int index);
// The entry a dialog's list shows: empty while none is selected.
QString ShownText(const QComboBox* list);
// The on/off text of a dialog's check box in the language in force: "OFF" unticked, "ON" ticked,
// empty for a box in its grey state.
QString CheckText(const QCheckBox* box);

// ---- sections (each in its own file) ----------------------------------------------------------
// Item 0: the used channels of the normal list, five to a page.
void Prt_UHFChannel();
// The channel blocks of one page of the channel section: list is the sorted channel numbers.
void PrintCHInfo(const std::vector<int>& list, int page, int count, int perPage);

// Item 3: the function options on one page, worded by the hidden option dialog.
void Prt_Option();
// The controls of an option dialog the option page reads.
struct OptionControls {
  QString caption;
  const QLabel* powerOnLabel;                 // Label2
  std::span<QLineEdit* const> powerOnBoxes;   // Text1: the first seven make the power-on text
  std::span<QLabel* const> labels;            // Label1
  std::span<QComboBox* const> lists;          // Combo1
  std::span<QCheckBox* const> switches;       // Check1
};
// The option page: the power-on text, the display mode (with list 18 while it shows its second
// entry), the lists of listRows in order, then switches 1 to 3.
void PrintOptionPage(const OptionControls& d, std::span<const int> listRows);

// Item 4: the DTMF settings and codes on one page, worded by the hidden DTMF dialog.
void Prt_DTMF();
void PrintDTMFPage(const FrmDTMF& d);

// Item 5: the two-tone settings and the used two-tone codes on one page, from the hidden
// two-tone dialog.
void Prt_2Tone();
void PrintTwoTonePage(const Frm2Tone& d);

// Item 6: the five-tone settings, information codes and PTT-ID codes from the hidden five-tone
// dialog, then the codes in use from the working record, on as many pages as they need.
void Prt_5Tone();
// The section from a five-tone dialog (loaded hidden here, always unloaded) and the working
// record's information codes and code list, which it copies first; tone lengths count in the
// dialog's tone units.
void PrintFiveToneSection(std::unique_ptr<Frm5Tone> dialog,
                          std::span<const FiveToneInfoCode> infoCodes,
                          std::span<const FiveToneEntry> entries);

// Item 7: the communication book on one page.
void Prt_CommBook();
// Fifty lines of up to three column groups: entry k, k + 50 and k + 100, as far as book reaches.
void PrintCommBookPage(std::span<const CommBookEntry> book);

// Item 8: the radio's embedded information on one page, from the hidden information dialog.
void Prt_EMG();
void PrintEMGPage(const FrmEMG& d);

// Item 9: the emergency alarm with the lone-worker settings on one page, from the hidden alarm
// dialog.
void Prt_Alert();
void PrintAlertPage(const FrmAlert& d);

}  // namespace ModPrint
