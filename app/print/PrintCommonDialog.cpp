/*
 * Owns one QPrinter that both dialogs change in place, so a choice made in either carries into the
 * other and into printing.
 */
#include "app/print/PrintCommonDialog.h"

#include "platform/gui/PrintDialog.h"

#include <QPageLayout>
#include <QPageSize>

namespace ModPrint {

PrintCommonDialog::PrintCommonDialog() : printer_(QPrinter::HighResolution) {
  printer_.setPageSize(QPageSize(QPageSize::A4));
  printer_.setPageOrientation(QPageLayout::Portrait);
  // With the full page set, coordinates start at the paper's corner and not at the printable area.
  printer_.setFullPage(true);
}

bool PrintCommonDialog::ShowPrinter() {
  return platform::ShowPrintDialog({platform::PrintDialogRequest::Printer, &printer_});
}

bool PrintCommonDialog::ShowPrinterSetup() {
  return platform::ShowPrintDialog({platform::PrintDialogRequest::PageSetup, &printer_});
}

}  // namespace ModPrint
