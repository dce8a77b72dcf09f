#include "common/model/ModTestComm.h"

#include "common/model/DataFileIO.h"
#include "common/model/ModTestData.h"
#include "platform/Profile.h"
#include "platform/ProgramDir.h"

#include <algorithm>

namespace ModTestComm {

std::string FactoryModeMarker(const char* builtInMarker) {
  const std::string v = platform::GetPrivateProfileString(
      "language", "FactoryMarker", "", platform::AppPath() + "/language/mysetup.ini");
  return v.empty() ? std::string(builtInMarker) : v;
}

bool MarkerFileMatches(const char* builtInMarker) {
  const std::string path = platform::AppPath() + "/TestData.ini";
  std::vector<std::uint8_t> bytes;
  if (datafileio::KindOf(path) != datafileio::Kind::File) return false;
  if (!datafileio::ReadPrefix(path, ModTestData::MarkerFileText.size(), bytes)) return false;
  // one 128-character record; a shorter file leaves the rest of the record NUL
  FixedText<128> record;
  std::copy(bytes.begin(), bytes.end(), record.b.begin());
  ModTestData::MarkerFileText = record;
  // cut at the first NUL, then trailing blanks removed: the marker followed by blanks or NUL
  // characters counts, the marker followed by a line break does not
  std::string text = record.raw();
  text.erase(std::min(text.find('\0'), text.size()));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text == FactoryModeMarker(builtInMarker);
}

void CheckFactoryMode() {
  ModTestData::TestData.fill(0);
  ModTestData::SavedTestData = ModTestData::TestData;
  ModTestData::FactoryMode = MarkerFileMatches();
  // this program builds the factory tools but never switches them on
  ModTestData::FactoryMode = false;
}

}  // namespace ModTestComm
