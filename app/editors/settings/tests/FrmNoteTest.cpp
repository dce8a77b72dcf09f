// The event-note list on real widgets: the ring shown newest first, Delete, OK rewriting the ring
// from index 0, and Cancel.
#include "app/editors/settings/FrmNote.h"
#include "common/model/ModGlobeV.h"

#include "SettingsTestData.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

using ModGlobeV::WorkingRadioData;

namespace {

// Note text of index i: "N" and the index, so the list shows where each came from.
std::string NoteText(int i) { return "N" + std::to_string(i); }

// Empties all notes, then fills each listed index with "N" plus the index, ended by a NUL. The
// head is set as given, and on purpose it may lie outside 0 to 15.
void SetNotes(std::initializer_list<int> used, int head) {
  NoteList& n = WorkingRadioData.NoteList;
  for (auto& note : n.Notes) note.setEmpty();
  for (int i : used) n.Notes[static_cast<std::size_t>(i)].set(NoteText(i) + '\0');
  n.NoteHead = static_cast<Integer>(head);
}

// Collects the row texts from top to bottom, in the order they are shown.
QStringList Shown(const QListWidget* list) {
  QStringList l;
  for (int i = 0; i < list->count(); ++i) l << list->item(i)->text();
  return l;
}

// Builds the expected texts for the given indexes, keeping their order.
QStringList Names(std::initializer_list<int> indexes) {
  QStringList l;
  for (int i : indexes) l << QString::fromStdString(NoteText(i));
  return l;
}

}  // namespace

// Each test opens at most one dialog, held in d_. Cleanup destroys it before the test data.
class FrmNoteTest : public QObject {
  Q_OBJECT

  std::unique_ptr<settingstest::Data> data_;
  std::unique_ptr<FrmNote> d_;

  // Returns null when the window never becomes active; callers turn that into a failure through
  // QVERIFY.
  FrmNote* Open() {
    d_ = std::make_unique<FrmNote>();
    d_->Load();
    d_->show();
    QApplication::setActiveWindow(d_.get());
    if (!QTest::qWaitForWindowActive(d_.get())) return nullptr;
    return d_.get();
  }
  // Selects by clicking the centre of the row's rectangle in the viewport, so the selection comes
  // through the mouse.
  void Select(int row) {
    QListWidget* l = d_->List1;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
  }
  const FixedText<8>& Note(int i) { return WorkingRadioData.NoteList.Notes[static_cast<std::size_t>(i)]; }

 private slots:
  void init() { data_ = std::make_unique<settingstest::Data>(); }
  void cleanup() {
    d_.reset();
    data_.reset();
  }

