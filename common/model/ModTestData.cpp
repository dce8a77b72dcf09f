/*
 * Holds the calibration state and moves it between memory and ".ted" calibration files.
 * ReadTestDataFile and WriteTestDataFile work on a buffer of any size and leave TestDataFileName
 * alone. LoadTestDataFile and SaveTestDataFile wrap them and record the path only when the result
 * is Done. The ByDataFile pair derives the side-file name from a data file and always works on
 * SavedTestData. A write hands a single FileWrite to platform::WriteFilesAtomic.
 */
#include "common/model/ModTestData.h"

#include "common/model/DataFileIO.h"
#include "common/model/ModPreFile.h"
#include "platform/AtomicFile.h"

#include <algorithm>

namespace ModTestData {

bool FactoryMode = false;
TestDataBuffer TestData{};
TestDataBuffer SavedTestData{};
std::string TestDataFileName;
FixedText<128> MarkerFileText;

std::string TestDataFileOf(const std::string& dataPath) {
  return ModPreFile::SideFileName(dataPath, ".ted");
}

FileResult ReadTestDataFile(const std::string& path, std::span<Byte> buf) {
  // Missing is kept apart from Failed so callers can tell an absent file from one that cannot be
  // read; buf is written only on the Done path.
  switch (datafileio::KindOf(path)) {
    case datafileio::Kind::Missing: return FileResult::Missing;
    case datafileio::Kind::Other: return FileResult::Failed;
    case datafileio::Kind::File: break;
  }
  std::vector<std::uint8_t> bytes;
  if (!datafileio::ReadPrefix(path, buf.size(), bytes)) return FileResult::Failed;
  // a file shorter than one record holds no calibration data
  if (bytes.size() < buf.size()) return FileResult::Failed;
  std::copy_n(bytes.begin(), buf.size(), buf.begin());
  return FileResult::Done;
}

FileResult LoadTestDataFile(const std::string& path, std::span<Byte> buf) {
  const FileResult r = ReadTestDataFile(path, buf);
  // Only a Done load replaces the remembered name, so a Missing or Failed load keeps the name that
  // Save offers.
  if (r == FileResult::Done) TestDataFileName = path;
  return r;
}

platform::FileWrite TestDataFileWrite(const std::string& path, std::span<const Byte> buf) {
  // record 1 is put into an existing file without shortening it
  return {path, {buf.begin(), buf.end()}, true};
}

FileResult WriteTestDataFile(const std::string& path, std::span<const Byte> buf) {
  if (!platform::WriteFilesAtomic({TestDataFileWrite(path, buf)})) return FileResult::Failed;
  return FileResult::Done;
}

FileResult SaveTestDataFile(const std::string& path, std::span<const Byte> buf) {
  const FileResult r = WriteTestDataFile(path, buf);
  if (r == FileResult::Done) TestDataFileName = path;
  return r;
}

FileResult LoadTestDataByDataFile(const std::string& dataPath) {
  // SavedTestData is read as a 32-byte span, so a side file shorter than 32 bytes fails and leaves
  // the buffer unchanged; TestData is not touched.
  return LoadTestDataFile(TestDataFileOf(dataPath), SavedTestData);
}

FileResult SaveTestDataByDataFile(const std::string& dataPath) {
  return SaveTestDataFile(TestDataFileOf(dataPath), SavedTestData);
}

}  // namespace ModTestData
