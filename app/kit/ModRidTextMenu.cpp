#include "app/kit/ModRidTextMenu.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace ModRidTextMenu {
namespace {

// One filter serves every hooked box; it swallows the right button and the context-menu request.
class TextMenuFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) return true;
        break;
      case QEvent::ContextMenu:
        return true;
      default:
        break;
    }
    return QObject::eventFilter(watched, e);
  }
};

TextMenuFilter* Filter() {
  static TextMenuFilter* f = new TextMenuFilter;  // lives as long as the process
  return f;
}

}  // namespace

void HookTextMenu(QWidget* textBox) {
  if (!textBox) return;
  textBox->removeEventFilter(Filter());  // a second hook does not stack
  textBox->installEventFilter(Filter());
}

void UnhookTextMenu(QWidget* textBox) {
  if (textBox) textBox->removeEventFilter(Filter());
}

}  // namespace ModRidTextMenu
