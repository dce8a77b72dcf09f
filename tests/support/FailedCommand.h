#pragma once
// What the tests of a failing command share in both programs (header only): a list redraw that
// fails once it has drawn, factory mode for the length of a test, the message a person sees, and
// snapshots of named variables: which of them differ, and which variables a list of kept ones
// holds that a snapshot does not, or the other way round.
#include "common/model/ModTestData.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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

// A variable and the name a test reports it by (VQ_NAMED).
template <class T>
struct NamedVariable {
  const char* name;
  const T& value;
};
#define VQ_NAMED(v) ::testenv::NamedVariable<std::remove_cvref_t<decltype(v)>>{#v, v}

// Copies of variables, with their names and where they live.
template <class... T>
struct Snapshot {
  QStringList names;
  std::vector<const void*> addresses;
  std::tuple<T...> values;
};

template <class... T>
Snapshot<T...> Take(NamedVariable<T>... v) {
  return {{QString(v.name)...}, {&v.value...}, {v.value...}};
}

// The names of the variables whose copies differ, "" when none.
template <class... T>
QString Differing(const Snapshot<T...>& a, const Snapshot<T...>& b) {
  QStringList names;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((std::get<I>(a.values) == std::get<I>(b.values) ? void() : void(names << a.names[I])), ...);
  }(std::index_sequence_for<T...>{});
  return names.join(", ");
}

// How a snapshot falls short of a list of kept variables (given by where they live): the kept
// ones it lacks, by their place in the list (counted from 0), and those it holds that the list
// does not keep, by name; "" when it holds exactly the list's variables.
template <class... T>
QString NotMatching(const Snapshot<T...>& s, const std::vector<const void*>& kept) {
  QStringList out;
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (std::find(s.addresses.begin(), s.addresses.end(), kept[i]) == s.addresses.end())
      out << QString("kept variable %1 is not compared").arg(i);
  for (qsizetype i = 0; i < s.names.size(); ++i)
    if (std::find(kept.begin(), kept.end(), s.addresses[i]) == kept.end())
      out << s.names[i] + " is not kept";
  return out.join("; ");
}

}  // namespace testenv
