#include "model2/data/ModPreFile.h"

#include "common/model/DataCompare.h"
#include "common/model/DataFileIO.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModPreFileBand.h"
#include "common/model/Pack.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/ModTestData.h"
#include "platform/AtomicFile.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace Model2::ModPreFile {

std::function<void(const std::string&, bool)> BandDefaultLoader = LoadBandDefault;

namespace {

constexpr int OtherCode = 48;

// Texts by code; a code without a text of its own uses code 48's.
constexpr std::array<const char*, 56> BandCodeTable = [] {
  std::array<const char*, 56> t{};
  t[0] = "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)";
  t[1] = "Rx(66 - 87.9950 MHz) Tx(66 - 87.9950 MHz)";
  t[2] = "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)";
  t[3] = "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)";
  t[4] = "Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)";
  t[5] = "Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)";
  t[6] = "Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)";
  t[7] = t[3];
  t[16] = "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)";
  t[17] = "Rx(243 - 247.9950 MHz) Tx(243 - 247.9950 MHz)";
  t[18] = "Rx(200 - 229.9950 MHz) Tx(200 - 229.9950 MHz)";
  t[19] = "Rx(230 - 249.9950 MHz) Tx(230 - 249.9950 MHz)";
  t[20] = "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)";
  t[21] = "Rx(220 - 279.9950 MHz) Tx(220 - 279.9950 MHz)";
  t[22] = "Rx(216 - 279.9950 MHz) Tx(222 - 224.9950 MHz)";
  t[23] = "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)";
  t[32] = "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)";
  t[33] = "Rx(350 - 369.9950 MHz) Tx(350 - 369.9950 MHz)";
  t[34] = "Rx(350 - 389.9950 MHz) Tx(350 - 389.9950 MHz)";
  for (int c = 35; c <= 39; ++c) t[c] = t[32];
  t[48] = "Rx(400 - 469.99750 MHz) Tx(400 - 469.99750 MHz)";
  t[49] = "Rx(400 - 489.99750 MHz) Tx(400 - 489.99750 MHz)";
  t[50] = "Rx(430 - 439.99750 MHz) Tx(430 - 439.99750 MHz)";
  t[51] = "Rx(420 - 449.99750 MHz) Tx(420 - 449.99750 MHz)";
  t[52] = "Rx(350 - 511.99750 MHz) Tx(400 - 489.99750 MHz)";
  t[53] = "Rx(440 - 511.99750 MHz) Tx(440 - 511.99750 MHz)";
  t[54] = "Rx(410 - 429.99750 MHz) Tx(410 - 429.99750 MHz)";
  t[55] = "Rx(400 - 429.99750 MHz) Tx(400 - 429.99750 MHz)";
  return t;
}();

}  // namespace

std::string GetBandText(int code) {
  if (code < 0 || code >= static_cast<int>(BandCodeTable.size()) || !BandCodeTable[code])
    return BandCodeTable[OtherCode];
  return BandCodeTable[code];
}

int GetBandCode(const std::string& text) {
  // Codes in ascending order, skipping those without a text of their own.
  for (int code = 0; code < static_cast<int>(BandCodeTable.size()); ++code)
    if (BandCodeTable[code] && text == BandCodeTable[code]) return code;
  return OtherCode;
}

namespace {
void Redraw() {
  if (ModShowFreFun::ReShowListByData) ModShowFreFun::ReShowListByData();
}
}  // namespace

void NewDataFile() {
  Mod_Matrix::FilePassword.clear();  // the password belongs to the data it came with
  ModDataDefine::InitRadioData();
  Redraw();
}

bool ChangeBandText(const std::string& text) {
  if (text == ModMain::BandText) return false;
  if (!::ModPreFile::ConfirmClearFreq()) return false;
  ModMain::BandText = text;
  ModMain::BandType = static_cast<Integer>(GetBandCode(text));
  ModMain::ParseBandLimits();
  NewDataFile();
  return true;
}

// ---- change detection --------------------------------------------------------------------

namespace {

using ::ModPreFile::ChannelFileName;

// The record in the shared normal form of change detection; the book's entry numbers, which only
// say where an entry stands, do not count.
void Canonical(RadioDataRecord& r) {
  datacompare::CanonicalSignal(r.Signal);
  for (auto& b : r.CommBook) {
    datacompare::Canonical(b);
    b.EntryNo = 0;
  }
}

int Used(Integer count) { return std::clamp<int>(count, 0, ChannelTableSize); }

}  // namespace

Integer FindFileChannel(const ChannelRecord& ch) {
  return static_cast<Integer>(ModDataDefine::WorkingStore().Find(ch.ChannelNo));
}

