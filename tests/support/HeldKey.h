#pragma once
// A key held down as X11 delivers it: a press, auto-repeated release/press pairs (the two events
// of a pair share one timestamp) and the last release. A pair can come unmarked, with
// isAutoRepeat false, as X11 sends it while the focus moves between windows. Every event goes
// to the widget that has the keyboard focus when it is sent (or to the active window), so a box
// the key opens gets the events that come while it is up; when a box has closed and no window is
// active, the window given to ReturnTo is made active first, as the window manager does.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <climits>
#include <cstddef>
#include <set>
#include <vector>

namespace testenv {

class HeldKey {
 public:
  // pairs auto-repeated pairs; those numbered (from 1) in unmarked come without the mark.
  HeldKey(Qt::Key key, Qt::KeyboardModifiers modifiers, int pairs, std::set<int> unmarked = {})
      : key_(key), modifiers_(modifiers) {
    static quint64 clock = 100000;  // every hold later than the one before, as a person's are
    quint64 t = clock;
    steps_.push_back({QEvent::KeyPress, false, t});
    t += 500;  // the delay before the first repeat
    for (int i = 1; i <= pairs; ++i, t += 33) {
      const bool mark = !unmarked.count(i);
      steps_.push_back({QEvent::KeyRelease, mark, t});
      steps_.push_back({QEvent::KeyPress, mark, t});
    }
    steps_.push_back({QEvent::KeyRelease, false, t + 20});
    clock = t + 1000;
  }

  void ReturnTo(QWidget* window) { home_ = window; }

  // Sends the next n events, or all that are left; returns how many it sent.
  int Send(int n = INT_MAX) {
    int sent = 0;
    for (; sent < n && next_ < steps_.size(); ++sent) {
      const Step s = steps_[next_++];  // before sending: a box the event opens sends the next
      if (!QApplication::activeWindow() && home_ && home_->isVisible())
        QApplication::setActiveWindow(home_);
      QKeyEvent e(s.type, key_, modifiers_, QStringLiteral("\r"), s.autoRepeat);
      e.setTimestamp(s.time);
      QWidget* to = QApplication::focusWidget();
      if (!to) to = QApplication::activeWindow();
      if (to) QApplication::sendEvent(to, &e);
    }
    return sent;
  }
  // Events not sent yet.
  int Left() const { return int(steps_.size() - next_); }

 private:
  struct Step {
    QEvent::Type type;
    bool autoRepeat;
    quint64 time;
  };
  Qt::Key key_;
  Qt::KeyboardModifiers modifiers_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QPointer<QWidget> home_;
};

}  // namespace testenv
