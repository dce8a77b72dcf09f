#include "app/print/ReportPrinter.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ModPrint {

QFont ReportFont(double points, bool bold) {
  QFont f;
  // Liberation Sans first: a CJK font as the primary font would make every line taller.
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
  f.setStyleHint(QFont::SansSerif);
  // one point is 20 twips; the sheet's unit is the twip, so the size is given in those units
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
  f.setBold(bold);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);  // the same widths on paper and in tests
  return f;
}

ReportPrinter::ReportPrinter() { UpdateFont(); }
ReportPrinter::~ReportPrinter() = default;

void ReportPrinter::UpdateFont() {
  font_ = ReportFont(fontSize_, fontBold_);
  drawFont_ = font_;
  drawSize_ = fontSize_;
  const QFontMetricsF m(font_);
  ascent_ = m.ascent();
  lineHeight_ = m.height();
}

void ReportPrinter::SetFontSize(double points) {
  fontSize_ = points;
  UpdateFont();
}

void ReportPrinter::SetFontBold(bool bold) {
  fontBold_ = bold;
  UpdateFont();
}

double ReportPrinter::TextWidth(const QString& text) const {
  return QFontMetricsF(font_).horizontalAdvance(text);
}

void ReportPrinter::Print(const QString& text) {
  if (done_) throw PrintError("the document has ended");
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  for (int i = 0; i < lines.size(); ++i) {
    if (!lines[i].isEmpty()) {
      if (pagePending_) {
        BeginPage(page_);
        pagePending_ = false;
      }
      FitOnSheet(lines[i]);
      DrawText(x_, y_, lines[i]);
      drawFont_ = font_;
      drawSize_ = fontSize_;
    }
    x_ = 0;
    y_ += lineHeight_;
  }
}

void ReportPrinter::FitOnSheet(const QString& text) {
  const double room = SheetWidth - x_;
  double width = TextWidth(text);
  if (width <= room) return;
  // Sizes in whole twips (a twentieth of a point): first in proportion to the room, then smaller
  // until the text fits, since widths do not scale quite linearly.
  const long minimum = std::lround(MinFitSize * 20);
  const long current = std::lround(fontSize_ * 20);
  if (current <= minimum) return;
  long twips = std::clamp(static_cast<long>(std::floor(current * std::max(0.0, room) / width)),
                          minimum, current - 1);
  for (;;) {
    drawSize_ = static_cast<double>(twips) / 20;
    drawFont_ = ReportFont(drawSize_, fontBold_);
    width = QFontMetricsF(drawFont_).horizontalAdvance(text);
    if (width <= room || twips <= minimum) return;
    --twips;
  }
}

void ReportPrinter::NewPage() {
  if (done_) throw PrintError("the document has ended");
  if (pagePending_) BeginPage(page_);  // the page before was left empty: it still counts
  ++page_;
  pagePending_ = true;
  x_ = 0;
  y_ = 0;
}

void ReportPrinter::EndDoc() {
  if (done_) return;
  done_ = true;
  FinishDocument();
}

void ReportPrinter::KillDoc() {
  if (done_) return;
  done_ = true;
  AbortDocument();
}

}  // namespace ModPrint
