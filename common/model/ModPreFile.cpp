#include "common/model/ModPreFile.h"

#include "common/model/DataCompare.h"
#include "common/model/DataFileIO.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTestData.h"
#include "common/model/Pack.h"
#include "platform/AtomicFile.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <cctype>

namespace ModPreFile {
namespace {

using platform::FileWrite;

void Redraw() {
  if (ModShowFreFun::ReShowListByData) ModShowFreFun::ReShowListByData();
}

void ShowFileError() {
  platform::MsgBox(ModMain::LangText(ModMain::FileErrorText), platform::vbOKOnly);
}

std::vector<std::uint8_t> PackChannels(const ChannelTable& table, int count) {
  return datafileio::PackRecords(std::span<const ChannelRecord>(table), count);
}

// Reads count channel records of the side file of dataPath into table (entries 0 .. count-1).
// Nothing changes unless all of them are there.
bool ReadChannels(const std::string& dataPath, int count, ChannelTable& table) {
  return datafileio::ReadRecords(ChannelFileName(dataPath), count, ChannelFileRecordSize,
                                 std::span<ChannelRecord>(table));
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
// The shared normal forms (common/model/DataCompare.h), plus the parts only this model has.

using datacompare::AsText;

void Canonical(RadioDataRecord& r) {
  datacompare::CanonicalSignal(r.Signal);
  for (auto& b : r.CommBook) datacompare::Canonical(b);
  for (auto& c : r.LimitChannels) datacompare::CanonicalChannel(c);
  for (auto& set : r.HyperSets) {
    for (auto& c : set.ChannelsLow) datacompare::CanonicalChannel(c);
    for (auto& c : set.ChannelsHigh) datacompare::CanonicalChannel(c);
  }
  for (auto& m : r.BroadcastMemory) AsText(m.Freq);
  for (auto& n : r.NoteList.Notes) AsText(n);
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

  using Table = std::span<const ChannelRecord>;
  if (!datacompare::SamePairedChannels(Table(ModDataDefine::WorkingChannels),
                                       Table(ModDataDefine::SavedChannels),
                                       ModDataDefine::UsedChannelCount(s.ChannelCount)))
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

bool SaveDataFile() { return SaveDataFile(ModGlobeV::DataFileName); }

bool SaveDataFile(const std::string& path) {
  // What the saved copy will hold once every file is written.
  ModGlobeV::WorkingRadioData.BandType = ModMain::BandType;
  const RadioDataRecord& rec = ModGlobeV::WorkingRadioData;
  const int count = rec.ChannelCount;
  bool ok = !path.empty() && count >= 0 && count <= MaxChannels;
  if (ok) {
    std::vector<FileWrite> files;
    files.push_back({path, PackDataFile(rec)});
    files.push_back({ChannelFileName(path), PackChannels(ModDataDefine::WorkingChannels, count)});
    std::string tedPath;
    if (ModTestData::FactoryMode) {
      tedPath = ModTestData::TestDataFileOf(path);
      files.push_back(ModTestData::TestDataFileWrite(tedPath, ModTestData::TestData));
    }
    ok = platform::WriteFilesAtomic(files);
    if (ok && ModTestData::FactoryMode) ModTestData::TestDataFileName = tedPath;
  }
  if (!ok) {
    // the old files stay as they were and the data still count as modified
    ShowFileError();
    return false;
  }
  SaveWorkToFileCopy();
  ModGlobeV::DataFileName = path;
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
  return platform::WriteFilesAtomic(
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
