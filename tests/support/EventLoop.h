#pragma once
// The event loop of tests that run the real serial-port class without widgets: one core
// application per test program, and running the loop until something holds (header only; the
// tests link Qt Core).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace testenv {

// The test program's core application, made on first use.
inline QCoreApplication* CoreApp() {
  static int argc = 1;
  static char name[] = "vq_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                              : new QCoreApplication(argc, argv);
  return app;
}

// Runs the event loop until pred holds or ms pass; returns pred().
inline bool SpinUntil(const std::function<bool()>& pred, int ms) {
  QElapsedTimer t;
  t.start();
  QTimer tick;  // wakes the loop now and then to look at the clock
  tick.start(5);
  while (!pred() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return pred();
}

}  // namespace testenv
