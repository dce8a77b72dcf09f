#include "app/kit/FlexGrid.h"

#include "app/kit/Module1.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>

using Module1::PixelsToTwips;
using Module1::TwipsToPixels;

namespace {
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(false);
  // Tab moves the focus on to the next control; it never moves the current cell.
  setTabKeyNavigation(false);
  // the current cell is marked in a light tone, so the cell texts stay readable
  QPalette pal = palette();
  pal.setColor(QPalette::Highlight, QColor(204, 228, 247));
  pal.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
  setPalette(pal);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(kCentre);
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setDefaultAlignment(kCentre);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(TwipsToPixels(300));
  // The view draws its corner as an empty button; here it shows the text of cell (0, 0).
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_) corner_->installEventFilter(this);
  // a scroll bar moved by the person (dragged, clicked, keys on it) ends keeping the cell in view
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { keepInView_ = false; });
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e) {
  if (watched == corner_ && e->type() == QEvent::Paint) {
    QStyleOptionHeader opt;
    opt.initFrom(corner_);
    opt.rect = corner_->rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.textAlignment = kCentre;
    if (QTableWidgetItem* h = horizontalHeaderItem(0)) {
      opt.text = h->text();
      if (h->foreground().style() != Qt::NoBrush)
        opt.palette.setBrush(QPalette::ButtonText, h->foreground());
    }
    QStylePainter p(corner_);
    p.drawControl(QStyle::CE_Header, opt);
    return true;
  }
  return QTableWidget::eventFilter(watched, e);
}

void FlexGrid::SetRows(int rows) {
  const int n = std::max(0, rows - 1);
  const int old = rowCount();
  if (n == old) return;
  setRowCount(n);
  if (n <= old) return;
  // the new rows' label items go in without a notice each; the header hears of them once
  const bool wasBlocked = model()->blockSignals(true);
  for (int r = old; r < n; ++r) {
    auto* h = new QTableWidgetItem;
    h->setTextAlignment(kCentre);
    setVerticalHeaderItem(r, h);
  }
  model()->blockSignals(wasBlocked);
  if (!wasBlocked) emit model()->headerDataChanged(Qt::Vertical, old, n - 1);
}

void FlexGrid::SetCols(int cols) {
  const int old = columnCount();
  setColumnCount(cols);
  for (int c = old; c < cols; ++c) {
    auto* h = new QTableWidgetItem;
    h->setTextAlignment(kCentre);
    setHorizontalHeaderItem(c, h);
  }
  if (cols > 0) setColumnHidden(0, true);  // the labels live in the vertical header
}

QTableWidgetItem* FlexGrid::Item(int row, int col, bool create,
                                 const std::function<void(QTableWidgetItem*)>& init) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return nullptr;
  if (row == 0) return horizontalHeaderItem(col);
  if (col == 0) return verticalHeaderItem(row - 1);
  QTableWidgetItem* it = item(row - 1, col);
  if (!it && create) {
    // a new cell is made complete before it goes into the table, so the table takes it in once
    it = new QTableWidgetItem;
    it->setTextAlignment(kCentre);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (init) init(it);
    setItem(row - 1, col, it);
    return nullptr;  // already as the caller wants it
  }
  return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
  auto* self = const_cast<FlexGrid*>(this);
  QTableWidgetItem* it = self->Item(row, col, false, {});
  return it ? it->text() : QString();
}

QString FlexGrid::TextArray(int index) const {
  const int cols = Cols();
  if (index < 0 || cols <= 0) return QString();
  return TextMatrix(index / cols, index % cols);
}

void FlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  QTableWidgetItem* it =
      Item(row, col, !text.isEmpty(), [&](QTableWidgetItem* n) { n->setText(text); });
  if (it && it->text() != text) it->setText(text);
  if (row == 0 && col == 0 && corner_) corner_->update();
}

void FlexGrid::ClearTexts() {
  for (int c = 0; c < Cols(); ++c)
    if (auto* h = horizontalHeaderItem(c)) h->setText(QString());
  for (int r = 0; r < rowCount(); ++r) {
    if (auto* h = verticalHeaderItem(r)) h->setText(QString());
    for (int c = 1; c < Cols(); ++c)
      if (auto* it = item(r, c); it && !it->text().isEmpty()) it->setText(QString());
  }
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor& c) {
  QTableWidgetItem* it = Item(row, col, true, [&](QTableWidgetItem* n) { n->setForeground(c); });
  if (it && it->foreground() != QBrush(c)) it->setForeground(c);
  if (row == 0 && col == 0 && corner_) corner_->update();
}

// An even row's cell without a background of its own shows the even-row background.
static bool ShowsEvenRowBack(const QTableWidgetItem* it) {
  return !it || it->background().style() == Qt::NoBrush;
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor& c) {
  if (row >= 2 && row % 2 == 0 && col >= 1 && evenRowBack_.isValid() && c == evenRowBack_) {
    QTableWidgetItem* it = Item(row, col, false, {});
    if (ShowsEvenRowBack(it)) return;  // shown so already
  }
  QTableWidgetItem* it = Item(row, col, true, [&](QTableWidgetItem* n) { n->setBackground(c); });
  if (it && it->background() != QBrush(c)) it->setBackground(c);
}

