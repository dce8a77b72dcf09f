#pragma once
// Factory calibration data: the 32 bytes at radio memory 0000h-001Fh (transmit power levels,
// frequency adjustment, deviation, microphone sensitivity, CTCSS levels, squelch and AGC of both
// bands), their copy that belongs to the data file, and the calibration files (".ted": the 32
// bytes in index order, no header). The bytes are the radio's own values; nothing checks them.
#include "common/model/FixedText.h"
#include "common/model/Records.h"
#include "platform/AtomicFile.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ModTestData {

constexpr int TestDataSize = 32;
using TestDataBuffer = std::array<Byte, TestDataSize>;

extern bool FactoryMode;               // set once at start-up; always off in the first program
extern TestDataBuffer TestData;        // working values; index i is radio address i
extern TestDataBuffer SavedTestData;   // the copy that belongs to the data file
extern std::string TestDataFileName;   // calibration file last loaded or saved; offered by Save
extern FixedText<128> MarkerFileText;  // what the start-up check read from the marker file

enum class FileResult { Done, Missing, Failed };

// Reads record 1 (the first buf.size() bytes: 32 here, 16 for the second model) of a calibration
// file into buf and remembers the path. Missing: nothing changes. Failed (unreadable, shorter than
// the record, not a file): nothing changes either.
FileResult LoadTestDataFile(const std::string& path, std::span<Byte> buf);
// Writes buf as record 1, keeping whatever an existing file holds after it, atomically, and
// remembers the path. On failure the old file and the remembered path are unchanged.
FileResult SaveTestDataFile(const std::string& path, std::span<const Byte> buf);

// The calibration side file of a data file, read into / written from SavedTestData.
FileResult LoadTestDataByDataFile(const std::string& dataPath);
FileResult SaveTestDataByDataFile(const std::string& dataPath);

// The name of the calibration side file of a data file ("radio.dat" -> "radio.ted").
std::string TestDataFileOf(const std::string& dataPath);

// The file routines of any size of calibration buffer (the second model keeps 16 bytes), none of
// which remembers the path:
// Reads the first buf.size() bytes of path into buf; a shorter file is Failed and changes nothing.
FileResult ReadTestDataFile(const std::string& path, std::span<Byte> buf);
// What a save of buf to path writes: buf over the start of the existing file, which keeps the
// bytes beyond it.
platform::FileWrite TestDataFileWrite(const std::string& path, std::span<const Byte> buf);
// Writes those bytes atomically; on failure the old file is unchanged.
FileResult WriteTestDataFile(const std::string& path, std::span<const Byte> buf);

}  // namespace ModTestData
