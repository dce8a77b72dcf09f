#include "common/model/ModPreFile.h"

#include "common/model/DataFileIO.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTestData.h"
#include "common/model/Pack.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <cctype>

namespace ModPreFile {
namespace {

using datafileio::FileImage;

void Redraw() {
  if (ModShowFreFun::ReShowListByData) ModShowFreFun::ReShowListByData();
}

void ShowFileError() {
  platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
}

std::vector<std::uint8_t> PackChannels(const ChannelTable& table, int count) {
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(count) * ChannelFileRecordSize);
  for (int i = 0; i < count; ++i) {
    const auto rec = pack::Pack(table[i]);
    out.insert(out.end(), rec.begin(), rec.end());
  }
  return out;
}

// Reads count channel records of the side file of dataPath into table (entries 0 .. count-1).
// Nothing changes unless all of them are there.
bool ReadChannels(const std::string& dataPath, int count, ChannelTable& table) {
  if (count < 0 || count > MaxChannels) return false;
  if (count == 0) return true;  // nothing to read: the side file is not needed
  const std::size_t need = static_cast<std::size_t>(count) * ChannelFileRecordSize;
  std::vector<std::uint8_t> bytes;
  if (!datafileio::ReadPrefix(ChannelFileName(dataPath), need, bytes) || bytes.size() < need)
    return false;
  ChannelTable read = table;
  for (int i = 0; i < count; ++i)
    if (!pack::Unpack(read[i], bytes.data() + i * ChannelFileRecordSize, ChannelFileRecordSize))
      return false;
  std::copy_n(read.begin(), count, table.begin());
  return true;
}

enum class ReadResult { Ok, UnknownFile, FileError };

// A data file with its channel side file, read into rec and table without touching anything
// else. UnknownFile: the data file's length is not one of a data file.
ReadResult ReadDataFile(const std::string& path, RadioDataRecord& rec, ChannelTable& table) {
  std::uintmax_t size = 0;
  if (!datafileio::FileSize(path, size)) return ReadResult::FileError;
  if (size != DataFileSize && size != ShortDataFileSize) return ReadResult::UnknownFile;
  std::vector<std::uint8_t> bytes;
  if (!datafileio::ReadPrefix(path, DataFileSize, bytes)) return ReadResult::FileError;
  RadioDataRecord read;
  if (!UnpackDataFile(bytes, read)) return ReadResult::FileError;  // changed while being read
  // the channel tables hold 758 channels; a count outside them is no data file of ours
  if (read.ChannelCount < 0 || read.ChannelCount > MaxChannels) return ReadResult::FileError;
  if (!ReadChannels(path, read.ChannelCount, table)) return ReadResult::FileError;
  rec = read;
  return ReadResult::Ok;
}

// ---- change detection --------------------------------------------------------------------
// Each record is brought into a form in which equal data compare equal: texts compared as text
// (trailing blanks and everything from the first NUL do not count), codes compared up to their
// length (the characters after it do not count). Every other field is compared as stored.

template <std::size_t N>
void AsText(FixedText<N>& t) { t = FixedText<N>(t.text()); }

template <std::size_t N, class Len>
void UpToLength(FixedText<N>& code, Len len) {
  const int n = std::clamp<int>(static_cast<int>(len), 0, static_cast<int>(N));
  std::fill(code.b.begin() + n, code.b.end(), '\0');
}

void Canonical(ChannelRecord& c) {
  AsText(c.Name);
  AsText(c.RxFreq);
  AsText(c.Offset);
  // Bit 8 of the DCS codes is a copy of TxDCS / RxDCS that the image packer refreshes in the
  // working channels on every write; the editors leave it alone. Comparing it would make a write
  // to the radio turn unchanged data into modified data.
  c.TxDCSHigh = 0;
  c.RxDCSHigh = 0;
}

void Canonical(FiveToneEntry& e) {
  UpToLength(e.Code, e.CodeLen);
  AsText(e.Name);
}

void Canonical(RadioDataRecord& r) {
  auto& dtmf = r.Signal.DTMF;  // OwnID is compared exactly as stored
  for (auto& m : dtmf.Memories) UpToLength(m.Code, m.CodeLen);
  UpToLength(dtmf.PTTIDBegin.Code, dtmf.PTTIDBegin.CodeLen);
  UpToLength(dtmf.PTTIDEnd.Code, dtmf.PTTIDEnd.CodeLen);
  UpToLength(dtmf.KillCode.Code, dtmf.KillCode.CodeLen);
  UpToLength(dtmf.StunCode.Code, dtmf.StunCode.CodeLen);

  for (auto& e : r.Signal.TwoTone.Entries) AsText(e.Name);

  auto& five = r.Signal.FiveTone;
  UpToLength(five.OwnID, five.IDLength);
  for (auto& ic : five.InfoCodes) {
    UpToLength(ic.Code, ic.CodeLen);
    AsText(ic.Name);
  }
  Canonical(five.PTTIDBegin);
  Canonical(five.PTTIDEnd);
  for (auto& e : five.Entries) Canonical(e);

  AsText(r.Signal.Option.PowerOnText);
  AsText(r.Signal.Option.PowerOnPassword);

  for (auto& b : r.CommBook) {
    AsText(b.CallID);
    AsText(b.Name);
  }
  for (auto& c : r.LimitChannels) Canonical(c);
  for (auto& set : r.HyperSets) {
    for (auto& c : set.ChannelsLow) Canonical(c);
    for (auto& c : set.ChannelsHigh) Canonical(c);
  }
  for (auto& m : r.BroadcastMemory) AsText(m.Freq);
  for (auto& n : r.NoteList.Notes) AsText(n);
}

// The used channels as a sorted list of comparable records: equal lists mean the two tables hold
// the same channels, whatever their order.
std::vector<std::vector<std::uint8_t>> ChannelSet(const ChannelTable& table, int count) {
  std::vector<std::vector<std::uint8_t>> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    ChannelRecord c = table[i];
    Canonical(c);
    out.push_back(pack::Pack(c));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// ---- names --------------------------------------------------------------------------------

namespace {
bool EndsWithDat(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".dat";
}
}  // namespace

std::string SideFileName(const std::string& dataPath, const std::string& ext) {
  if (EndsWithDat(dataPath)) return dataPath.substr(0, dataPath.size() - 4) + ext;
  return dataPath + ext;
}

std::string ChannelFileName(const std::string& dataPath) { return SideFileName(dataPath, ".fre"); }

std::string WithDataExtension(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) {
    // no extension ("radio", ".hidden", "radio.")
    return (!name.empty() && name.back() == '.' ? path.substr(0, path.size() - 1) : path) +
           ".dat";
  }
  return path;
}

// ---- packed form --------------------------------------------------------------------------

std::vector<std::uint8_t> PackDataFile(const RadioDataRecord& rec) { return pack::Pack(rec); }

bool UnpackDataFile(const std::vector<std::uint8_t>& bytes, RadioDataRecord& rec) {
  if (bytes.size() != DataFileSize && bytes.size() != ShortDataFileSize) return false;
  // the short form lacks AlarmKey, UpDownKeyLock and XRep: they read as 0
  std::vector<std::uint8_t> full = bytes;
  full.resize(DataFileSize, 0);
  RadioDataRecord read;
  if (!pack::Unpack(read, full.data(), full.size())) return false;
  rec = read;
  return true;
}

// ---- working data and saved copy ----------------------------------------------------------

Integer FindFileChannel(const ChannelRecord& ch) {
  const int n = ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount);
  for (int i = 0; i < n; ++i)
    if (ModDataDefine::WorkingChannels[i].ChannelNo == ch.ChannelNo) return static_cast<Integer>(i);
  return -1;
}