void FlexGrid::SetEvenRowBackColor(const QColor& c) {
  evenRowBack_ = c;
  setAlternatingRowColors(c.isValid());
  QPalette pal = palette();
  pal.setColor(QPalette::AlternateBase, c);
  setPalette(pal);
}

QColor FlexGrid::CellBackColor(int row, int col) const {
  QTableWidgetItem* it = const_cast<FlexGrid*>(this)->Item(row, col, false, {});
  if (ShowsEvenRowBack(it) && row >= 2 && row % 2 == 0 && col >= 1 && evenRowBack_.isValid())
    return evenRowBack_;
  if (!it || it->background().style() == Qt::NoBrush) return QColor();
  return it->background().color();
}

QColor FlexGrid::CellForeColor(int row, int col) const {
  QTableWidgetItem* it = const_cast<FlexGrid*>(this)->Item(row, col, false, {});
  if (!it || it->foreground().style() == Qt::NoBrush) return QColor();
  return it->foreground().color();
}

void FlexGrid::SetRowHeight(int row, double twips) {
  if (row == 0) {
    horizontalHeader()->setFixedHeight(TwipsToPixels(twips));
    return;
  }
  if (row < 1 || row >= Rows()) return;
  if (twips <= 0) {
    setRowHidden(row - 1, true);
  } else {
    setRowHidden(row - 1, false);
    setRowHeight(row - 1, TwipsToPixels(twips));
  }
}

void FlexGrid::SetRowHeightDefault(int row) {
  if (row < 1 || row >= Rows()) return;
  setRowHidden(row - 1, false);
  setRowHeight(row - 1, verticalHeader()->defaultSectionSize());
}

bool FlexGrid::RowShown(int row) const {
  if (row < 1 || row >= Rows()) return row == 0;
  return !isRowHidden(row - 1);
}

void FlexGrid::SetColWidth(int col, double twips) {
  if (col == 0) {
    verticalHeader()->setFixedWidth(TwipsToPixels(twips));
    return;
  }
  if (col < 0 || col >= Cols()) return;
  setColumnHidden(col, twips <= 0);
  if (twips > 0) setColumnWidth(col, TwipsToPixels(twips));
  if (col != columnCount() - 1) FitLastColumn();
}

double FlexGrid::ColWidth(int col) const {
  if (col == 0) return PixelsToTwips(verticalHeader()->width());
  if (col < 0 || col >= Cols() || isColumnHidden(col)) return 0;
  return PixelsToTwips(columnWidth(col));
}

void FlexGrid::SetCurrentCell(int row, int col) {
  if (row < 1 || row >= Rows() || col < 1 || col >= Cols()) return;
  setCurrentCell(row - 1, col);
}

QRect FlexGrid::CellRect(int row, int col) const {
  if (row < 1 || row >= Rows() || col < 1 || col >= Cols()) return QRect();
  return visualRect(model()->index(row - 1, col));
}

void FlexGrid::SetFillLastColumn(bool on) {
  fillLast_ = on;
  FitLastColumn();
}

void FlexGrid::FitLastColumn() {
  const int last = columnCount() - 1;
  if (!fillLast_ || last < 1) return;
  int used = 0;
  for (int c = 1; c < last; ++c)
    if (!isColumnHidden(c)) used += columnWidth(c);
  setColumnWidth(last, std::max(0, viewport()->width() - used));
}

void FlexGrid::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  FitLastColumn();
  if (keepInView_) RevealCurrentCell();
}

void FlexGrid::showEvent(QShowEvent* e) {
  QTableWidget::showEvent(e);
  if (keepInView_) RevealCurrentCell();
}

bool FlexGrid::viewportEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      keepInView_ = false;
      break;
    default:
      break;
  }
  return QTableWidget::viewportEvent(e);
}

void FlexGrid::keyPressEvent(QKeyEvent* e) {
  keepInView_ = false;
  QTableWidget::keyPressEvent(e);
}

void FlexGrid::KeepCurrentCellInView() {
  keepInView_ = true;
  RevealCurrentCell();
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (fillLast_ && index.isValid() && index.column() == columnCount() - 1) {
    // The filler column holds nothing to see, and in a grid narrower than its columns it has no
    // width at all: only the row comes into view, the grid keeps its sideways position.
    QScrollBar* sideways = horizontalScrollBar();
    const int x = sideways->value();
    QTableWidget::scrollTo(index, hint);
    sideways->setValue(x);
    return;
  }
  QTableWidget::scrollTo(index, hint);
}

void FlexGrid::RevealCurrentCell() {
  const QModelIndex cell = currentIndex();
  if (!cell.isValid()) return;
  // the scroll ranges follow the new size first
  updateGeometries();
  scrollTo(cell);
}

void FlexGrid::SetRedraw(bool on) {
  setUpdatesEnabled(on);
  // While redrawing is off the cells change without telling the view cell by cell (texts and
  // colours only; rows and columns are never added or removed then); the view draws them all
  // afresh when redrawing resumes.
  model()->blockSignals(!on);
  if (on) {
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    if (corner_) corner_->update();
  }
}
