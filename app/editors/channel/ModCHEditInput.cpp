#include "app/editors/channel/ModCHEditInput.h"

#include "common/model/Frequency.h"
#include "common/model/ModPubFun.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace ModCHEditInput {
namespace {

// Passes a typed character on to the box (where its character filter inserts it or not) and
// then sends the box a Tab keystroke, which moves the focus to the next control.
class TabAfterCharFilter : public QObject {
 public:
  TabAfterCharFilter(QLineEdit* box, kit::CharFilter chars)
      : QObject(box), box_(box), chars_(std::move(chars)) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (busy_ || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    if (t.size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    const QChar c = t.at(0);
    if (c.unicode() < 32 || c.unicode() > 126) return false;  // editing keys; non-ASCII is refused
    if (chars_(c).isNull()) return false;                      // refused: the focus stays
    QKeyEvent again(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
    busy_ = true;
    QCoreApplication::sendEvent(box_, &again);
    busy_ = false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box_, &tab);
    return true;
  }

 private:
  QLineEdit* box_;
  kit::CharFilter chars_;
  bool busy_ = false;
};

}  // namespace

kit::CharFilter FreqChars() { return kit::Chars("0123456789.", false); }

kit::CharFilter NameChars() {
  return [](QChar c) {
    const auto u = c.unicode();
    return u >= 32 && u <= 126 && c != '\\' && c != '~' ? c : QChar();
  };
}

void SetupTextBox(QLineEdit* box, kit::CharFilter chars, int maxLen) {
  kit::EnterAsTab(box);
  kit::BlockClipboardKeys(box);
  kit::SelectAllOnFocus(box);
  kit::SetCharFilter(box, std::move(chars), maxLen);
}

void TabAfterTypedChar(QLineEdit* box, kit::CharFilter chars) {
  // installed after the box's character filter, so it sees each key first
  box->installEventFilter(new TabAfterCharFilter(box, std::move(chars)));
}

QString TenthsText(int tenths) {
  QString s = QString::fromStdString(freq::FormatScaled(tenths, 1, 1, 1));
  // no integer digit before the point when the whole part is 0
  if (s.startsWith("0.")) s.remove(0, 1);
  else if (s.startsWith("-0.")) s.remove(1, 1);
  return s;
}

int TextToTenths(const QString& text) {
  const auto v = freq::ParseScaled(text.toStdString(), 1);
  if (!v || *v > 32767 || *v < -32768) return 0;
  return static_cast<int>(*v);
}

void SetItem(QComboBox* list, int n, const QString& text) {
  if (n < list->count()) list->setItemText(n, text);
  else list->addItem(text);
}

int Position(const QComboBox* list) { return list->currentIndex() < 0 ? 0 : list->currentIndex(); }

void SelectPosition(QComboBox* list, int position) {
  if (list->count() == 0) {
    list->setCurrentIndex(-1);
    return;
  }
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : 0);
}

void RebuildSquelchList(QComboBox* shown, QComboBox* full, int reverse, const QComboBox* rxToneType,
                        const QComboBox* txToneType, const QComboBox* signalling) {
  const QSignalBlocker blockShown(shown);
  const QSignalBlocker blockFull(full);
  // the choice made so far is kept in the full list
  if (!shown->currentText().isEmpty())
    ModPubFun::SelectComboText(*full, shown->currentText());
  else
    full->setCurrentIndex(full->count() > 0 ? 0 : -1);

  shown->clear();
  if (full->count() == 0) return;
  shown->addItem(full->itemText(0));
  if (reverse != 0 && reverse != 1) {
    shown->setCurrentIndex(-1);
    return;
  }
  const QComboBox* side = reverse == 1 ? txToneType : rxToneType;
  const bool tone = side->currentIndex() != 0;  // no selection counts as a tone
  const bool signal = signalling->currentIndex() >= 1;
  if (tone && signal) {
    for (int i = 1; i <= 4 && i < full->count(); ++i) shown->addItem(full->itemText(i));
  } else if (tone) {
    if (full->count() > 1) shown->addItem(full->itemText(1));
  } else if (signal) {
    if (full->count() > 2) shown->addItem(full->itemText(2));
  }
  ModPubFun::SelectComboText(*shown, full->currentText());
}

bool IsAmBand(const QString& rxText) {
  const auto f = freq::ParseMHz(rxText.toStdString());
  return f && *f >= MHz(100) && *f < MHz(200);
}

}  // namespace ModCHEditInput
