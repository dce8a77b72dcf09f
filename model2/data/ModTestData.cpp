#include "model2/data/ModTestData.h"

#include "common/model/ModPreFile.h"

namespace Model2::ModTestData {

TestDataBuffer TestData{};
TestDataBuffer SavedTestData{};
bool TestDataSet = false;

std::string TestDataFileOf(const std::string& dataPath) {
  return ::ModPreFile::SideFileName(dataPath, ".ted");
}

}  // namespace Model2::ModTestData
