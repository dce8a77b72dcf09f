#pragma once
// Driving a dialog through real events in tests: opening it as the active window, answering the
// modal dialogs a command opens, clicking a cell of its grid or a page of its tab strip, and
// typing over the whole text of a box.
#include "app/kit/FlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace testenv {

// Runs fn on every visible top-level widget of type T, every few milliseconds, while it exists
// (to answer modal dialogs that a command opens).
class DialogWatcher {
 public:
  template <class T>
  static std::unique_ptr<DialogWatcher> Watch(std::function<void(T*)> fn) {
    auto w = std::make_unique<DialogWatcher>();
    QObject::connect(&w->timer_, &QTimer::timeout, [fn] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(top); d && d->isVisible()) fn(d);
    });
    w->timer_.start(5);
    return w;
  }

 private:
  QTimer timer_;
};

// Makes the dialog into holder, loads it and shows it (without the modal loop) as the active
// window; null when it does not become active.
template <class Dialog, class... Args>
Dialog* OpenActive(std::unique_ptr<Dialog>& holder, Args&&... args) {
  holder = std::make_unique<Dialog>(std::forward<Args>(args)...);
  holder->Load();
  holder->show();
  QApplication::setActiveWindow(holder.get());
  if (!QTest::qWaitForWindowActive(holder.get())) return nullptr;
  return holder.get();
}

// Scrolls the cell into view and clicks its middle.
inline void ClickCell(FlexGrid* grid, int row, int col) {
  grid->scrollTo(grid->model()->index(row - 1, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(row, col).center());
}

inline void ClickTab(QTabWidget* tabs, int index) {
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Types text into the focused box over all of its text; an empty text erases it.
inline void TypeOver(QLineEdit* box, const QString& text) {
  QVERIFY(box->hasFocus());
  box->selectAll();
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Backspace);
  else
    QTest::keyClicks(box, text);
}

}  // namespace testenv
