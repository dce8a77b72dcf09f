#pragma once
// What a person would see cut off in a dialog: option and check boxes whose caption runs past
// their width, and lists too narrow for their longest item. Each finding names the control and
// the text (header only; the tests link Qt Widgets).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace testenv {

// Visible option and check boxes of the window whose caption is wider than the room their style
// gives it.
inline QStringList CutCaptions(QWidget* window) {
  QStringList out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    if (!radio && !qobject_cast<QCheckBox*>(b)) continue;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    if (b->fontMetrics().horizontalAdvance(b->text()) > room.width())
      out << b->objectName() + ": " + b->text();
  }
  return out;
}

// The widest item of the list that is wider than the list's text field; empty when every item
// fits.
inline QString TooWideItem(const QComboBox* c) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.editable = c->isEditable();
  const int room =
      c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
  for (int i = 0; i < c->count(); ++i)
    if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > room) return c->itemText(i);
  return {};
}

// Visible lists of the window with an item wider than the list's text field.
inline QStringList NarrowLists(QWidget* window) {
  QStringList out;
  for (QComboBox* c : window->findChildren<QComboBox*>())
    if (c->isVisibleTo(window))
      if (const QString item = TooWideItem(c); !item.isEmpty()) out << c->objectName() + ": " + item;
  return out;
}

}  // namespace testenv
