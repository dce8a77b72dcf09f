#pragma once
// Mouse-wheel support of the grids: one notch moves the current row by one.
class QObject;
class QEvent;
class QTableWidget;

namespace ModGrid {

// One wheel notch (120) without a mouse button or modifier held queues an Up or Down key to the
// grid, so the current row moves by one and the cell-entry rule applies; the wheel event itself
// still goes on to the grid. Returns false (the event is never consumed).
bool GridWheelProc(QTableWidget* grid, QEvent* e);

}  // namespace ModGrid
