/*
 * Zeroes the calibration bytes and their saved copy so they compare equal, clears the set flag,
 * then takes factory mode from the marker check.
 */
#include "model2/data/ModTestComm.h"

#include "common/model/ModTestComm.h"
#include "model2/data/ModTestData.h"

namespace Model2::ModTestComm {

void CheckFactoryMode() {
  ModTestData::TestData.fill(0);
  ModTestData::SavedTestData = ModTestData::TestData;
  ModTestData::TestDataSet = false;
  ModTestData::FactoryMode = ::ModTestComm::MarkerFileMatches(DefaultFactoryModeMarker);
}

}  // namespace Model2::ModTestComm
