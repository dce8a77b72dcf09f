#pragma once
// What a person would see cut off in a dialog: captions of option and check boxes and buttons,
// labels and frame titles that run past their control, and lists too narrow for their longest
// item; and display-only boxes and lists whose text is drawn too faint to read. Each finding
// names the control and the text (header only; the tests link Qt Widgets and the dialog kit).
#include "app/kit/Kit.h"
#include "app/kit/KitDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <utility>

namespace testenv {

// Which controls a check looks at: those a person sees now, or every control of the window,
// the hidden ones and those shown only in some states included.
enum class Controls { Visible, All };

inline bool LookedAt(QWidget* w, QWidget* window, Controls which) {
  return which == Controls::All || w->isVisibleTo(window);
}

// A caption as drawn: a single "&" marks the mnemonic and is not drawn, "&&" draws "&".
inline QString DrawnCaption(const QString& text) {
  QString out;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Option and check boxes and push buttons of the window whose caption is wider than the room
// their style gives it.
inline QStringList CutCaptions(QWidget* window, Controls which = Controls::Visible) {
  QStringList out;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!LookedAt(b, window, which) || b->text().isEmpty()) continue;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    else if (!qobject_cast<QPushButton*>(b)) continue;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(contents, &opt, b);
    if (b->fontMetrics().horizontalAdvance(DrawnCaption(b->text())) > room.width())
      out << b->objectName() + ": " + b->text();
  }
  return out;
}

// Labels of the window whose text runs past their width (or, for a label that wraps its text,
// past its height), and frames whose title runs past their width.
inline QStringList CutLabels(QWidget* window, Controls which = Controls::Visible) {
  QStringList out;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!LookedAt(l, window, which) || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      continue;
    const QRect room = l->contentsRect();
    const QString text = l->buddy() ? DrawnCaption(l->text()) : l->text();
    bool cut = false;
    if (l->wordWrap()) {
      cut = l->fontMetrics()
                .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                .height() > room.height();
    } else {
      for (const QString& line : text.split('\n'))
        cut = cut || l->fontMetrics().horizontalAdvance(line) > room.width();
    }
    if (cut) out << l->objectName() + ": " + l->text();
  }
  for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
    if (!LookedAt(g, window, which) || g->title().isEmpty()) continue;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (label.left() + g->fontMetrics().horizontalAdvance(DrawnCaption(g->title())) > g->width())
      out << g->objectName() + ": " + g->title();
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

// Lists of the window with an item wider than the list's text field.
inline QStringList NarrowLists(QWidget* window, Controls which = Controls::Visible) {
  QStringList out;
  for (QComboBox* c : window->findChildren<QComboBox*>())
    if (LookedAt(c, window, which))
      if (const QString item = TooWideItem(c); !item.isEmpty()) out << c->objectName() + ": " + item;
  return out;
}

// Every text of every control of the window that a person would see cut off, were the control
// shown: captions, buttons, labels, frame titles and list items.
inline QStringList CutTexts(QWidget* window) {
  return CutCaptions(window, Controls::All) + CutLabels(window, Controls::All) +
         NarrowLists(window, Controls::All);
}

// The texts cut off in a dialog as a person's opening shows it (opened runs once it is shown),
// each named after the dialog's class.
inline QStringList CutTextsOfDialog(QDialog& d, const std::function<void()>& opened = {}) {
  if (auto* k = qobject_cast<KitDialog*>(&d)) k->Load();
  d.show();
  QApplication::processEvents();
  if (opened) opened();
  QStringList found;
  for (const QString& f : CutTexts(&d)) found << d.metaObject()->className() + (" " + f);
  d.hide();
  return found;
}

// The same for a dialog of type D made from args.
template <class D, class... A>
QStringList CutTextsOf(A&&... args) {
  D d(std::forward<A>(args)...);
  return CutTextsOfDialog(d);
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
