#pragma once
// Mouse-wheel support of the main window's grids, and the broadcast grid's editing cursor.
class QObject;
class QEvent;
class QTableWidget;

namespace ModGlobeV {
// The broadcast grid's cell under its frequency editor, which the commit writes (0 = none yet).
extern int BroadcastEditRow;
extern int BroadcastEditCol;
}  // namespace ModGlobeV

namespace ModGrid {

// One wheel notch (120) without a mouse button or modifier held queues an Up or Down key to the
// grid, so the current row moves by one and the cell-entry rule applies; the wheel event itself
// still goes on to the grid. Returns false (the event is never consumed).
bool GridWheelProc(QTableWidget* grid, QEvent* e);

}  // namespace ModGrid
