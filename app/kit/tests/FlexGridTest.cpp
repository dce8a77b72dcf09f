// The grid with a fixed first row and column, as the dialogs' code lists use it.
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

// One slot covers the grid's data and rules, the other a shown grid sized in twips and clicked.
class FlexGridTest : public QObject {
  Q_OBJECT
 private slots:
  void fixedRowAndColumnAreCellsOfTheGrid() {
    FlexGrid g;
    g.SetRows(25);
    g.SetCols(4);
    QCOMPARE(g.Rows(), 25);
    QCOMPARE(g.Cols(), 4);
    g.SetTextMatrix(0, 1, "Tone 1");
    g.SetTextMatrix(5, 0, "4");
    g.SetTextMatrix(5, 2, "928.1");
    QCOMPARE(g.TextMatrix(0, 1), QString("Tone 1"));
    // Text in row 0 is the horizontal header item of the same column.
    QCOMPARE(g.horizontalHeaderItem(1)->text(), QString("Tone 1"));
    QCOMPARE(g.TextMatrix(5, 0), QString("4"));
    // Grid row 5 maps to vertical header item 4, one less, since row 0 is the horizontal header.
    QCOMPARE(g.verticalHeaderItem(4)->text(), QString("4"));
    QCOMPARE(g.TextMatrix(5, 2), QString("928.1"));
    QCOMPARE(g.TextMatrix(25, 2), QString());  // outside the grid
    // by flat index, row x Cols + column
    QCOMPARE(g.TextArray(5 * 4 + 2), QString("928.1"));
    QCOMPARE(g.TextArray(1), QString("Tone 1"));
    QCOMPARE(g.TextArray(5 * 4), QString("4"));
    // Index 102 is row 25, one past the last row, so it reads empty like index -1.
    QCOMPARE(g.TextArray(25 * 4 + 2), QString());
    QCOMPARE(g.TextArray(-1), QString());

    g.SetCellForeColor(0, 2, QColor(0, 0, 155));
    g.SetCellForeColor(3, 0, QColor(0, 0, 255));
    QCOMPARE(g.CellForeColor(0, 2), QColor(0, 0, 155));
    QCOMPARE(g.CellForeColor(3, 0), QColor(0, 0, 255));

    // the fixed row and column never become the current cell
    g.SetCurrentCell(2, 3);
    // Both name a fixed cell and are ignored, so the current cell stays (2, 3).
    g.SetCurrentCell(0, 1);
    g.SetCurrentCell(4, 0);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 3);
  }

  void sizesInTwipsAndClicksOnCells() {
    FlexGrid g;
    g.SetRows(25);
    g.SetCols(4);
    // Small enough that 25 rows overflow, which the scroll check at the end relies on.
    g.resize(Module1::TwipsToPixels(4935), Module1::TwipsToPixels(4080));
    g.SetRowHeight(0, 500);
    g.SetColWidth(0, 500);
    for (int c = 1; c < 4; ++c) g.SetColWidth(c, 1378);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    // Row 0's height and column 0's width, set in twips, become the header sizes in pixels.
    QCOMPARE(g.horizontalHeader()->height(), Module1::TwipsToPixels(500));
    QCOMPARE(g.verticalHeader()->width(), Module1::TwipsToPixels(500));
    QCOMPARE(g.columnWidth(2), Module1::TwipsToPixels(1378));

    QSignalSpy entered(&g, &QTableWidget::currentCellChanged);
    const QRect r = g.CellRect(3, 2);
    QVERIFY(r.isValid());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(g.Row(), 3);
    QCOMPARE(g.Col(), 2);
    // One click changes the current cell once, even though both row and column change.
    QCOMPARE(entered.count(), 1);
    // the fixed row stays where it is while the rows scroll under it
    const QRect header = g.horizontalHeader()->geometry();
    g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
    QVERIFY(g.verticalScrollBar()->maximum() > 0);
    QCOMPARE(g.horizontalHeader()->geometry(), header);
    // Scrolled to the bottom, row 3 sits higher on screen than it did.
    QVERIFY(g.CellRect(3, 2).top() < r.top());
  }
};

QTEST_MAIN(FlexGridTest)
#include "FlexGridTest.moc"
