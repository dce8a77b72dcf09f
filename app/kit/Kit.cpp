#include "app/kit/Kit.h"

#include "app/kit/ModRidTextMenu.h"
#include "app/kit/Module1.h"
#include "common/model/ModFunLang.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

// Marks a box whose clipboard keys do nothing, whatever order its filters were installed in.
const char* const kNoClipboardKeys = "kitNoClipboardKeys";
// Marks a control on which Enter moves on like Tab, whatever order its filters were installed in.
const char* const kEnterAsTab = "kitEnterAsTab";

bool IsEnter(const QKeyEvent* k) {
  return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

bool IsClipboardKey(const QKeyEvent* k) {
  if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) ||
      k->matches(QKeySequence::Cut))
    return true;
  const auto mods = k->modifiers() & ~Qt::KeypadModifier;
  if (k->key() == Qt::Key_Insert && (mods == Qt::ShiftModifier || mods == Qt::ControlModifier))
    return true;
  return k->key() == Qt::Key_Delete && mods == Qt::ShiftModifier;
}

// Enter moves on like Tab.
class EnterTabFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(e))) {
      if (auto* w = qobject_cast<QWidget*>(watched)) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QWidget* top = w->window();
        // a Tab keystroke on the control itself; controls that keep Tab for themselves still
        // hand the focus on
        QWidget* before = QApplication::focusWidget();
        QCoreApplication::sendEvent(w, &tab);
        if (QApplication::focusWidget() == before && top) {
          QWidget* next = w->nextInFocusChain();
          while (next && next != w && !(next->focusPolicy() & Qt::TabFocus && next->isVisible() &&
                                        next->isEnabled()))
            next = next->nextInFocusChain();
          if (next && next != w) next->setFocus(Qt::TabFocusReason);
        }
      }
      return true;
    }
    return false;
  }
};

// Enter on a push button presses it as Space does: the button goes down on the press and is
// clicked on the release if it is still down; auto-repeats do nothing, and a button whose Enter
// press went elsewhere is not clicked by the release. A held key comes from X11 as auto-repeated
// release/press pairs that share one timestamp; a pair that arrives while the focus moves
// between windows (into a box the button opened, or back from it) may not be marked as a
// repeat, so a press stamped like the Enter release just before it counts as a repeat too.
// Qt leaves Enter to the dialog's default button, which the dialogs here do without, and on an
// auto-default button clicks on every press, auto-repeats included.
class EnterClickFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) {
      // the release will not come here: the button goes up, whatever took the focus
      if (watched == down_) PutUp();
      return false;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (!IsEnter(k)) return false;
    const bool press = e->type() == QEvent::KeyPress;
    const bool repeat = k->isAutoRepeat() || (press && k->timestamp() != 0 &&
                                              k->timestamp() == releaseTime_ &&
                                              k->key() == releaseKey_);
    if (!press) {
      releaseTime_ = k->timestamp();
      releaseKey_ = k->key();
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || button->property(kEnterAsTab).toBool()) return false;
    if (!button->isEnabled() || !button->isVisible()) return false;
    if (press) {
      if (!repeat) {
        PutUp();
        down_ = button;
        button->setDown(true);
      }
    } else if (!repeat && button == down_) {
      down_ = nullptr;
      if (button->isDown()) button->click();  // it may open a box that takes the focus
    }
    return true;
  }

 private:
  void PutUp() {
    if (down_ && down_->isDown()) down_->setDown(false);
    down_ = nullptr;
  }

  QPointer<QPushButton> down_;  // the button an Enter press put down
  quint64 releaseTime_ = 0;
  int releaseKey_ = 0;
};

class SelectAllFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(watched);
      // after the mouse press that brought the focus has placed the cursor
      if (box) QTimer::singleShot(0, box, [box] { if (box && box->hasFocus()) box->selectAll(); });
      if (box) box->selectAll();
    }
    return false;
  }
};

class ClipboardKeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (IsClipboardKey(k)) {
        if (e->type() == QEvent::ShortcutOverride) e->accept();  // no application shortcut either
        return true;
      }
    }
    return false;
  }
};

// Holds a box's insert filter and applies it on every way in: keys, paste, middle click, drop,
// input method and the context menu's Paste.
class InsertGate : public QObject {
 public:
  static constexpr const char* kName = "kit-insert-gate";
  InsertGate(QLineEdit* box, InsertFilter f) : QObject(box), box_(box), filter_(std::move(f)) {
    setObjectName(kName);
  }

