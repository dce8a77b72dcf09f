#pragma once
// The second model's factory calibration bytes (16), their copy that belongs to the data file, and
// the calibration files (".ted": the 16 bytes, no header), written and read by the shared
// calibration file routines.
#include "common/model/ModTestData.h"
#include "model2/data/Records.h"

#include <array>
#include <string>

namespace Model2::ModTestData {

constexpr int TestDataSize = 16;
using TestDataBuffer = std::array<Byte, TestDataSize>;
using ::ModTestData::FileResult;

// Set once at start-up from the factory marker file; one flag for whichever program runs.
using ::ModTestData::FactoryMode;
extern TestDataBuffer TestData;       // working values
extern TestDataBuffer SavedTestData;  // the copy that belongs to the data file
using ::ModTestData::TestDataFileName;  // calibration file last loaded or saved

// True once TestData came, in this run, from the radio (a factory read), from a calibration file
// (the calibration dialog's Load, the ".ted" of a data file or band default file) or from the
// calibration dialog's OK. A factory write sends the calibration bytes only then, so that bytes
// nobody has set never overwrite the radio's calibration.
extern bool TestDataSet;

// The calibration side file of a data file ("radio.dat" -> "radio.ted"), named as the first
// program names it.
using ::ModTestData::TestDataFileOf;

// The shared calibration file routines on the 16 bytes: a file's first 16 bytes into a buffer,
// a buffer over the first 16 bytes of a file (both remember the path when they succeed).
using ::ModTestData::LoadTestDataFile;
using ::ModTestData::SaveTestDataFile;

}  // namespace Model2::ModTestData
