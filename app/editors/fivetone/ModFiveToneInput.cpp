/*
 * Helpers for the boxes of the five-tone dialogs. A single shared event filter swallows Ctrl+C,
 * Ctrl+V and Ctrl+X. HexDigits builds a hex character filter. LeavesBox decides whether a
 * focus-out really leaves a box. Two conversions carry record bytes to QString and back through
 * the platform code-page functions.
 */
#include "app/editors/fivetone/ModFiveToneInput.h"

#include "platform/System.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace ModFiveToneInput {
namespace {

class NoCtrlCVX : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    // Accepting ShortcutOverride keeps the combination from firing a shortcut; the KeyPress that
    // follows is then swallowed.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Shift and keypad flags are ignored, so Ctrl+Shift+V is dropped too, but Ctrl+Alt+V passes.
    const auto mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier) return false;
    if (k->key() != Qt::Key_C && k->key() != Qt::Key_V && k->key() != Qt::Key_X) return false;
    if (e->type() == QEvent::ShortcutOverride) e->accept();
    return true;
  }
};

}  // namespace

void DropCtrlCVX(QWidget* box) {
  // One filter object is created on first use and shared by every box.
  static NoCtrlCVX* f = new NoCtrlCVX;
  box->removeEventFilter(f);
  box->installEventFilter(f);
}

kit::CharFilter HexDigits() { return kit::Chars("0123456789ABCDEF", /*raiseCase=*/true); }

bool LeavesBox(const QEvent* e) {
  if (e->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<const QFocusEvent*>(e)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

QString Ansi(const std::string& s) { return QString::fromStdString(platform::AnsiToUtf8(s)); }
std::string ToAnsi(const QString& s) { return platform::Utf8ToAnsi(s.toStdString()); }

}  // namespace ModFiveToneInput
