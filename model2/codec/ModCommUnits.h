#pragma once
// Helpers of the second model's codec units (not for use outside model2/codec): the shared
// codec helpers on this model's image, and the marking of the blocks a unit fills.
#include "common/model/ModCommDetail.h"
#include "model2/codec/ModComm.h"

#include <initializer_list>

namespace Model2::ModComm::unit {

using namespace ::ModComm::detail;

inline Image Img() { return Image(CommData); }

struct Range {
  int address;
  int length;
};
// Marks the ranges when the marking rule answers true for the unit's export selection.
void MarkIfNeeded(int exportField, std::initializer_list<Range> ranges);

}  // namespace Model2::ModComm::unit
