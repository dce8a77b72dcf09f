// Opens arbitrary bytes as a data file of the second model with its channel side file (and, in
// factory mode, its calibration side file), as a band default file, and decodes them as a password
// header. Whatever the bytes, nothing crashes; a refused file leaves the data in memory as they
// were; an accepted one counts as unchanged and survives a save and a second open unchanged.
#include "common/model/Pack.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModTestData.h"
#include "model2/data/Mod_Matrix.h"
#include "fuzz/FuzzFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace M = Model2;

namespace {

using fuzzfiles::Cycle;
using fuzzfiles::Put;

int g_prompts = 0;
std::string g_answer;  // what the password prompt answers with OK

struct Snapshot {
  M::RadioDataRecord work, saved;
  M::ChannelTable workCh, savedCh;
  M::ModTestData::TestDataBuffer ted, savedTed;
  std::string name, password;
  Integer band;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  return {M::ModGlobeV::WorkingRadioData, M::ModGlobeV::SavedRadioData,
          M::ModDataDefine::WorkingChannels, M::ModDataDefine::SavedChannels,
          M::ModTestData::TestData,           M::ModTestData::SavedTestData,
          M::ModGlobeV::DataFileName,         M::Mod_Matrix::FilePassword,
          M::ModMain::BandType};
}

void CheckHeader(const std::uint8_t* data, std::size_t size) {
  M::Mod_Matrix::Header h{};
  std::copy_n(data, std::min(size, h.size()), h.begin());
  const std::string plain = M::Mod_Matrix::DecodeHeader(h);
  if (plain.size() != 16) std::abort();
  const std::string pw = M::Mod_Matrix::GetHeaderPassword(h);
  if (!pw.empty()) {
    // a header: re-encoding its password gives the same bytes
    if (pw.size() != 10) std::abort();
    M::Mod_Matrix::Header again{};
    M::Mod_Matrix::EncodePassword(pw, again);
    if (pw.find('\0') == std::string::npos && again != h) std::abort();
  }
}

}  // namespace

// Input: a control byte, two bytes of channel count, then the content.
//   control bits 0-1: 0 a data file with header and channel side file, 1 the content as the data
//   file (any length), 2 the same as 0 in factory mode with a calibration side file, 3 the content
//   as a headerless file loaded as a band default file (bit 5: the fallback file);
//   bit 2: the channel side file holds count records (otherwise just the content after the
//   record); bit 3: the count bytes are put into the record; bit 4: a password header of the
//   content's first bytes (otherwise no header); bit 6: the prompt answers with that password
//   (otherwise it cancels); bit 7: the data's password already is the file's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    M::ModMain::InitMessageTexts();
    M::Mod_Matrix::PasswordPrompt = [](const std::string&) -> std::optional<std::string> {
      // a wrong answer is asked again; give up after a few rounds
      if (++g_prompts > 3) return std::nullopt;
      return g_answer;
    };
    return true;
  }();
  (void)ready;
  const std::string& g_dir = fuzzfiles::Folder("vq_fuzz_m2datafile");
  CheckHeader(data, size);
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
  g_prompts = 0;

  M::ModTestData::FactoryMode = kind == 2;
  std::string password;
  if (kind == 1) {
    Put(dat, data, size);
  } else {
    const bool header = kind != 3 && (control & 16);
    std::vector<std::uint8_t> rec = Cycle(data, size, M::ModPreFile::RecordSize);
    if (control & 8) {
      rec[6817] = countLo;  // ChannelCount
      rec[6818] = countHi;
    }
    std::vector<std::uint8_t> file;
    if (header) {
      password.assign(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 10));
      M::Mod_Matrix::Header h{};
      M::Mod_Matrix::EncodePassword(password, h);
      file.assign(h.begin(), h.end());
    }
    file.insert(file.end(), rec.begin(), rec.end());
    Put(dat, file.data(), file.size());
    const int count = static_cast<std::int16_t>(rec[6817] | (rec[6818] << 8));
    if (control & 4) {
      const std::size_t n = count > 0 ? static_cast<std::size_t>(std::min(count, 220)) * 108 : 0;
      const auto side = Cycle(data + size / 2, size - size / 2, n);
      Put(fre, side.data(), side.size());
    } else {
      const std::size_t used = std::min(size, M::ModPreFile::RecordSize);
      Put(fre, data + used, size - used);
    }
    if (kind == 2) {
      const std::size_t t = std::min<std::size_t>(size, 20);
      Put(ted, data + size - t, t);
    }
  }
  M::Mod_Matrix::FilePassword.clear();
  if (control & 128) M::Mod_Matrix::FilePassword = password;
  g_answer = control & 64 ? password : std::string("WRONG");

  if (kind == 3) {
    // as a band default file: whatever it holds, the new data count as unchanged
    M::ModPreFile::LoadBandDefault(dat, control & 32);
    if (M::ModPreFile::IsDataModified()) std::abort();
    const int n = M::ModGlobeV::WorkingRadioData.ChannelCount;
    if (n < 0 || n > M::ChannelTableSize) std::abort();
    return 0;
  }

  const Snapshot before = Take();
  if (!M::ModPreFile::OpenDataFile(dat)) {
    if (!(Take() == before)) std::abort();  // a refused file changes nothing
    return 0;
  }
  if (M::ModPreFile::IsDataModified()) std::abort();
  // what was read survives a save and a second open
  const Snapshot opened = Take();
  g_answer = M::Mod_Matrix::FilePassword;  // the save's prompt confirms the data's password
  if (!M::ModPreFile::SaveDataFile(g_dir + "/g.dat")) std::abort();
  if (!M::ModPreFile::OpenDataFile(g_dir + "/g.dat")) std::abort();
  if (M::ModPreFile::IsDataModified()) std::abort();
  if (!(M::ModGlobeV::WorkingRadioData == opened.work)) std::abort();
  if (M::Mod_Matrix::FilePassword != opened.password) std::abort();
  const int n = M::ModGlobeV::WorkingRadioData.ChannelCount;
  for (int i = 0; i < n; ++i)
    if (!(M::ModDataDefine::WorkingChannels[i] == opened.workCh[i])) std::abort();
  return 0;
}
