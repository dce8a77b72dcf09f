#pragma once
// The common-dialog control of the print-item dialog: the printer settings that its printer
// dialog and printer-setup dialog work on, kept while the print-item dialog is open. They start as
// an A4 portrait sheet printed in full, the sheet the report is laid out on.
#include <QPrinter>

namespace ModPrint {

class PrintCommonDialog {
 public:
  PrintCommonDialog();
  QPrinter& Printer() { return printer_; }
  // The printer dialog (printer or PDF file); true when confirmed.
  bool ShowPrinter();
  // The printer-setup dialog (paper and orientation); its choices stay for the next run.
  bool ShowPrinterSetup();

 private:
  QPrinter printer_;
};

}  // namespace ModPrint