bool IsSameAsFile() {
  const RadioDataRecord& w = ModGlobeV::WorkingRadioData;
  const RadioDataRecord& s = ModGlobeV::SavedRadioData;
  // the band code in force is what a save would store
  if (ModMain::BandType != s.BandType) return false;
  if (w.ChannelCount != s.ChannelCount) return false;

  RadioDataRecord cw = w;
  RadioDataRecord cs = s;
  cw.BandType = s.BandType;
  Canonical(cw);
  Canonical(cs);
  if (!(cw == cs)) return false;

  using Table = std::span<const ChannelRecord>;
  if (!datacompare::SamePairedChannels(Table(ModDataDefine::WorkingChannels),
                                       Table(ModDataDefine::SavedChannels), Used(s.ChannelCount)))
    return false;

  if (ModTestData::FactoryMode && ModTestData::TestData != ModTestData::SavedTestData) return false;
  return true;
}

bool IsDataModified() { return !IsSameAsFile(); }

// ---- working data and saved copy ----------------------------------------------------------

void SaveWorkToFileCopy() {
  if (ModTestData::FactoryMode) ModTestData::SavedTestData = ModTestData::TestData;
  ModGlobeV::WorkingRadioData.BandType = ModMain::BandType;
  ModGlobeV::SavedRadioData = ModGlobeV::WorkingRadioData;
  // entries beyond the count keep what they held
  std::copy_n(ModDataDefine::WorkingChannels.begin(), Used(ModGlobeV::SavedRadioData.ChannelCount),
              ModDataDefine::SavedChannels.begin());
}

void LoadWorkFromFileCopy() {
  if (ModTestData::FactoryMode) ModTestData::TestData = ModTestData::SavedTestData;
  ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;
  // the band limits follow the band code stored in the data
  ModMain::BandType = ModGlobeV::WorkingRadioData.BandType;
  ModMain::BandText = GetBandText(ModMain::BandType);
  ModMain::ParseBandLimits();
  std::copy_n(ModDataDefine::SavedChannels.begin(), Used(ModGlobeV::WorkingRadioData.ChannelCount),
              ModDataDefine::WorkingChannels.begin());
}

// ---- files --------------------------------------------------------------------------------

namespace {

using platform::FileWrite;

void ShowFileError() {
  platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
}

// What a data file or band default file holds with its side files, read without changing
// anything.
struct Contents {
  RadioDataRecord rec;
  ChannelTable channels{};  // 0 .. ChannelCount-1 from the side file, the rest as the saved table
  ModTestData::TestDataBuffer ted{};
  bool tedRead = false;
};

// The record at offset of a file's first bytes, then the side files of path. False: not a data
// file this program can use (too short, a channel count outside the table, a missing or short
// channel side file, in factory mode a calibration side file that cannot be read).
bool ReadContents(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  std::size_t offset, Contents& out) {
  if (bytes.size() < offset + RecordSize) return false;
  if (!pack::Unpack(out.rec, bytes.data() + offset, RecordSize)) return false;
  const int count = out.rec.ChannelCount;
  if (count < 0 || count > ChannelTableSize) return false;
  out.channels = ModDataDefine::SavedChannels;
  if (!datafileio::ReadRecords(ChannelFileName(path), count, ChannelFileRecordSize,
                               std::span<ChannelRecord>(out.channels)))
    return false;
  out.ted = ModTestData::SavedTestData;
  out.tedRead = false;
  if (ModTestData::FactoryMode) {
    // a data file without calibration side file keeps the calibration bytes in memory
    switch (::ModTestData::ReadTestDataFile(ModTestData::TestDataFileOf(path), out.ted)) {
      case ModTestData::FileResult::Done: out.tedRead = true; break;
      case ModTestData::FileResult::Missing: break;
      case ModTestData::FileResult::Failed: return false;
    }
  }
  return true;
}

// The contents become the saved copy.
void PutInSavedCopy(const Contents& c, const std::string& path) {
  ModGlobeV::SavedRadioData = c.rec;
  ModDataDefine::SavedChannels = c.channels;
  ModTestData::SavedTestData = c.ted;
  if (c.tedRead) {
    ModTestData::TestDataFileName = ModTestData::TestDataFileOf(path);
    // The working bytes take them right after. Sixteen 00h bytes are what a data file saved
    // before anybody set the calibration carries: they count as not set, so a factory write never
    // sends them over the radio's own calibration.
    ModTestData::TestDataSet = c.ted != ModTestData::TestDataBuffer{};
  }
}

// A band default file into the saved copy and the working data, with the band code in force;
// false (nothing changed) when it cannot be used.
bool ReadBandDefaults(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  auto c = std::make_unique<Contents>();
  if (!datafileio::ReadPrefix(path, RecordSize, bytes) || !ReadContents(path, bytes, 0, *c))
    return false;
  c->rec.BandType = ModMain::BandType;
  PutInSavedCopy(*c, path);
  LoadWorkFromFileCopy();
  return true;
}

}  // namespace

