#pragma once
#include "common/model/FixedText.h"

#include <string>

namespace ModShowFreFun {

// A fixed-length text field as text: trailing blanks removed, cut at the first NUL character.
template <std::size_t N>
std::string GetFixedText(const FixedText<N>& t) { return t.text(); }
std::string GetFixedText(const std::string& raw);

}  // namespace ModShowFreFun
