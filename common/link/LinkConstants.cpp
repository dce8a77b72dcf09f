/*
 * Builds the setup file path under the program folder and reads values from its "language"
 * section; SetSetupFile changes the path only for reads made after it.
 */
#include "common/link/LinkConstants.h"

#include "platform/Profile.h"
#include "platform/ProgramDir.h"

namespace LinkConstants {

namespace {
std::string gSetupFile = DefaultSetupFile;

std::string SetupValue(const char* key) {
  return platform::GetPrivateProfileString("language", key, "", SetupFilePath(), 129);
}
}  // namespace

void SetSetupFile(const std::string& relativePath) {
  // An empty path restores DefaultSetupFile.
  gSetupFile = relativePath.empty() ? std::string(DefaultSetupFile) : relativePath;
}

std::string SetupFilePath() { return platform::AppPath() + "/" + gSetupFile; }

std::string FactoryWakeUpWord() {
  const std::string v = SetupValue("FactoryWord");
  // The stored word is used only if it is exactly WakeUpLength capital letters A to Z; anything
  // else gives DefaultFactoryWakeUpWord.
  bool ok = v.size() == WakeUpLength;
  for (char c : v) ok = ok && c >= 'A' && c <= 'Z';
  return ok ? v : std::string(DefaultFactoryWakeUpWord);
}

std::string FactoryModeMarker() { return ModTestComm::FactoryModeMarker(); }

}  // namespace LinkConstants
