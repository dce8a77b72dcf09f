#pragma once
// What the channel editors' tests do alike on real widgets: read a list's entries, retype a box
// through the keyboard, and list the inputs a person can see and use.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QTest>

namespace chedit_test {

inline QStringList Items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

// Replaces a box's text by typing.
inline void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  QCOMPARE(QApplication::focusWidget(), box);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// The text boxes, lists and check boxes of a dialog that are visible and enabled.
inline QList<QWidget*> EnabledInputs(const QWidget* dialog) {
  QList<QWidget*> out;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
      out << w;
  }
  return out;
}

}  // namespace chedit_test
