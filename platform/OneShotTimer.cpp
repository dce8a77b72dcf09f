/*
 * Implements the one-shot timer on a QTimer that fires once, with precise timing, and calls
 * OnTimer only if one is set.
 */
#include "platform/OneShotTimer.h"

#include <QTimer>

namespace platform {

QtOneShotTimer::QtOneShotTimer() : timer_(std::make_unique<QTimer>()) {
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] {
    if (OnTimer) OnTimer();
  });
}

QtOneShotTimer::~QtOneShotTimer() = default;

// Starting while active restarts the countdown from the new interval.
void QtOneShotTimer::Start(int milliseconds) { timer_->start(milliseconds); }
void QtOneShotTimer::Stop() { timer_->stop(); }
bool QtOneShotTimer::IsActive() const { return timer_->isActive(); }

}  // namespace platform
