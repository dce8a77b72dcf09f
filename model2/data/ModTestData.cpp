/*
 * Defines the two calibration buffers, zero-filled, and their set flag, initially false.
 */
#include "model2/data/ModTestData.h"

namespace Model2::ModTestData {

TestDataBuffer TestData{};
TestDataBuffer SavedTestData{};
bool TestDataSet = false;

}  // namespace Model2::ModTestData
