#pragma once
// The printer object the report is printed on. Every position and size is in twips (1/1440 inch)
// from the top-left corner of an A4 portrait sheet of 11906 x 16838 twips, whatever paper the
// printer holds (QtReportPrinter scales the sheet onto it).
//
// The report font is Liberation Sans with Noto Sans CJK SC for the Chinese characters; a line is
// as high as the font's height, and a text is drawn from the top of its line.
//
// Print() ends its line, as every print of the report does: afterwards CurrentX is 0 and CurrentY
// one line lower. A carriage return and line feed ("\r\n") inside the text moves one further line
// down, so a text ending in "\r\n" leaves one empty line after it.
//
// A text that would run past the right edge of the sheet (a long file path, a long repair reason)
// is drawn in a smaller size that makes it end at the edge, never below MinFitSize points, on the
// baseline of its line; the line advance stays that of the current font, so the page's layout
// does not change.
//
// NewPage() counts the next page at once (Page() grows by one) but begins it on paper only when
// something is printed on it, so a document that ends right after a page break ends without an
// empty page.
//
// A printer failure throws PrintError; the print driver catches it and abandons the run.
#include <QFont>
#include <QString>

#include <stdexcept>

namespace ModPrint {

// The printer failed: the run stops at once.
struct PrintError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The PDF file chosen in the printer dialog cannot be written.
struct PrintFileError : PrintError {
  using PrintError::PrintError;
};

// The sheet the report is laid out on: A4 portrait, full sheet.
constexpr double SheetWidth = 11906;
constexpr double SheetHeight = 16838;

// The smallest size a text is shrunk to so that it ends on the sheet.
constexpr double MinFitSize = 4;

// The report font at a size (points) and weight, in the twips space of the sheet.
QFont ReportFont(double points, bool bold);

class ReportPrinter {
 public:
  ReportPrinter();
  virtual ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  void SetFontSize(double points);
  double FontSize() const { return fontSize_; }
  void SetFontBold(bool bold);
  bool FontBold() const { return fontBold_; }

  double CurrentX() const { return x_; }
  void SetCurrentX(double x) { x_ = x; }
  double CurrentY() const { return y_; }
  void SetCurrentY(double y) { y_ = y; }

  double ScaleWidth() const { return SheetWidth; }
  double ScaleHeight() const { return SheetHeight; }
  // Number of the current page within the document, from 1.
  int Page() const { return page_; }

  // Width of a text at the current font.
  double TextWidth(const QString& text) const;
  // Height of one line at the current font.
  double LineHeight() const { return lineHeight_; }

  // Prints at the current position and ends the line.
  void Print(const QString& text);
  // Ends the current page; the next print position is the top-left of the next page.
  void NewPage();
  // Ends the document (the print driver only).
  void EndDoc();
  // Abandons the document: nothing of it comes out.
  void KillDoc();

 protected:
  // The font and size (points) the text being drawn is drawn with: the current font, or a
  // smaller size of it where the text would run off the sheet.
  const QFont& Font() const { return drawFont_; }
  double DrawSize() const { return drawSize_; }
  // The ascent of the current font: every text of a line stands on the one baseline.
  double Ascent() const { return ascent_; }
  // One text on the current page, its line's top at top.
  virtual void DrawText(double x, double top, const QString& text) = 0;
  // Begins page number page on paper (never called for the first page).
  virtual void BeginPage(int page) = 0;
  virtual void FinishDocument() = 0;
  virtual void AbortDocument() = 0;

 private:
  void UpdateFont();
  // Makes drawFont_ the size at which text, printed at the current position, ends on the sheet.
  void FitOnSheet(const QString& text);

  QFont font_;
  QFont drawFont_;
  double drawSize_ = 10;
  double fontSize_ = 10;
  bool fontBold_ = false;
  double ascent_ = 0;
  double lineHeight_ = 0;
  double x_ = 0;
  double y_ = 0;
  int page_ = 1;
  bool pagePending_ = false;
  bool done_ = false;
};

}  // namespace ModPrint
