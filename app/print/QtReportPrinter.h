#pragma once
// The report printed through QPrinter: a printer or a PDF file, as chosen in the printer dialog.
// The A4 sheet of the report is scaled uniformly and centred onto the paper the printer holds.
// A PDF is drawn with the printer's page layout and resolution into a temporary file beside the
// chosen one; every byte of it is checked as it is written, and the temporary replaces the chosen
// file only when the document has ended and is on disk, keeping that file's permissions (see
// platform/AtomicFile.h). A full disk or any other write failure ends the run with a file error
// and leaves the chosen file as it was; so does an abandoned document.
#include "app/print/ReportPrinter.h"

#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QPdfWriter;
class QPaintDevice;

namespace platform {
class StagedFile;
}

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
  class StagedDevice;

  void PlaceSheet();
  void CheckPrinter() const;
  void DropFile();

  QPrinter& printer_;
  QPainter painter_;
  // a PDF file: the file being written, the device over it and the writer drawing on it
  std::unique_ptr<platform::StagedFile> file_;
  std::unique_ptr<StagedDevice> device_;
  std::unique_ptr<QPdfWriter> pdf_;
  bool open_ = false;
};

}  // namespace ModPrint
