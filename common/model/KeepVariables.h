#pragma once
// Copies of process-wide variables taken before something that may fail half-way, and what puts
// those copies back.
#include <functional>
#include <memory>
#include <tuple>

namespace datakeep {

// Copies of the variables given, and what puts those copies back into them.
template <class... T>
std::function<void()> KeepVariables(T&... vars) {
  auto kept = std::make_shared<const std::tuple<T...>>(vars...);
  return [kept, &vars...] { std::tie(vars...) = *kept; };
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
