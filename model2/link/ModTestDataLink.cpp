#include "model2/link/ModTestDataLink.h"

#include "model2/data/ModTestData.h"

namespace Model2::ModTestData {

namespace {
// The bytes of a factory read, held until the read has succeeded: a read that fails leaves the
// calibration bytes being edited as they were, like the rest of the data.
TestDataBuffer g_readBytes{};
bool g_readPending = false;
}  // namespace

const ::ModTestData::TransferProfile& TransferProfile() {
  static const ::ModTestData::TransferProfile p = [] {
    ::ModTestData::TransferProfile t;
    t.data = TestData;
    t.readData = g_readBytes;
    t.radioBytes.assign(std::begin(RadioBytes), std::end(RadioBytes));
    t.bytesSet = [] { return TestDataSet; };
    t.bytesRead = [] { g_readPending = true; };
    t.readSucceeded = [] {
      if (!g_readPending) return;
      g_readPending = false;
      TestData = g_readBytes;
      TestDataSet = true;
    };
    return t;
  }();
  return p;
}

::ModCommFun::CalibrationLink* Link() { return ::ModTestData::Link(TransferProfile()); }

}  // namespace Model2::ModTestData
