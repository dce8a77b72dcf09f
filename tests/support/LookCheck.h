#pragma once
// What a person would see cut off in a dialog: option and check boxes whose caption runs past
// their width, and lists too narrow for their longest item; and display-only boxes and lists whose
// text is drawn too faint to read. Each finding names the control and the text (header only; the
// tests link Qt Widgets and the dialog kit).
#include "app/kit/Kit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <utility>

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

// The colours a text box, text area or list draws its text area with, as drawn: the background
// is the colour most of the area shows, the text the colour farthest from it in brightness.
inline std::pair<QColor, QColor> DrawnTextColours(QWidget* w) {
  QRect area = w->rect().adjusted(3, 3, -3, -3);  // inside the frame
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    area = edit->viewport()->geometry();
  } else if (auto* list = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    area = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                         list);
  }
  const QImage image = w->grab().toImage();
  QHash<QRgb, int> count;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++count[image.pixel(x, y)];
  QRgb back = 0;
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (it.value() > count.value(back)) back = it.key();
  QRgb ink = back;
  auto distance = [back](QRgb c) { return qAbs(qGray(c) - qGray(back)); };
  for (auto it = count.cbegin(); it != count.cend(); ++it)
    if (distance(it.key()) > distance(ink)) ink = it.key();
  return {QColor(back), QColor(ink)};
}

// Disabled boxes and lists of the window that show a text drawn at a contrast below 4.5:1 against
// their background (empty ones are passed over).
inline QStringList FaintTexts(QWidget* window) {
  QStringList out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isEnabled() || !w->isVisibleTo(window)) continue;
    QString text;
    if (auto* box = qobject_cast<QLineEdit*>(w)) text = box->text();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) text = area->toPlainText();
    else if (auto* list = qobject_cast<QComboBox*>(w)) text = list->currentText();
    else continue;
    if (text.trimmed().isEmpty()) continue;
    const auto [back, ink] = DrawnTextColours(w);
    const double contrast = kit::ContrastRatio(back, ink);
    if (contrast < 4.5)
      out << QString("%1: %2 on %3 (%4:1)")
                 .arg(w->objectName(), ink.name(), back.name())
                 .arg(contrast, 0, 'f', 2);
  }
  return out;
}

}  // namespace testenv
