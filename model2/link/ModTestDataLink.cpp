/*
 * Builds, on first use, the transfer profile that binds the shared calibration exchange to this
 * model's bytes, the bytes kept from the radio and the set flag, and hands that profile to the
 * shared Link.
 */
#include "model2/link/ModTestDataLink.h"

#include "model2/data/ModTestData.h"

namespace Model2::ModTestData {

const ::ModTestData::TransferProfile& TransferProfile() {
  static const ::ModTestData::TransferProfile p = [] {
    ::ModTestData::TransferProfile t;
    t.data = TestData;
    t.radioBytes.assign(std::begin(RadioBytes), std::end(RadioBytes));
    t.bytesSet = [] { return TestDataSet; };
    // bytes read from a radio count as set
    t.readApplied = [] { TestDataSet = true; };
    return t;
  }();
  return p;
}

::ModCommFun::CalibrationLink* Link() { return ::ModTestData::Link(TransferProfile()); }

}  // namespace Model2::ModTestData
