#pragma once
// The grid control of the main window's channel and broadcast lists and of the dialogs' code
// lists: cells addressed by row and column with a fixed first row (the column headers) and a fixed
// first column (the row labels) that stay in place while the grid scrolls; per-cell text, text
// colour and background; row height 0 hides a row, column width 0 hides a column; redrawing can be
// suspended.
//
// Row 0 is the table's horizontal header and column 0 its vertical header, so rows 1 .. Rows()-1
// are the table's rows 0 .. rowCount()-1, and columns keep their numbers (table column 0 stays
// hidden; the labels live in the vertical header).
#include <QColor>
#include <QRect>
#include <QString>
#include <QTableWidget>

#include <functional>

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount() + 1; }
  void SetRows(int rows);
  int Cols() const { return columnCount(); }
  void SetCols(int cols);

  QString TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const QString& text);
  // The text of a cell by its flat index, row x Cols() + column; empty outside the grid.
  QString TextArray(int index) const;
  // Every cell text emptied (headers and labels included).
  void ClearTexts();

  void SetCellForeColor(int row, int col, const QColor& c);
  void SetCellBackColor(int row, int col, const QColor& c);
  // The background of the even rows (2, 4, ...): the view draws it row by row, so a cell given
  // exactly this background needs no cell item of its own for it.
  void SetEvenRowBackColor(const QColor& c);
  QColor CellBackColor(int row, int col) const;
  QColor CellForeColor(int row, int col) const;

  // Heights and widths in twips; 0 hides the row or column.
  void SetRowHeight(int row, double twips);
  void SetRowHeightDefault(int row);
  bool RowShown(int row) const;
  void SetColWidth(int col, double twips);
  double ColWidth(int col) const;

  // Current cell (Row() 0 when there is none).
  int Row() const { return currentRow() + 1; }
  int Col() const { return currentColumn(); }
  void SetCurrentCell(int row, int col);
  // Scrolls the current cell into view now, and again whenever the grid is shown or changes its
  // size, until the person clicks, turns the wheel, types or scrolls in the grid: a grid filled
  // before its window has its final size shows its current cell once the window is up, and a
  // person's own scrolling is never undone.
  void KeepCurrentCellInView();

  // Cell rectangle in the grid's viewport coordinates.
  QRect CellRect(int row, int col) const;

  // Redrawing off: cell texts and colours change without a notice each (rows and columns must not
  // be added or removed meanwhile); redrawing on draws the whole grid afresh.
  void SetRedraw(bool on);

  // The last column takes the width the others leave in the view (never below 0), so the grid
  // needs no horizontal scrolling while it is wide enough for its columns.
  void SetFillLastColumn(bool on);
  void FitLastColumn();

  // Scrolls a cell into view (a new current cell, KeepCurrentCellInView); of a cell in the filler
  // column only its row: the grid never scrolls sideways for the filler, which holds nothing.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // The grid has no search by typed characters: a typed key never moves the current cell.
  void keyboardSearch(const QString&) override {}

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The item of a cell; with create, a missing cell item is made, given init, and put in, and
  // then nullptr is returned (the caller's change is made already).
  QTableWidgetItem* Item(int row, int col, bool create,
                         const std::function<void(QTableWidgetItem*)>& init);
  void RevealCurrentCell();
  bool fillLast_ = false;
  bool keepInView_ = false;
  QColor evenRowBack_;
  QWidget* corner_ = nullptr;  // the cell of row 0, column 0, where both headers meet
};
