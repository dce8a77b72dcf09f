#pragma once
// Driving a communication-book dialog of either model through real events: typing into its
// in-cell editor and importing or exporting through its buttons with a scripted file dialog.
#include "app/editors/settings/FrmCommuBook.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <string>

namespace booktest {

// Types into the editor just opened over a cell (an empty text deletes all of it).
inline void TypeInEditor(FrmCommuBook* d, const QString& text) {
  QVERIFY(d->Text1->isVisible());
  QVERIFY(QApplication::focusWidget() == d->Text1);
  if (text.isEmpty()) QTest::keyClick(d->Text1, Qt::Key_Delete);
  else QTest::keyClicks(d->Text1, text);
}

// The Export or Import button, the file dialog answering path ("" cancels).
inline void Export(FrmCommuBook* d, testenv::ScriptedFileDialog& files, const std::string& path) {
  files.answer(path);
  QTest::mouseClick(d->CommandOutput, Qt::LeftButton);
}
inline void Import(FrmCommuBook* d, testenv::ScriptedFileDialog& files, const std::string& path) {
  files.answer(path);
  QTest::mouseClick(d->CommandInput, Qt::LeftButton);
}

}  // namespace booktest