void SaveWorkToFileCopy() {
  if (ModTestData::FactoryMode) ModTestData::SavedTestData = ModTestData::TestData;
  ModGlobeV::WorkingRadioData.BandType = ModMain::BandType;
  ModGlobeV::SavedRadioData = ModGlobeV::WorkingRadioData;
  const int n = ModDataDefine::UsedChannelCount(ModGlobeV::SavedRadioData.ChannelCount);
  std::copy_n(ModDataDefine::WorkingChannels.begin(), n, ModDataDefine::SavedChannels.begin());
}

void LoadWorkFromFileCopy() {
  if (ModTestData::FactoryMode) ModTestData::TestData = ModTestData::SavedTestData;
  ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;
  ModMain::BandType = ModGlobeV::SavedRadioData.BandType;
  ApplyBandType(ModMain::BandType);
  const int n = ModDataDefine::UsedChannelCount(ModGlobeV::SavedRadioData.ChannelCount);
  std::copy_n(ModDataDefine::SavedChannels.begin(), n, ModDataDefine::WorkingChannels.begin());
}

bool IsSameAsFile() {
  const RadioDataRecord& w = ModGlobeV::WorkingRadioData;
  const RadioDataRecord& s = ModGlobeV::SavedRadioData;
  if (w.ChannelCount != s.ChannelCount) return false;

  // Everything but the channel table, with the band type a save would store.
  RadioDataRecord cw = w;
  RadioDataRecord cs = s;
  cw.BandType = ModMain::BandType;
  Canonical(cw);
  Canonical(cs);
  if (!(cw == cs)) return false;

  const int n = ModDataDefine::UsedChannelCount(s.ChannelCount);
  if (ChannelSet(ModDataDefine::WorkingChannels, n) != ChannelSet(ModDataDefine::SavedChannels, n))
    return false;

  if (ModTestData::FactoryMode && ModTestData::TestData != ModTestData::SavedTestData) return false;
  return true;
}

bool IsDataModified() { return !IsSameAsFile(); }

// ---- files --------------------------------------------------------------------------------

void NewDataFile() {
  ModDataDefine::InitRadioData();
  Redraw();
}

