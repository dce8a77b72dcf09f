/*
 * Turns one vertical wheel notch on a focused grid into a queued Up or Down key; other wheel
 * events scroll as usual.
 */
#include "app/kit/ModGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <QWheelEvent>

namespace ModGrid {

bool GridWheelProc(QTableWidget* grid, QEvent* e) {
  if (!grid || e->type() != QEvent::Wheel || !grid->hasFocus()) return false;
  auto* w = static_cast<QWheelEvent*>(e);
  if (w->buttons() != Qt::NoButton || w->modifiers() != Qt::NoModifier) return false;
  if (w->angleDelta().x() != 0) return false;
  const int dy = w->angleDelta().y();
  int key = 0;
  // Exactly ±120 only: a smooth-scrolling wheel sending 60 per step, or a fast 240, scrolls
  // normally.
  if (dy == 120) key = Qt::Key_Up;
  else if (dy == -120) key = Qt::Key_Down;
  if (key == 0) return false;
  QCoreApplication::postEvent(grid, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  return true;
}

}  // namespace ModGrid
