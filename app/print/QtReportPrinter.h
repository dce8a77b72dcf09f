#pragma once
// The report printed through QPrinter: a printer or a PDF file, as chosen in the printer dialog.
// The A4 sheet of the report is scaled uniformly and centred onto the paper the printer holds.
// A PDF is written to a temporary file beside the chosen one, which it replaces only when the
// document has ended, with the permissions of the file it replaces (a new file gets those any new
// file of the user gets); an abandoned document leaves the chosen file as it was.
#include "app/print/ReportPrinter.h"

#include <QPainter>
#include <QString>

class QPrinter;

namespace ModPrint {

class QtReportPrinter : public ReportPrinter {
 public:
  // Opens the document on the printer; throws PrintFileError when a PDF file cannot be written
  // there and PrintError when the printer cannot be opened.
  explicit QtReportPrinter(QPrinter& printer);
  ~QtReportPrinter() override;

 protected:
  void DrawText(double x, double top, const QString& text) override;
  void BeginPage(int page) override;
  void FinishDocument() override;
  void AbortDocument() override;

 private:
  void PlaceSheet();
  void CheckPrinter() const;
  void DropTemporaryFile();

  QPrinter& printer_;
  QPainter painter_;
  QString target_;     // the PDF file chosen; empty for a printer
  QString temporary_;  // the PDF being written
  bool open_ = false;
};

}  // namespace ModPrint
