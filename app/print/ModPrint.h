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
#include "common/model/Records.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QPrinter;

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

// ---- the run ----------------------------------------------------------------------------------
// Prints the ticked items as one document, on the printer chosen in dialog's printer dialog.
void PrintSelectedItems(PrintCommonDialog& dialog);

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

// The header: title, date and time, model and file name. Leaves font size 10, bold off, and the
// position at the left edge, two lines below the top of the file-name row.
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
// Item 4: the DTMF settings and codes on one page, worded by the hidden DTMF dialog.
void Prt_DTMF();
// Item 5: the two-tone settings and the used two-tone codes on one page, from the hidden
// two-tone dialog.
void Prt_2Tone();
// Item 6: the five-tone settings, information codes and PTT-ID codes from the hidden five-tone
// dialog, then the codes in use from the working record, on as many pages as they need.
void Prt_5Tone();
// Item 7: the communication book on one page.
void Prt_CommBook();
// Item 8: the radio's embedded information on one page, from the hidden information dialog.
void Prt_EMG();
// Item 9: the emergency alarm with the lone-worker settings on one page, from the hidden alarm
// dialog.
void Prt_Alert();

}  // namespace ModPrint