  // With all sixteen slots used and the head at 3, the list starts at the head and walks down,
  // wrapping from 0 to 15. OK writes the list back from index 0 upward, oldest first: N4 lands at
  // 0 and N3 at 15, which becomes the new head.
  void fullRingRewrittenFromIndexZero() {
    SetNotes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 3);
    FrmNote* d = Open();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QString("Event Notes"));
    QCOMPARE(d->CommandDel->text(), QString("&Delete"));
    QCOMPARE(d->CommandCancel->text(), QString("Cancel"));
    QCOMPARE(Shown(d->List1), Names({3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}));
    QTest::mouseClick(d->CommandOK, Qt::LeftButton);
    QVERIFY(!d->isVisible());
    QCOMPARE(int(WorkingRadioData.NoteList.NoteHead), 15);
    QCOMPARE(Note(15).text(), NoteText(3));
    QCOMPARE(Note(0).text(), NoteText(4));
    QCOMPARE(Note(14).text(), NoteText(2));
  }

  // After N1 is deleted, OK stores N0 at 0 and N2 at 1 with the head at 1. Every later slot
  // becomes a NUL followed by blanks.
  void deleteTheMiddleOfThree() {
    SetNotes({0, 1, 2}, 2);
    QVERIFY(Open());
    QCOMPARE(Shown(d_->List1), Names({2, 1, 0}));
    Select(1);
    QTest::mouseClick(d_->CommandDel, Qt::LeftButton);
    QCOMPARE(Shown(d_->List1), Names({2, 0}));
    // After a delete no row stays selected, so a second press removes nothing.
    QTest::mouseClick(d_->CommandDel, Qt::LeftButton);  // nothing selected any more
    QCOMPARE(d_->List1->count(), 2);
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    QCOMPARE(int(WorkingRadioData.NoteList.NoteHead), 1);
    QCOMPARE(Note(1).raw(), std::string("N2\0     ", 8));
    QCOMPARE(Note(0).raw(), std::string("N0\0     ", 8));
    for (int i = 2; i < NoteCount; ++i) QCOMPARE(Note(i).raw(), std::string("\0       ", 8));
  }

  // Cancel must leave the ring equal to the copy, even though the list lost a row.
  void deleteWithoutSelectionAndCancelChangeNothing() {
    SetNotes({4, 5}, 5);
    const NoteList before = WorkingRadioData.NoteList;
    QVERIFY(Open());
    QTest::mouseClick(d_->CommandDel, Qt::LeftButton);
    QCOMPARE(d_->List1->count(), 2);
    Select(0);
    QTest::mouseClick(d_->CommandDel, Qt::LeftButton);
    QCOMPARE(Shown(d_->List1), Names({4}));
    QTest::mouseClick(d_->CommandCancel, Qt::LeftButton);
    QVERIFY(!d_->isVisible());
    QVERIFY(WorkingRadioData.NoteList == before);
  }

  // With every note deleted, OK sets the head to 0 and leaves every slot starting with a NUL.
  void deletingEverythingEmptiesTheRing() {
    SetNotes({7, 9}, 9);
    QVERIFY(Open());
    for (int k = 0; k < 2; ++k) {
      Select(0);
      QTest::mouseClick(d_->CommandDel, Qt::LeftButton);
    }
    QCOMPARE(d_->List1->count(), 0);
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    QCOMPARE(int(WorkingRadioData.NoteList.NoteHead), 0);
    for (int i = 0; i < NoteCount; ++i) QVERIFY(Note(i).isNulFirst());
  }

  // The head is taken modulo sixteen, and unused slots are skipped. For example, 20 acts as 4,
  // giving 4, 3, 0, 15, and -1 acts as 15, giving 15, 4, 3, 0.
  void headOutsideTheRingCountsModuloSixteen_data() {
    QTest::addColumn<int>("head");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("head 20") << 20 << Names({4, 3, 0, 15});
    QTest::newRow("head -1") << -1 << Names({15, 4, 3, 0});
  }
  void headOutsideTheRingCountsModuloSixteen() {
    QFETCH(int, head);
    QFETCH(QStringList, shown);
    SetNotes({0, 3, 4, 15}, head);
    QVERIFY(Open());
    QCOMPARE(Shown(d_->List1), shown);
  }

  // Walking down from the head at 3, slot 2 holds only blanks and is left out, slot 1 is cut at
  // its NUL, and slot 0 shows all eight characters. OK then repacks the three notes into 0 to 2
  // with the head at 2, ending the shorter ones with a NUL and padding them with blanks.
  void noteLengthsAndBlanks() {
    NoteList& n = WorkingRadioData.NoteList;
    for (auto& note : n.Notes) note.setEmpty();
    n.Notes[0].set("ABCDEFGH");           // eight characters, no NUL
    n.Notes[1].set(std::string("A\0CD", 4));  // cut at the NUL
    n.Notes[2].set("        ");           // blanks only: empty, not listed
    n.Notes[3].set("ABC");
    n.NoteHead = 3;
    QVERIFY(Open());
    QCOMPARE(Shown(d_->List1), QStringList({"ABC", "A", "ABCDEFGH"}));
    QTest::mouseClick(d_->CommandOK, Qt::LeftButton);
    QCOMPARE(Note(2).raw(), std::string("ABC\0    ", 8));
    QCOMPARE(Note(1).raw(), std::string("A\0      ", 8));
    QCOMPARE(Note(0).raw(), std::string("ABCDEFGH"));
    QCOMPARE(int(n.NoteHead), 2);
  }
};

// Creates the application object and runs every private slot of FrmNoteTest as a test.
QTEST_MAIN(FrmNoteTest)
#include "FrmNoteTest.moc"