  void InsertFiltered(const QString& offered) {
    const QString sel = box_->selectedText();
    int pos = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
    QString before = box_->text();
    if (!sel.isEmpty()) before.remove(pos, sel.size());
    const QString ins = filter_(before, pos, offered);
    if (ins.isEmpty()) {
      return;  // nothing to insert; the text stays as it was, selection included
    }
    box_->insert(ins);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::Drop:
      case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu:
        break;
      default:
        return false;  // the focus-out a box gets while it is destroyed among them
    }
    // resolved from the event: a box whose own destructor has run is no QLineEdit any more
    if (busy_ || qobject_cast<QLineEdit*>(watched) != box_) return false;
    // a read-only or disabled box takes no text, whichever way it comes
    if (box_->isReadOnly() || !box_->isEnabled()) return false;
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (box_->property(kNoClipboardKeys).toBool() && IsClipboardKey(k)) return true;
        if (k->matches(QKeySequence::Paste) ||
            (k->key() == Qt::Key_Insert &&
             (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier)) {
          InsertFiltered(QApplication::clipboard()->text(QClipboard::Clipboard));
          return true;
        }
        const QString t = k->text();
        if (t.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
          return false;
        for (QChar c : t)
          if (c.unicode() < 32 || c.unicode() == 127) return false;  // editing keys
        InsertFiltered(t);
        return true;
      }
      case QEvent::InputMethod: {
        auto* im = static_cast<QInputMethodEvent*>(e);
        if (im->commitString().isEmpty()) return false;
        const QString sel = box_->selectedText();
        int pos = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        QString before = box_->text();
        if (!sel.isEmpty()) before.remove(pos, sel.size());
        const QString ins = filter_(before, pos, im->commitString());
        if (ins == im->commitString()) return false;
        QInputMethodEvent changed(im->preeditString(), im->attributes());
        changed.setCommitString(ins, im->replacementStart(), im->replacementLength());
        busy_ = true;
        QCoreApplication::sendEvent(box_, &changed);
        busy_ = false;
        return true;
      }
      case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->source() == box_ || !d->mimeData() || !d->mimeData()->hasText()) return false;
        box_->deselect();
        box_->setCursorPosition(box_->cursorPositionAt(d->position().toPoint()));
        InsertFiltered(d->mimeData()->text());
        d->acceptProposedAction();
        box_->setFocus(Qt::MouseFocusReason);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::MiddleButton) return false;
        if (!QApplication::clipboard()->supportsSelection()) return false;
        box_->deselect();
        box_->setCursorPosition(box_->cursorPositionAt(m->position().toPoint()));
        InsertFiltered(QApplication::clipboard()->text(QClipboard::Selection));
        return true;
      }
      case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(e);
        QMenu* menu = box_->createStandardContextMenu();
        // the menu's Paste carries the paste shortcut after a tab
        const QString pasteKey =
            '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* paste : menu->actions()) {
          if (!paste->text().endsWith(pasteKey)) continue;
          paste->setObjectName(QStringLiteral("edit-paste"));
          QObject::disconnect(paste, nullptr, box_, nullptr);
          connect(paste, &QAction::triggered, this, [this] {
            InsertFiltered(QApplication::clipboard()->text(QClipboard::Clipboard));
          });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(c->globalPos());
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QLineEdit* box_;
  InsertFilter filter_;
  bool busy_ = false;
};

// Passes a typed character the filter takes on to the box (where the box's own filters insert it
// or not) and then sends the box a Tab keystroke, which moves the focus to the next control.
class TabAfterCharFilter : public QObject {
 public:
  TabAfterCharFilter(QLineEdit* box, CharFilter chars)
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
  CharFilter chars_;
  bool busy_ = false;
};

}  // namespace

int Twips(double twips) { return Module1::TwipsToPixels(twips); }

void Place(QWidget* w, double left, double top, double width, double height) {
  if (!w) return;
  w->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void AlignLabel(QLabel* label, const QWidget* control, double gapTwips) {
  if (!label || !control) return;
  label->adjustSize();
  const int h = label->height();
  const int y = control->y() + (control->height() - h) / 2;
  label->move(control->x() - label->width() - Twips(gapTwips), y);
}

void EnterAsTab(QWidget* control) {
  if (!control) return;
  static EnterTabFilter* f = new EnterTabFilter;
  control->setProperty(kEnterAsTab, true);
  control->removeEventFilter(f);
  control->installEventFilter(f);
}

void EnterPressesButtons(QWidget* window) {
  if (!window) return;
  static EnterClickFilter* f = new EnterClickFilter;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    b->removeEventFilter(f);
    b->installEventFilter(f);
  }
}

