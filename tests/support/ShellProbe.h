#pragma once
// What the main-window tests of both programs read off a window: the visible items of a menu, the
// keys of the navigation tree, the texts of a grid, and the layout shared by both windows (header
// only; the tests link Qt Widgets).
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "app/shell/ShellWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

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

}  // namespace testenv
