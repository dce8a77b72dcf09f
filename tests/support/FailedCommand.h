#pragma once
// What the tests of a failing command share in both programs (header only): a list redraw that
// fails once it has drawn, factory mode for the length of a test, the message a person sees and
// which parts of a snapshot of the data differ.
#include "common/model/ModTestData.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <new>
#include <tuple>
#include <utility>

namespace testenv {

// While it lives, the redraw reached through hook draws the list and then fails, as a command
// may fail half-way once it has changed the data and shown them.
class FailingRedraw {
 public:
  explicit FailingRedraw(std::function<void()>& hook) : hook_(hook), redraw_(hook) {
    hook_ = [redraw = redraw_] {
      if (redraw) redraw();
      throw std::bad_alloc();
    };
  }
  ~FailingRedraw() { hook_ = redraw_; }
  FailingRedraw(const FailingRedraw&) = delete;
  FailingRedraw& operator=(const FailingRedraw&) = delete;

 private:
  std::function<void()>& hook_;
  std::function<void()> redraw_;
};

// While it lives, factory mode is on, so the calibration bytes go with the data files.
struct FactoryModeOn {
  FactoryModeOn() { ModTestData::FactoryMode = true; }
  ~FactoryModeOn() { ModTestData::FactoryMode = false; }
  FactoryModeOn(const FactoryModeOn&) = delete;
  FactoryModeOn& operator=(const FactoryModeOn&) = delete;
};

// The message of a failed command named name (English).
inline QString FailedCommandText(const QString& name) {
  return QString("\"%1\" could not be completed. The data are as they were before it.").arg(name);
}

// The places (counted from 0) at which two snapshots of the same variables differ, "" when none.
template <class... T>
QString Differing(const std::tuple<T...>& a, const std::tuple<T...>& b) {
  QStringList places;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((std::get<I>(a) == std::get<I>(b) ? void() : void(places << QString::number(I))), ...);
  }(std::index_sequence_for<T...>{});
  return places.join(",");
}

}  // namespace testenv