void SelectAllOnFocus(QLineEdit* box) {
  if (!box) return;
  static SelectAllFilter* f = new SelectAllFilter;
  box->removeEventFilter(f);
  box->installEventFilter(f);
}

QString FilterInsert(const QString& before, const QString& inserted, const CharFilter& filter,
                     int maxLen) {
  QString out;
  for (QChar c : inserted) {
    if (maxLen >= 0 && before.size() + out.size() >= maxLen) break;
    const QChar r = filter ? filter(c) : c;
    if (!r.isNull()) out += r;
  }
  return out;
}

void SetCharFilter(QLineEdit* box, CharFilter filter, int maxLen) {
  SetInsertFilter(box, [filter = std::move(filter), maxLen](const QString& before, int,
                                                              const QString& inserted) {
    return FilterInsert(before, inserted, filter, maxLen);
  });
}

void SetInsertFilter(QLineEdit* box, InsertFilter filter) {
  if (!box) return;
  for (QObject* old :
       box->findChildren<QObject*>(InsertGate::kName, Qt::FindDirectChildrenOnly)) {
    box->removeEventFilter(old);
    delete old;
  }
  box->installEventFilter(new InsertGate(box, std::move(filter)));
}

CharFilter Ascii() {
  return [](QChar c) { return c.unicode() >= 32 && c.unicode() <= 126 ? c : QChar(); };
}

CharFilter Digits() {
  return [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9' ? c : QChar(); };
}

CharFilter Chars(const QString& allowed, bool raiseCase) {
  return [allowed, raiseCase](QChar c) {
    if (raiseCase && c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return allowed.contains(c) ? c : QChar();
  };
}

CharFilter NameChars() {
  return [](QChar c) {
    const char16_t u = c.unicode();
    return u >= 32 && u <= 126 && u != '\\' && u != '~' ? c : QChar();
  };
}

void TabAfterTypedChar(QLineEdit* box, CharFilter chars) {
  // installed after the box's character filter, so it sees each key first
  if (box) box->installEventFilter(new TabAfterCharFilter(box, std::move(chars)));
}

void BlockClipboardKeys(QWidget* control) {
  if (!control) return;
  static ClipboardKeyFilter* f = new ClipboardKeyFilter;
  control->setProperty(kNoClipboardKeys, true);
  control->removeEventFilter(f);
  control->installEventFilter(f);
}

void NoContextMenu(QWidget* control) { ModRidTextMenu::HookTextMenu(control); }

namespace {
// Relative luminance of an sRGB colour.
double Luminance(const QColor& c) {
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void ReadableWhenDisabled(QWidget* control) {
  constexpr double kContrast = 7.0;
  QPalette pal = control->palette();
  const QColor ink = pal.color(QPalette::Active, QPalette::Text);
  const QColor paper = pal.color(QPalette::Disabled, QPalette::Base);
  const QColor backs[] = {paper, pal.color(QPalette::Disabled, QPalette::Button),
                          pal.color(QPalette::Disabled, QPalette::Window)};
  // from half way towards the background back to the enabled text colour itself
  QColor grey = ink;
  for (int step = 10; step >= 0; --step) {
    const double t = step / 20.0;
    const QColor c = QColor::fromRgbF(ink.redF() + (paper.redF() - ink.redF()) * t,
                                      ink.greenF() + (paper.greenF() - ink.greenF()) * t,
                                      ink.blueF() + (paper.blueF() - ink.blueF()) * t);
    bool readable = true;
    for (const QColor& back : backs) readable = readable && ContrastRatio(c, back) >= kContrast;
    if (readable) {
      grey = c;
      break;
    }
  }
  for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    pal.setColor(QPalette::Disabled, role, grey);
  control->setPalette(pal);
}

void SetCheck(QCheckBox* box, int value) {
  if (box) box->setChecked(value == 1);
}

int CheckValue(const QCheckBox* box) { return box && box->isChecked() ? 1 : 0; }

QString OptionText(int id) {
  return QString::fromStdString(ModFunLang::GetSectionText("OPTION", id));
}

QString LangText(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }

}  // namespace kit
