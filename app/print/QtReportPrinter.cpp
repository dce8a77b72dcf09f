#include "app/print/QtReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace ModPrint {

namespace {
// Gives the finished PDF the permissions the chosen file has, or, for a new file, those any new
// file of the user gets (the temporary file is made readable by its owner only).
void TakeTargetPermissions(const QString& temporary, const QString& target) {
  struct stat st {};
  mode_t mode = 0;
  if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::chmod(QFile::encodeName(temporary).constData(), mode);
}
}  // namespace

QtReportPrinter::QtReportPrinter(QPrinter& printer) : printer_(printer) {
  if (printer_.outputFormat() == QPrinter::PdfFormat) {
    target_ = printer_.outputFileName();
    if (target_.isEmpty()) throw PrintFileError("no PDF file chosen");
    const QFileInfo info(target_);
    QTemporaryFile tmp(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    tmp.setAutoRemove(false);
    if (!tmp.open()) throw PrintFileError("the PDF file cannot be written");
    temporary_ = tmp.fileName();
    tmp.close();
    printer_.setOutputFileName(temporary_);
  }
  if (!painter_.begin(&printer_)) {
    DropTemporaryFile();
    if (!target_.isEmpty()) throw PrintFileError("the PDF file cannot be written");
    throw PrintError("the printer cannot be opened");
  }
  open_ = true;
  PlaceSheet();
}

QtReportPrinter::~QtReportPrinter() {
  if (open_) AbortDocument();
  DropTemporaryFile();
}

void QtReportPrinter::PlaceSheet() {
  // the sheet's twips onto the whole paper, uniformly scaled and centred
  const QRectF paper = printer_.paperRect(QPrinter::DevicePixel);
  const QRectF page = printer_.pageRect(QPrinter::DevicePixel);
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
  if (!painter_.isActive() || printer_.printerState() == QPrinter::Error)
    throw PrintError("printer error");
}

void QtReportPrinter::DrawText(double x, double top, const QString& text) {
  CheckPrinter();
  painter_.setFont(Font());
  painter_.drawText(QPointF(x, top + Ascent()), text);
  CheckPrinter();
}

void QtReportPrinter::BeginPage(int) {
  CheckPrinter();
  if (!printer_.newPage()) throw PrintError("the printer cannot begin a page");
  PlaceSheet();
}

void QtReportPrinter::FinishDocument() {
  open_ = false;
  const bool ok = painter_.end() && printer_.printerState() != QPrinter::Error;
  if (target_.isEmpty()) {
    if (!ok) throw PrintError("printer error");
    return;
  }
  printer_.setOutputFileName(target_);
  if (ok) TakeTargetPermissions(temporary_, target_);
  // rename() replaces the chosen file in one step
  if (!ok || std::rename(QFile::encodeName(temporary_).constData(),
                         QFile::encodeName(target_).constData()) != 0) {
    DropTemporaryFile();
    throw PrintFileError("the PDF file cannot be written");
  }
  temporary_.clear();
}

void QtReportPrinter::AbortDocument() {
  if (!open_) return;
  open_ = false;
  printer_.abort();
  if (painter_.isActive()) painter_.end();
  DropTemporaryFile();
}

void QtReportPrinter::DropTemporaryFile() {
  if (temporary_.isEmpty()) return;
  QFile::remove(temporary_);
  temporary_.clear();
  if (!target_.isEmpty()) printer_.setOutputFileName(target_);
}

}  // namespace ModPrint
