/*
 * Draws the report either on the QPrinter or, for PDF output, on a QPdfWriter whose bytes pass
 * through StagedDevice into a staged file. The constructor opens the painter and places the sheet.
 * DrawText and BeginPage check for printer or file failure, and BeginPage places the sheet again.
 * FinishDocument commits the staged file only after the painter has ended cleanly; AbortDocument
 * and the destructor drop it instead. open_ marks a document that has begun and is neither
 * finished nor aborted.
 */
#include "app/print/QtReportPrinter.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace ModPrint {

// The PDF writer's output: every byte goes straight into the staged file, and the first one that
// cannot be written fails the device for good.
class QtReportPrinter::StagedDevice : public QIODevice {
 public:
  explicit StagedDevice(platform::StagedFile& file) : file_(file) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    // Returning -1 reports the write as failed to the PDF writer.
    if (size < 0 || !file_.Write(data, static_cast<std::size_t>(size))) return -1;
    return size;
  }

 private:
  platform::StagedFile& file_;
};

QtReportPrinter::QtReportPrinter(QPrinter& printer) : printer_(printer) {
  QPaintDevice* device = &printer_;
  if (printer_.outputFormat() == QPrinter::PdfFormat) {
    const QString target = printer_.outputFileName();
    // An empty target is refused before any file is created.
    if (target.isEmpty()) throw PrintFileError("no PDF file chosen");
    file_ = std::make_unique<platform::StagedFile>(QFile::encodeName(target).toStdString());
    if (!file_->Open()) {
      // DropFile clears the members built so far, so the destructor has nothing left to commit.
      DropFile();
      throw PrintFileError("the PDF file cannot be written");
    }
    device_ = std::make_unique<StagedDevice>(*file_);
    // The device is opened for writing before the writer is handed it.
    device_->open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(device_.get());
    // The writer takes the printer's settings, so the PDF follows what the printer dialog chose.
    pdf_->setPdfVersion(printer_.pdfVersion());
    pdf_->setResolution(printer_.resolution());
    pdf_->setPageLayout(printer_.pageLayout());
    pdf_->setTitle(printer_.docName());
    pdf_->setCreator(printer_.creator());
    device = pdf_.get();
  }
  if (!painter_.begin(device)) {
    // toFile is read before DropFile resets pdf_, which would otherwise hide that a PDF was meant.
    const bool toFile = pdf_ != nullptr;
    DropFile();
    if (toFile) throw PrintFileError("the PDF file cannot be written");
    throw PrintError("the printer cannot be opened");
  }
  open_ = true;
  PlaceSheet();
}

QtReportPrinter::~QtReportPrinter() {
  if (open_) AbortDocument();
  DropFile();
}

void QtReportPrinter::PlaceSheet() {
  // the sheet's twips onto the whole paper, uniformly scaled and centred
  QRectF paper, page;
  if (pdf_) {
    const QPageLayout layout = pdf_->pageLayout();
    paper = layout.fullRectPixels(pdf_->resolution());
    page = layout.paintRectPixels(pdf_->resolution());
  } else {
    paper = printer_.paperRect(QPrinter::DevicePixel);
    page = printer_.pageRect(QPrinter::DevicePixel);
  }
  // s is the smaller ratio so the whole sheet fits. If the paper is twice the sheet's width and
  // 1.5 times its height, s is 1.5 and a quarter sheet width is left on each side.
  const double s = std::min(paper.width() / SheetWidth, paper.height() / SheetHeight);
  // device coordinates start at the printable area unless the printer prints the full page
  const double ox = paper.x() - page.x() + (paper.width() - SheetWidth * s) / 2;
  const double oy = paper.y() - page.y() + (paper.height() - SheetHeight * s) / 2;
  QTransform t;
  t.translate(ox, oy);
  t.scale(s, s);
  painter_.setTransform(t);
}

void QtReportPrinter::CheckPrinter() const {
  if (file_ && file_->Failed()) throw PrintFileError("the PDF file cannot be written");
  // On the PDF path only the painter is checked; the printer's state plays no part there.
  if (!painter_.isActive() || (!pdf_ && printer_.printerState() == QPrinter::Error))
    throw PrintError("printer error");
}

void QtReportPrinter::DrawText(double x, double top, const QString& text) {
  CheckPrinter();
  painter_.setFont(Font());
  // top is the top of the line; the baseline lies Ascent() below it.
  painter_.drawText(QPointF(x, top + Ascent()), text);
  CheckPrinter();
}

void QtReportPrinter::BeginPage(int) {
  CheckPrinter();
  const bool begun = pdf_ ? pdf_->newPage() : printer_.newPage();
  if (!begun) throw PrintError("the printer cannot begin a page");
  // The sheet placement is applied again on the new page.
  PlaceSheet();
}

void QtReportPrinter::FinishDocument() {
  // open_ is cleared first, so a throw below does not make the destructor abort an ended document.
  open_ = false;
  const bool ended = painter_.end();
  if (!pdf_) {
    if (!ended || printer_.printerState() == QPrinter::Error) throw PrintError("printer error");
    return;
  }
  // the document is complete only when every byte the writer gave is on disk
  bool ok = ended && !file_->Failed() && file_->Finish();
  if (ok) {
    platform::StagedFile* group[] = {file_.get()};
    ok = platform::CommitStaged(group);
  }
  // The staged file is dropped on success and on failure alike, before any throw.
  DropFile();
  if (!ok) throw PrintFileError("the PDF file cannot be written");
}

void QtReportPrinter::AbortDocument() {
  if (!open_) return;
  open_ = false;
  // Only a real printer is aborted; a PDF is discarded by dropping its staged file.
  if (!pdf_) printer_.abort();
  if (painter_.isActive()) painter_.end();
  DropFile();
}

void QtReportPrinter::DropFile() {
  pdf_.reset();
  device_.reset();
  file_.reset();  // a temporary not put in place is removed
}

}  // namespace ModPrint