std::vector<std::uint8_t> PackDataFile(const RadioDataRecord& rec, const Mod_Matrix::Header& header) {
  std::vector<std::uint8_t> out(header.begin(), header.end());
  const auto body = pack::Pack(rec);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

bool SaveDataFile() { return SaveDataFile(ModGlobeV::DataFileName); }

bool SaveDataFile(const std::string& path) {
  if (auto typed = Mod_Matrix::AskPassword(Mod_Matrix::FilePassword))
    Mod_Matrix::FilePassword = *typed;
  Mod_Matrix::EncodePassword(Mod_Matrix::FilePassword, Mod_Matrix::HeaderBuffer);

  // What the saved copy will hold once every file is written.
  ModGlobeV::WorkingRadioData.BandType = ModMain::BandType;
  const RadioDataRecord& rec = ModGlobeV::WorkingRadioData;
  const int count = rec.ChannelCount;
  bool ok = !path.empty() && count >= 0 && count <= ChannelTableSize;
  std::string tedPath;
  if (ok) {
    // Written in place: a longer file already there keeps its bytes beyond the record (and the
    // channel file its records beyond the count); nothing reads them.
    std::vector<FileWrite> files;
    files.push_back({path, PackDataFile(rec, Mod_Matrix::HeaderBuffer), true});
    files.push_back({ChannelFileName(path),
                     datafileio::PackRecords(
                         std::span<const ChannelRecord>(ModDataDefine::WorkingChannels), count),
                     true});
    if (ModTestData::FactoryMode) {
      tedPath = ModTestData::TestDataFileOf(path);
      files.push_back(::ModTestData::TestDataFileWrite(tedPath, ModTestData::TestData));
    }
    ok = platform::WriteFilesAtomic(files);
  }
  if (!ok) {
    // the old files stay as they were and the data still count as modified
    ShowFileError();
    return false;
  }
  SaveWorkToFileCopy();
  if (ModTestData::FactoryMode) ModTestData::TestDataFileName = tedPath;
  ModGlobeV::DataFileName = path;
  ModGlobeV::FileUntitled = false;
  return true;
}

bool OpenDataFile() { return OpenDataFile(ModGlobeV::DataFileName); }

bool OpenDataFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!datafileio::ReadPrefix(path, DataFileSize, bytes)) {
    ShowFileError();
    return false;
  }
  // A header is recognised only by the marker its decoding yields; a file without one is an
  // older file whose record starts at offset 0.
  Mod_Matrix::Header header{};
  std::string password;
  std::size_t offset = 0;
  if (bytes.size() >= header.size()) {
    std::copy_n(bytes.begin(), header.size(), header.begin());
    const std::string field = Mod_Matrix::GetHeaderPassword(header);
    if (!field.empty()) {
      offset = header.size();
      password = ModShowFreFun::GetFixedText(field);
    }
  }
  auto c = std::make_unique<Contents>();
  if (!ReadContents(path, bytes, offset, *c)) {
    ShowFileError();
    return false;
  }
  if (!password.empty() && password != Mod_Matrix::FilePassword) {
    // the prompt starts empty each time; what was typed is forgotten
    for (;;) {
      const auto typed = Mod_Matrix::AskPassword("");
      if (!typed) return false;
      if (*typed == password) break;
      platform::MsgBox(ModMain::LangText(ModMain::FilePasswordErrorText), platform::vbOKOnly);
    }
  }
  Mod_Matrix::HeaderBuffer = header;
  PutInSavedCopy(*c, path);
  LoadWorkFromFileCopy();
  Mod_Matrix::FilePassword = password;
  ModGlobeV::DataFileName = path;
  ModGlobeV::FileUntitled = false;
  Redraw();
  return true;
}

bool WriteChannelFile(const std::string& dataPath, Integer count) {
  if (count < 0 || count > ChannelTableSize) return false;
  return platform::WriteFilesAtomic(
      {{ChannelFileName(dataPath),
        datafileio::PackRecords(std::span<const ChannelRecord>(ModDataDefine::SavedChannels),
                                count),
        true}});
}

bool ReadChannelFile(const std::string& dataPath, Integer count) {
  return datafileio::ReadRecords(ChannelFileName(dataPath), count, ChannelFileRecordSize,
                                 std::span<ChannelRecord>(ModDataDefine::SavedChannels));
}

// ---- band default files -------------------------------------------------------------------

void LoadInitFile(const std::string& path) {
  // a file that cannot be used leaves the defaults, which count as unchanged
  if (!ReadBandDefaults(path)) SaveWorkToFileCopy();
}

void LoadBandDefaultFile(const std::string& path) {
  if (!ReadBandDefaults(path)) {
    SaveWorkToFileCopy();
    return;
  }
  // every setting comes from the file; the channels are the two default channels
  ModDataDefine::InitDefaultChannels();
  SaveWorkToFileCopy();
}

void LoadBandDefault(const std::string& path, bool fallback) {
  if (fallback)
    LoadBandDefaultFile(path);
  else
    LoadInitFile(path);
}

}  // namespace Model2::ModPreFile
