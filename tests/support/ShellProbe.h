#pragma once
// What the main-window tests of both programs read off a window: the visible items of a menu, the
// keys of the navigation tree, the texts of a grid, the layout shared by both windows, and where a
// stored window position opens (header only; the tests link Qt Widgets).
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "app/shell/ShellWindow.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QRect>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace testenv {

// Object names of the visible items, "-" for a separator.
inline QStringList VisibleItems(const QMenu* m) {
  QStringList out;
  for (QAction* a : m->actions())
    if (a->isVisible()) out << (a->isSeparator() ? QString("-") : a->objectName());
  return out;
}

// The node keys (user data) in tree order.
inline QStringList TreeKeys(QTreeWidget* tree) {
  QStringList out;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) out << (*it)->data(0, Qt::UserRole).toString();
  return out;
}

// Every cell of the grid, row by row.
inline QStringList GridTexts(const FlexGrid* g) {
  QStringList texts;
  for (int r = 0; r < g->Rows(); ++r)
    for (int c = 0; c < g->Cols(); ++c) texts << g->TextMatrix(r, c);
  return texts;
}

// The window (15000 x 9000 twips, splitter where it is) laid out with the grids gridGap twips
// right of the splitter: dragging the splitter far left stops the bar at 30 twips, far right at half
// the window, and the layout follows on release; a window made narrower than 3000 twips springs
// back while the grid keeps minGridWidth; hiding the tool bar and the status bar gives their
// height to the tree. A failure is reported by QtTest.
inline void CheckShellLayout(ShellWindow* w, QWidget* grid, double gridGap, double minGridWidth) {
  const double tpp = Module1::TwipsPerPixel();
  auto tw = [](int px) { return Module1::PixelsToTwips(px); };
  w->resize(Module1::TwipsToPixels(15000), Module1::TwipsToPixels(9000));
  QApplication::processEvents();
  const double before = w->SplitterLeft();

  w->imgSplitter_MouseDown();
  QVERIFY(w->picSplitter->isVisible());
  w->imgSplitter_MouseMove(-5000);
  QCOMPARE(w->DragBarLeft(), 30.0);
  w->imgSplitter_MouseUp();
  QVERIFY(!w->picSplitter->isVisible());
  QCOMPARE(w->SplitterLeft(), 30.0);
  QVERIFY(qAbs(tw(w->tvTreeView->width()) - 30) <= tpp);
  QVERIFY(qAbs(tw(grid->x()) - (30 + gridGap)) <= tpp);
  w->imgSplitter_MouseDown();
  w->imgSplitter_MouseMove(100000);
  w->imgSplitter_MouseUp();
  QCOMPARE(w->SplitterLeft(), tw(w->width()) / 2);

  w->SizeControls(before);
  w->resize(Module1::TwipsToPixels(1000), w->height());
  QApplication::processEvents();
  QVERIFY(tw(w->width()) >= 3000 - tpp);
  QVERIFY(tw(grid->width()) >= minGridWidth - tpp);

  w->resize(Module1::TwipsToPixels(15000), Module1::TwipsToPixels(9000));
  QApplication::processEvents();
  const int treeHeight = w->tvTreeView->height();
  const int barHeights = w->tbToolBar->height() + w->statusBar()->height();
  w->MnuViewToolBar->trigger();
  w->MnuViewStatusBar->trigger();
  QApplication::processEvents();
  QVERIFY(!w->MnuViewToolBar->isChecked() && w->tbToolBar->isHidden());
  QVERIFY(!w->MnuViewStatusBar->isChecked() && w->statusBar()->isHidden());
  QCOMPARE(w->tvTreeView->y(), 0);
  QCOMPARE(grid->y(), 0);
  QVERIFY(qAbs(w->tvTreeView->height() - (treeHeight + barHeights)) <= 1);
}

// A stored window rectangle (frame included, pixels) and the one the window must open at, given
// the part of the screen that windows may use: one that lies inside opens unchanged, any other
// as large as fits and moved wholly onto the area.
struct StoredWindow {
  const char* name;
  QRect stored;
  QRect opens;
};

inline std::vector<StoredWindow> StoredWindows(const QRect& area) {
  const int x = area.x(), y = area.y(), w = area.width(), h = area.height();
  const QRect half(x + 40, y + 30, w / 2, h / 2);
  return {
      {"fits: unchanged", half, half},
      {"fills the area: unchanged", area, area},
      {"last run on a larger screen", QRect(x + 1, y + 2, w * 2, h * 5 / 4), area},
      {"too tall only", QRect(x + 50, y + 20, w / 2, h * 3 / 2), QRect(x + 50, y, w / 2, h)},
      {"over the right and bottom edges", QRect(x + w - 100, y + h - 100, w / 2, h / 2),
       QRect(x + w - w / 2, y + h - h / 2, w / 2, h / 2)},
      {"on a screen right of it, gone", QRect(x + w + 200, y + 100, w / 2, h / 2),
       QRect(x + w - w / 2, y + 100, w / 2, h / 2)},
      {"on a screen above and left of it, gone", QRect(x - w - 100, y - h, w / 2, h / 2),
       QRect(x, y, w / 2, h / 2)},
      {"larger and on a screen gone", QRect(x + w + 300, y - 50, w * 2, h * 2), area},
  };
}

// The columns "stored" and "opens" and a row of each case for the primary screen's free area.
inline void AddStoredWindowRows() {
  QTest::addColumn<QRect>("stored");
  QTest::addColumn<QRect>("opens");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  for (const StoredWindow& c : StoredWindows(area)) QTest::newRow(c.name) << c.stored << c.opens;
}

// Stores r as the window position of the program whose settings are app, in whole twips.
inline void StoreWindowPosition(const char* app, const QRect& r) {
  const std::pair<const char*, int> values[] = {
      {"MainLeft", r.x()}, {"MainTop", r.y()}, {"MainWidth", r.width()},
      {"MainHeight", r.height()}};
  for (const auto& [key, px] : values)
    platform::SaveSetting(app, "Settings", key,
                          std::to_string(std::lround(Module1::PixelsToTwips(px))));
}

}  // namespace testenv
