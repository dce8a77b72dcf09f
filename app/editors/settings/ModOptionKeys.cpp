#include "app/editors/settings/ModOptionKeys.h"

#include "app/kit/Kit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace ModOptionKeys {
namespace {

// After a character the box takes has been typed, the focus moves on as with Tab. The key is
// handed to the box's own filters first, so the box's rules decide what is inserted.
class MoveOnAfterChar : public QObject {
 public:
  explicit MoveOnAfterChar(QLineEdit* box) : QObject(box), box_(box) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (busy_ || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return false;
    const QString t = k->text();
    if (t.size() != 1 || PowerOnTextChar(t.at(0)).isNull()) return false;
    busy_ = true;
    QKeyEvent again(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(),
                    k->count());
    QCoreApplication::sendEvent(box_, &again);
    busy_ = false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(box_, &tab);
    return true;
  }

 private:
  QLineEdit* box_;
  bool busy_ = false;
};

}  // namespace

QChar PowerOnTextChar(QChar c) {
  const char16_t u = c.unicode();
  return u >= 32 && u <= 125 && u != '\\' ? c : QChar();
}

void SetPowerOnTextBox(QLineEdit* box) {
  if (!box) return;
  kit::BlockClipboardKeys(box);
  kit::SetCharFilter(box, PowerOnTextChar, 1);
  kit::EnterAsTab(box);
  kit::SelectAllOnFocus(box);
  // installed last, so it sees a typed key before the filters above
  box->installEventFilter(new MoveOnAfterChar(box));
}

void SetDigitBox(QLineEdit* box, int maxLen) {
  if (!box) return;
  kit::BlockClipboardKeys(box);
  kit::SetCharFilter(box, kit::Digits(), maxLen);
  kit::EnterAsTab(box);
  kit::SelectAllOnFocus(box);
}

void SetEnterMovesOn(QWidget* control) { kit::EnterAsTab(control); }

void SetCancel(QDialog* dialog, QPushButton* cancel) {
  if (!dialog || !cancel) return;
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace ModOptionKeys
