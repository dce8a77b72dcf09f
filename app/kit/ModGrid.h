#pragma once
// Mouse-wheel support of the grids: one notch moves the current row by one.
class QObject;
class QEvent;
class QTableWidget;

namespace ModGrid {

// One wheel notch (120) without a mouse button or modifier held queues an Up or Down key to the
// grid, so the current row moves by one, the cell-entry rule applies and the view follows the row
// only as far as it must. Returns true for such a notch, which the caller then swallows so that the
// view does not also scroll by several rows; any other wheel event returns false and scrolls as usual.
bool GridWheelProc(QTableWidget* grid, QEvent* e);

}  // namespace ModGrid
