#pragma once
// Copies of process-wide variables taken before something that may fail half-way, and what puts
// those copies back.
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace datakeep {

// Copies of the variables given, and what puts those copies back into them.
template <class... T>
std::function<void()> KeepVariables(T&... vars) {
  auto kept = std::make_shared<const std::tuple<T...>>(vars...);
  return [kept, &vars...] { std::tie(vars...) = *kept; };
}

// The same for a list of variables held as a tuple of references (std::tie).
template <class... T>
std::function<void()> KeepVariables(const std::tuple<T&...>& vars) {
  return std::apply([](T&... v) { return KeepVariables(v...); }, vars);
}

// Where the variables of such a list live, in its order.
template <class... T>
std::vector<const void*> AddressesOf(const std::tuple<T&...>& vars) {
  return std::apply([](T&... v) { return std::vector<const void*>{&v...}; }, vars);
}

// Once a step has failed: puts the copy back and shows the data again; without a copy (nothing
// was kept) it does neither. Neither may fail any further.
inline void PutBack(const std::function<void()>& restore, const std::function<void()>& show) {
  if (!restore) return;
  try {
    restore();
  } catch (...) {
  }
  try {
    if (show) show();
  } catch (...) {
  }
}

}  // namespace datakeep