bool SaveDataFile() {
  const std::string path = ModGlobeV::DataFileName;
  // What the saved copy will hold once every file is written.
  ModGlobeV::WorkingRadioData.BandType = ModMain::BandType;
  const RadioDataRecord& rec = ModGlobeV::WorkingRadioData;
  const int count = rec.ChannelCount;
  bool ok = !path.empty() && count >= 0 && count <= MaxChannels;
  if (ok) {
    std::vector<FileImage> files;
    files.push_back({path, PackDataFile(rec)});
    files.push_back({ChannelFileName(path), PackChannels(ModDataDefine::WorkingChannels, count)});
    std::string tedPath;
    if (ModTestData::FactoryMode) {
      tedPath = ModTestData::TestDataFileOf(path);
      files.push_back({tedPath, ModTestData::TestDataFileBytes(tedPath, ModTestData::TestData)});
    }
    ok = datafileio::WriteGroup(files);
    if (ok && ModTestData::FactoryMode) ModTestData::TestDataFileName = tedPath;
  }
  if (!ok) {
    // the old files stay as they were and the data still count as modified
    ShowFileError();
    return false;
  }
  SaveWorkToFileCopy();
  ModGlobeV::FileUntitled = false;
  return true;
}

bool OpenDataFile() { return OpenDataFile(ModGlobeV::DataFileName); }

bool OpenDataFile(const std::string& path) {
  RadioDataRecord rec;
  ChannelTable channels = ModDataDefine::SavedChannels;
  switch (ReadDataFile(path, rec, channels)) {
    case ReadResult::UnknownFile:
      platform::MsgBox("Unknown file!", platform::vbOKOnly);
      return false;
    case ReadResult::FileError:
      ShowFileError();
      return false;
    case ReadResult::Ok:
      break;
  }
  ModTestData::TestDataBuffer ted = ModTestData::SavedTestData;
  if (ModTestData::FactoryMode) {
    // a data file without calibration side file keeps the calibration bytes in memory
    const std::string tedPath = ModTestData::TestDataFileOf(path);
    if (ModTestData::ReadTestDataFile(tedPath, ted) == ModTestData::FileResult::Done)
      ModTestData::TestDataFileName = tedPath;
  }
  ModGlobeV::SavedRadioData = rec;
  ModDataDefine::SavedChannels = channels;
  ModTestData::SavedTestData = ted;
  LoadWorkFromFileCopy();
  ModGlobeV::DataFileName = path;
  Redraw();
  ModGlobeV::FileUntitled = false;
  return true;
}

bool WriteChannelFile(const std::string& dataPath, Integer count) {
  if (count < 0 || count > MaxChannels) return false;
  return datafileio::WriteGroup(
      {{ChannelFileName(dataPath), PackChannels(ModDataDefine::SavedChannels, count)}});
}

bool ReadChannelFile(const std::string& dataPath, Integer count) {
  return ReadChannels(dataPath, count, ModDataDefine::SavedChannels);
}

// ---- band default files -------------------------------------------------------------------

namespace {
// Steps shared by both loaders: the file and its channels into the saved copy, with the band type
// in force; false (nothing changed) when the file cannot be read.
bool ReadBandDefaults(const std::string& path, RadioDataRecord& rec, ChannelTable& channels) {
  channels = ModDataDefine::SavedChannels;
  if (ReadDataFile(path, rec, channels) != ReadResult::Ok) return false;
  rec.BandType = ModMain::BandType;  // the band type in force wins over the file's
  return true;
}
}  // namespace

void LoadInitFile(const std::string& path) {
  RadioDataRecord rec;
  ChannelTable channels;
  if (!ReadBandDefaults(path, rec, channels)) {
    SaveWorkToFileCopy();  // the defaults stand and count as unchanged
    return;
  }
  if (ModGlobeV::UseFactoryFreqs == 0 && !ModGlobeV::InitialiseMode) {
    // keep the channels numbered 4 or less, in their order, at the front of the table
    int kept = 0;
    for (int i = 0; i < rec.ChannelCount; ++i)
      if (channels[i].ChannelNo <= 4) channels[kept++] = channels[i];
    rec.ChannelCount = static_cast<Integer>(kept);
  }
  ModGlobeV::SavedRadioData = rec;
  ModDataDefine::SavedChannels = channels;
  if (ModTestData::FactoryMode) ModTestData::LoadTestDataByDataFile(path);
  LoadWorkFromFileCopy();
}

void LoadBandDefaultFile(const std::string& path) {
  RadioDataRecord rec;
  ChannelTable channels;
  if (!ReadBandDefaults(path, rec, channels)) {
    SaveWorkToFileCopy();
    return;
  }
  ModGlobeV::SavedRadioData = rec;
  ModDataDefine::SavedChannels = channels;
  if (ModTestData::FactoryMode) ModTestData::LoadTestDataByDataFile(path);
  LoadWorkFromFileCopy();
  // everything but the channels comes from the file; the channels are the band type's defaults
  ModGlobeV::WorkingRadioData.ChannelCount = 0;
  ModDataDefine::InitDefaultChannels();
  SaveWorkToFileCopy();
}

}  // namespace ModPreFile
