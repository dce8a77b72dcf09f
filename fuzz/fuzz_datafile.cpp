// Opens arbitrary bytes as a data file with its channel side file, and as a calibration file.
// Whatever the bytes, nothing crashes; a refused file leaves the data in memory as they were; an
// accepted one counts as unchanged and survives a save and a second open unchanged.
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModTestData.h"
#include "fuzz/FuzzFiles.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fuzzfiles::Cycle;
using fuzzfiles::Put;

struct Snapshot {
  RadioDataRecord work, saved;
  ChannelTable workCh, savedCh;
  ModTestData::TestDataBuffer ted, savedTed;
  std::string name;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  return {ModGlobeV::WorkingRadioData, ModGlobeV::SavedRadioData, ModDataDefine::WorkingChannels,
          ModDataDefine::SavedChannels, ModTestData::TestData, ModTestData::SavedTestData,
          ModGlobeV::DataFileName};
}

}  // namespace

// Input: a control byte, two bytes of channel count, then the content.
//   control bits 0-1: 0 data file and channel side file, 1 the content as the data file (any
//   length), 2 the same as 0 in factory mode with a calibration side file, 3 the same as 0
//   loaded as a band default file (bit 5: the fallback file);
//   bit 2: the channel side file holds count records (otherwise just the content after the data
//   file); bit 3: the count bytes are put into the record; bit 4: the 13,123-byte form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& g_dir = fuzzfiles::Folder("vq_fuzz_datafile");
  if (size < 3) return 0;
  const int control = data[0];
  const int kind = control & 3;
  const std::uint8_t countLo = data[1], countHi = data[2];
  data += 3;
  size -= 3;
  const std::string dat = g_dir + "/f.dat";
  const std::string fre = g_dir + "/f.fre";
  const std::string ted = g_dir + "/f.ted";
  std::filesystem::remove_all(fre);
  std::filesystem::remove_all(ted);

  ModTestData::FactoryMode = kind == 2;
  if (kind == 1) {
    Put(dat, data, size);
  } else {
    const std::size_t len = control & 16 ? ModPreFile::ShortDataFileSize : ModPreFile::DataFileSize;
    std::vector<std::uint8_t> rec = Cycle(data, size, len);
    if (control & 8) {
      rec[6906] = countLo;
      rec[6907] = countHi;
    }
    Put(dat, rec.data(), rec.size());
    const int count = static_cast<std::int16_t>(rec[6906] | (rec[6907] << 8));
    if (control & 4) {
      const std::size_t n = count > 0 ? static_cast<std::size_t>(std::min(count, 800)) * 88 : 0;
      const auto side = Cycle(data + size / 2, size - size / 2, n);
      Put(fre, side.data(), side.size());
    } else {
      const std::size_t used = std::min(size, len);
      Put(fre, data + used, size - used);
    }
    if (kind == 2) {
      const std::size_t t = std::min<std::size_t>(size, 40);
      Put(ted, data + size - t, t);
      ModTestData::TestDataBuffer buf{};
      ModTestData::LoadTestDataFile(ted, buf);
    }
  }

  if (kind == 3) {
    // as a band default file: whatever it holds, the new data count as unchanged
    if (control & 32)
      ModPreFile::LoadBandDefaultFile(dat);
    else
      ModPreFile::LoadInitFile(dat);
    if (ModPreFile::IsDataModified()) std::abort();
    const int n = ModGlobeV::WorkingRadioData.ChannelCount;
    if (n < 0 || n > MaxChannels) std::abort();
    return 0;
  }

  const Snapshot before = Take();
  if (!ModPreFile::OpenDataFile(dat)) {
    if (!(Take() == before)) std::abort();  // a refused file changes nothing
    return 0;
  }
  if (ModPreFile::IsDataModified()) std::abort();
  // what was read survives a save and a second open
  const Snapshot opened = Take();
  ModGlobeV::DataFileName = g_dir + "/g.dat";
  if (!ModPreFile::SaveDataFile()) std::abort();
  if (!ModPreFile::OpenDataFile(g_dir + "/g.dat")) std::abort();
  if (ModPreFile::IsDataModified()) std::abort();
  if (!(ModGlobeV::WorkingRadioData == opened.work)) std::abort();
  const int n = ModGlobeV::WorkingRadioData.ChannelCount;
  for (int i = 0; i < n; ++i)
    if (!(ModDataDefine::WorkingChannels[i] == opened.workCh[i])) std::abort();
  return 0;
}
