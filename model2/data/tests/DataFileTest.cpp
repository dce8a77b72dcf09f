// The second model's data files: the password header, saving and opening with the side files,
// the checks of what is opened, change detection and the band default files.
#include "common/model/DataFileIO.h"
#include "common/model/Pack.h"
#include "common/model/tests/ChannelOrderCases.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/ModTestData.h"
#include "model2/data/Mod_Matrix.h"
#include "model2/data/tests/Model2TestFixture.h"
#include "platform/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <unistd.h>

namespace Model2 {
namespace {

namespace fs = std::filesystem;
using testenv::ReadBytes;

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& b) {
  ASSERT_TRUE(platform::WriteFileAtomic(path, b)) << path;
}

int Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

class DataFiles : public Model2Data {
 protected:
  void SetUp() override {
    Model2Data::SetUp();
    Mod_Matrix::FilePassword.clear();
    Mod_Matrix::PasswordPrompt = [this](const std::string& initial) {
      offered.push_back(initial);
      std::optional<std::string> a;
      if (!typed.empty()) {
        a = typed.front();
        typed.pop_front();
      }
      return a;  // an empty script cancels
    };
    ModTestData::FactoryMode = false;
    ModTestData::TestData.fill(0);
    ModTestData::SavedTestData.fill(0);
    ModTestData::TestDataSet = false;
    ModShowFreFun::ReShowListByData = [this] { ++redraws; };
    FillSample();
    ModPreFile::SaveWorkToFileCopy();
  }
  void TearDown() override {
    Mod_Matrix::PasswordPrompt = nullptr;
    Mod_Matrix::FilePassword.clear();
    ModTestData::FactoryMode = false;
    ModShowFreFun::ReShowListByData = nullptr;
    Model2Data::TearDown();
  }

  // Working data with something in most parts of the record and three channels.
  static void FillSample() {
    auto& d = ModGlobeV::WorkingRadioData;
    SetChannels({1, 7, VfoChannelNo});
    ModDataDefine::WorkingChannels[0].Name = "ALPHA";
    ModDataDefine::WorkingChannels[1].PTTIDCode = "12";
    d.Signal.DTMF.KillCode = {FixedText<14>("1234"), 4};
    d.Signal.DTMF.Memories[2] = {FixedText<24>("555"), 3};
    d.Signal.TwoTone.Entries[3].Name = "TT3";
    d.Signal.FiveTone.Entries[5].Code = "12345";
    d.Signal.FiveTone.Entries[5].CodeLen = 5;
    d.Signal.Option.PowerOnText = "HELLO";
    d.Signal.Scan.ChannelRef2 = 7;
    d.Signal.Alert.EmgChannel = 6;
    d.CommBook[0].CallID = "12345";
    d.CommBook[0].Name = "BOB";
    d.KeyLock = 1;
  }

  std::string path(const std::string& rel) const { return dir->file(rel); }

  // Saves the working data as rel with the password typed in the prompt ("" when none is typed).
  void SaveAs(const std::string& rel, std::optional<std::string> password = std::nullopt) {
    if (password) typed.push_back(*password);
    ASSERT_TRUE(ModPreFile::SaveDataFile(path(rel)));
  }

  struct State {
    RadioDataRecord work, saved;
    ChannelTable workCh, savedCh;
    std::string name;
    bool untitled;
    Integer band;
    bool operator==(const State&) const = default;
  };
  static State Take() {
    return {ModGlobeV::WorkingRadioData, ModGlobeV::SavedRadioData, ModDataDefine::WorkingChannels,
            ModDataDefine::SavedChannels, ModGlobeV::DataFileName, ModGlobeV::FileUntitled,
            ModMain::BandType};
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> v;
    for (const auto& m : msg->shown) v.push_back(m.text);
    return v;
  }

  std::deque<std::string> typed;     // answers of the password prompt, OK with that text
  std::vector<std::string> offered;  // what each prompt started with
  int redraws = 0;
};

// ---- header codec ---------------------------------------------------------------------------

TEST(FilePasswordHeader, EncodesToTheFixedFormatAndDecodesBack) {
  // The format is fixed: other copies of the program read these very bytes.
  const Mod_Matrix::Header empty = {0xEF, 0xE9, 0x5F, 0xFD, 0x7D, 0xFB, 0xFF, 0xFF,
                                    0xED, 0xF7, 0xD5, 0x8D, 0xDF, 0x8F, 0x61, 0xF7};
  const Mod_Matrix::Header ab12 = {0x9F, 0xA9, 0xDE, 0xFD, 0x7D, 0xFB, 0xFB, 0xFF,
                                   0xED, 0x76, 0xD5, 0x8D, 0x9F, 0x8F, 0x61, 0xF7};
  struct Row { std::string password; Mod_Matrix::Header header; std::string field; };
  const Row rows[] = {
      {"", empty, "          "},
      {"AB12", ab12, "AB12      "},
      {"AB12   ", ab12, "AB12      "},   // trailing blanks do not count
      {std::string("AB12\0XY", 7), ab12, "AB12      "},  // nor anything from a NUL on
  };
  for (const auto& r : rows) {
    Mod_Matrix::Header h{};
    Mod_Matrix::EncodePassword(r.password, h);
    EXPECT_EQ(h, r.header) << r.password;
    EXPECT_EQ(Mod_Matrix::DecodeHeader(h), r.field + Mod_Matrix::PasswordHeaderMarker);
    EXPECT_EQ(Mod_Matrix::GetHeaderPassword(h), r.field);
    // re-encoding the decoded password gives the same 16 bytes
    Mod_Matrix::Header again{};
    Mod_Matrix::EncodePassword(Mod_Matrix::GetHeaderPassword(h), again);
    EXPECT_EQ(again, h);
  }
  Mod_Matrix::Header h{};
  Mod_Matrix::EncodePassword("ABCDEFGHIJKL", h);  // cut to ten characters
  EXPECT_EQ(Mod_Matrix::GetHeaderPassword(h), "ABCDEFGHIJ");
}

TEST(FilePasswordHeader, EveryBitMovesToItsOwnPlaceAndOnlyTheMarkerMakesAHeader) {
  Mod_Matrix::Header base{};
  Mod_Matrix::EncodePassword("", base);
  const std::string plain = Mod_Matrix::DecodeHeader(base);
  // flipping one header bit flips exactly one plaintext bit, a different one for each header bit
  std::set<int> reached;
  for (int bit = 0; bit < 128; ++bit) {
    Mod_Matrix::Header h = base;
    h[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    const std::string p = Mod_Matrix::DecodeHeader(h);
    int diffs = 0;
    for (int i = 0; i < 128; ++i)
      if (((p[i / 8] ^ plain[i / 8]) >> (i % 8)) & 1) {
        ++diffs;
        reached.insert(i);
      }
    EXPECT_EQ(diffs, 1) << bit;
  }
  EXPECT_EQ(reached.size(), 128u);
  // without the marker there is no header: plain record bytes are no header
  EXPECT_EQ(Mod_Matrix::GetHeaderPassword(Mod_Matrix::Header{}), "");
  const auto record = pack::Pack(RadioDataRecord{});
  Mod_Matrix::Header start{};
  std::copy_n(record.begin(), 16, start.begin());
  EXPECT_EQ(Mod_Matrix::GetHeaderPassword(start), "");
}

// ---- save and open --------------------------------------------------------------------------

TEST_F(DataFiles, SavedNewDataHaveTheHeaderTheRecordAndTheChannelFile) {
  SaveAs("radio.dat");  // prompt cancelled: the empty password of new data
  ASSERT_EQ(offered, std::vector<std::string>{""});
  const auto dat = ReadBytes(path("radio.dat"));
  ASSERT_EQ(dat.size(), 8631u);
  Mod_Matrix::Header h{};
  std::copy_n(dat.begin(), 16, h.begin());
  EXPECT_EQ(Mod_Matrix::DecodeHeader(h), std::string("          ") + Mod_Matrix::PasswordHeaderMarker);
  Mod_Matrix::Header again{};
  Mod_Matrix::EncodePassword("", again);
  EXPECT_EQ(again, h);
  EXPECT_EQ(Le16(dat, 16), 3);     // BandType
  EXPECT_EQ(Le16(dat, 6833), 3);   // ChannelCount
  EXPECT_EQ(dat[8628], 1);         // KeyLock
  const auto record = pack::Pack(ModGlobeV::WorkingRadioData);
  EXPECT_TRUE(std::equal(record.begin(), record.end(), dat.begin() + 16));
  const auto fre = ReadBytes(path("radio.fre"));
  ASSERT_EQ(fre.size(), 3u * 108);
  EXPECT_EQ(Le16(fre, 108), 7);  // ChannelNo of record 2
  EXPECT_EQ(std::string(fre.begin() + 24, fre.begin() + 31), "ALPHA  ");
  EXPECT_EQ(ModGlobeV::DataFileName, path("radio.dat"));
  EXPECT_FALSE(ModGlobeV::FileUntitled);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // reopened over other data: no prompt, the same data, unmodified
  const State saved = Take();
  UseBand(50);
  offered.clear();
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("radio.dat")));
  EXPECT_TRUE(offered.empty());
  EXPECT_TRUE(Take() == saved);
  EXPECT_EQ(ModMain::BandText, ModPreFile::GetBandText(3));
  EXPECT_FALSE(ModPreFile::IsDataModified());
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(msg->shown.empty());
}

TEST_F(DataFiles, AnOlderFileWithoutHeaderOpensFromOffsetZero) {
  ModGlobeV::WorkingRadioData.BandType = 50;
  WriteBytes(path("old.dat"), pack::Pack(ModGlobeV::WorkingRadioData));
  WriteBytes(path("old.fre"),
             datafileio::PackRecords(std::span<const ChannelRecord>(ModDataDefine::WorkingChannels), 3));
  const auto work = ModGlobeV::WorkingRadioData;
  UseBand(3);
  Mod_Matrix::FilePassword = "XY";  // the data's password so far
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("old.dat")));
  EXPECT_TRUE(offered.empty());
  EXPECT_TRUE(ModGlobeV::WorkingRadioData == work);
  EXPECT_EQ(ModMain::BandType, 50);  // the band code stored in the file is put in force
  EXPECT_EQ(ModGlobeV::RxLowLimit, MHz(430));
  EXPECT_EQ(Mod_Matrix::FilePassword, "");  // an unprotected file has no password
  EXPECT_EQ(ModDataDefine::WorkingChannels[0].Name.text(), "ALPHA");
}

TEST_F(DataFiles, AProtectedFileAsksUntilThePasswordMatchesOrCancel) {
  SaveAs("secret.dat", "AB12");
  EXPECT_EQ(Mod_Matrix::FilePassword, "AB12");
  EXPECT_EQ(Mod_Matrix::GetHeaderPassword(Mod_Matrix::HeaderBuffer), "AB12      ");
  const State before = [&] {
    ModPreFile::NewDataFile();  // new data forget the password
    EXPECT_EQ(Mod_Matrix::FilePassword, "");
    ModGlobeV::WorkingRadioData.KeyLock = 2;  // and are modified
    return Take();
  }();

  // wrong three times, then Cancel: nothing changes
  offered.clear();
  typed = {"AB", "ab12", "X"};
  msg->shown.clear();
  EXPECT_FALSE(ModPreFile::OpenDataFile(path("secret.dat")));
  EXPECT_EQ(Shown(), std::vector<std::string>(3, "file password error."));
  EXPECT_EQ(offered, std::vector<std::string>(4, ""));  // each prompt starts empty
  EXPECT_TRUE(Take() == before);
  EXPECT_EQ(Mod_Matrix::FilePassword, "");
  EXPECT_EQ(redraws, 1);  // only the new data above

  // the right one opens it and becomes the data's password
  typed = {"X", "AB12"};
  msg->shown.clear();
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("secret.dat")));
  EXPECT_EQ(Shown(), std::vector<std::string>{"file password error."});
  EXPECT_EQ(Mod_Matrix::FilePassword, "AB12");
  EXPECT_EQ(ModGlobeV::DataFileName, path("secret.dat"));
  EXPECT_EQ(ModGlobeV::WorkingRadioData.KeyLock, 1);

  // while the data's password is the file's, opening it again asks nothing
  offered.clear();
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("secret.dat")));
  EXPECT_TRUE(offered.empty());

  // the next save offers the data's password; Cancel keeps it
  ASSERT_TRUE(ModPreFile::SaveDataFile(path("copy.dat")));
  EXPECT_EQ(offered, std::vector<std::string>{"AB12"});
  EXPECT_EQ(Mod_Matrix::FilePassword, "AB12");
  // OK with an empty box removes the password
  typed = {""};
  ASSERT_TRUE(ModPreFile::SaveDataFile(path("copy.dat")));
  UseBand(3);
  offered.clear();
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("copy.dat")));
  EXPECT_TRUE(offered.empty());
}

TEST_F(DataFiles, FilesThatCannotBeUsedChangeNothing) {
  SaveAs("good.dat");
  const auto good = ReadBytes(path("good.dat"));
  const auto fre = ReadBytes(path("good.fre"));
  auto withCount = [&](int count) {
    auto b = good;
    b[6833] = static_cast<std::uint8_t>(count & 0xFF);
    b[6834] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
    return b;
  };
  std::vector<std::uint8_t> headerless(good.begin() + 16, good.end());
  struct Row { const char* what; std::vector<std::uint8_t> dat; std::vector<std::uint8_t> side; };
  const Row rows[] = {
      {"8620 bytes with a header", {good.begin(), good.begin() + 8620}, fre},
      {"headerless, 8614 bytes", {headerless.begin(), headerless.end() - 1}, fre},
      {"ChannelCount 300", withCount(300), std::vector<std::uint8_t>(300 * 108)},
      {"ChannelCount -1", withCount(-1), fre},
      {"short channel file", good, {fre.begin(), fre.end() - 1}},
      {"empty file", {}, fre},
  };
  UseBand(3);
  ModGlobeV::WorkingRadioData.KeyLock = 2;
  const State before = Take();
  for (const auto& r : rows) {
    WriteBytes(path("bad.dat"), r.dat);
    WriteBytes(path("bad.fre"), r.side);
    msg->shown.clear();
    EXPECT_FALSE(ModPreFile::OpenDataFile(path("bad.dat"))) << r.what;
    EXPECT_EQ(Shown(), std::vector<std::string>{"file error."}) << r.what;
    EXPECT_TRUE(Take() == before) << r.what;
  }
  // no channel file at all, and no data file at all
  fs::remove(path("good.fre"));
  for (const char* name : {"good.dat", "none.dat"}) {
    msg->shown.clear();
    EXPECT_FALSE(ModPreFile::OpenDataFile(path(name)));
    EXPECT_EQ(Shown(), std::vector<std::string>{"file error."});
    EXPECT_TRUE(Take() == before);
  }
  EXPECT_FALSE(fs::exists(path("good.fre")));  // reading never creates a file
  EXPECT_FALSE(fs::exists(path("none.dat")));
  EXPECT_TRUE(offered.size() == 1);  // only the save above asked
  // a longer file opens; what follows the record is ignored
  auto longer = good;
  longer.resize(9000, 0xEE);
  WriteBytes(path("long.dat"), longer);
  WriteBytes(path("long.fre"), fre);
  EXPECT_TRUE(ModPreFile::OpenDataFile(path("long.dat")));
  EXPECT_EQ(ModGlobeV::WorkingRadioData.KeyLock, 1);
}

TEST_F(DataFiles, AFailedSaveKeepsTheOldFilesTheNameAndTheDataModified) {
  fs::create_directory(path("keep"));
  SaveAs("keep/radio.dat");
  const auto oldDat = ReadBytes(path("keep/radio.dat"));
  const auto oldFre = ReadBytes(path("keep/radio.fre"));
  ModGlobeV::WorkingRadioData.KeyLock = 2;

  struct Row { const char* what; std::string name; std::function<void()> prepare; };
  std::vector<Row> rows = {
      {"channel file cannot be replaced", "keep/radio.dat",
       [this] {
         fs::rename(path("keep/radio.fre"), path("keep/radio.fre.old"));
         fs::create_directory(path("keep/radio.fre"));
       }},
      {"folder missing", "missing/radio.dat", [] {}},
  };
  // a folder without write permission holds nobody back who may write everywhere
  fs::create_directory(path("ro"));
  WriteBytes(path("ro/radio.dat"), oldDat);
  fs::permissions(path("ro"), fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(path("ro").c_str(), W_OK) != 0)
    rows.push_back({"read-only folder", "ro/radio.dat", [] {}});

  for (const auto& r : rows) {
    r.prepare();
    ModGlobeV::DataFileName = path("keep/radio.dat");
    msg->shown.clear();
    EXPECT_FALSE(ModPreFile::SaveDataFile(path(r.name))) << r.what;
    EXPECT_EQ(Shown(), std::vector<std::string>{"file error."}) << r.what;
    EXPECT_TRUE(ModPreFile::IsDataModified()) << r.what;
    EXPECT_EQ(ModGlobeV::DataFileName, path("keep/radio.dat")) << r.what;
    EXPECT_EQ(ReadBytes(path("keep/radio.dat")), oldDat) << r.what;
  }
  fs::permissions(path("ro"), fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(path("ro/radio.dat")), oldDat);
  EXPECT_EQ(ReadBytes(path("keep/radio.fre.old")), oldFre);
  EXPECT_FALSE(fs::exists(path("missing")));
}

TEST_F(DataFiles, SavingOverLongerFilesWritesInPlace) {
  // longer files already there: the data file and the channel file of five records
  const std::vector<std::uint8_t> oldDat(9000, 0xEE);
  const std::vector<std::uint8_t> oldFre(5 * 108, 0xDD);
  WriteBytes(path("long.dat"), oldDat);
  WriteBytes(path("long.fre"), oldFre);
  SaveAs("long.dat");
  const auto dat = ReadBytes(path("long.dat"));
  ASSERT_EQ(dat.size(), oldDat.size());
  const auto fresh = ModPreFile::PackDataFile(ModGlobeV::SavedRadioData, Mod_Matrix::HeaderBuffer);
  EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), dat.begin()));
  EXPECT_TRUE(std::all_of(dat.begin() + 8631, dat.end(), [](auto b) { return b == 0xEE; }));
  const auto fre = ReadBytes(path("long.fre"));
  ASSERT_EQ(fre.size(), oldFre.size());
  EXPECT_EQ(Le16(fre, 2 * 108), VfoChannelNo);  // the three channels saved
  EXPECT_TRUE(std::all_of(fre.begin() + 3 * 108, fre.end(), [](auto b) { return b == 0xDD; }));
  // nothing reads what follows: the file opens as saved
  const State saved = Take();
  UseBand(50);
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("long.dat")));
  EXPECT_TRUE(Take() == saved);
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

TEST_F(DataFiles, FactoryModeCarriesTheSixteenCalibrationBytes) {
  ModTestData::FactoryMode = true;
  ModTestData::TestData = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_TRUE(ModPreFile::IsDataModified());  // the calibration bytes count in factory mode
  SaveAs("fac.dat");
  EXPECT_EQ(ReadBytes(path("fac.ted")),
            std::vector<std::uint8_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(ModTestData::TestDataFileName, path("fac.ted"));

  ModTestData::TestData.fill(0);
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("fac.dat")));
  EXPECT_EQ(ModTestData::TestData[15], 16);
  EXPECT_TRUE(ModTestData::TestDataSet);  // a factory write may now send them
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // a longer calibration file gives its first 16 bytes
  std::vector<std::uint8_t> longer(20, 0xEE);
  for (int i = 0; i < 16; ++i) longer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x30 + i);
  WriteBytes(path("fac.ted"), longer);
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("fac.dat")));
  EXPECT_EQ(ModTestData::TestData[0], 0x30);
  EXPECT_EQ(ModTestData::TestData[15], 0x3F);

  // a data file saved before the calibration was set carries sixteen 00h bytes: opening it puts
  // them in place but leaves them not set, even after bytes that were
  ModTestData::TestData.fill(0);
  SaveAs("unset.dat");
  EXPECT_EQ(ReadBytes(path("unset.ted")), std::vector<std::uint8_t>(16, 0));
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("fac.dat")));
  ASSERT_TRUE(ModTestData::TestDataSet);
  ASSERT_TRUE(ModPreFile::OpenDataFile(path("unset.dat")));
  EXPECT_EQ(ModTestData::TestData, ModTestData::TestDataBuffer{});
  EXPECT_FALSE(ModTestData::TestDataSet);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // a missing calibration file is no error and sets nothing; the bytes kept stay as set as they were
  fs::remove(path("fac.ted"));
  ModTestData::TestDataSet = false;
  EXPECT_TRUE(ModPreFile::OpenDataFile(path("fac.dat")));
  EXPECT_FALSE(ModTestData::TestDataSet);
  WriteBytes(path("fac.ted"), std::vector<std::uint8_t>(15, 9));
  ModTestData::TestData[0] = 99;
  msg->shown.clear();
  EXPECT_FALSE(ModPreFile::OpenDataFile(path("fac.dat")));
  EXPECT_EQ(Shown(), std::vector<std::string>{"file error."});
  EXPECT_EQ(ModTestData::TestData[0], 99);

  // outside factory mode the calibration bytes play no part
  ModTestData::FactoryMode = false;
  ModPreFile::SaveWorkToFileCopy();
  ModTestData::TestData[0] = 7;
  EXPECT_FALSE(ModPreFile::IsDataModified());
}

// ---- change detection -----------------------------------------------------------------------

TEST_F(DataFiles, ChangeDetectionNormalisesButSeesEveryStoredField) {
  using Edit = std::function<void(RadioDataRecord&, ChannelTable&)>;
  struct Row { const char* what; Edit edit; bool modified; };
  std::vector<Row> rows = {
      {"channels reordered", [](auto&, auto& ch) { std::swap(ch[0], ch[2]); }, false},
      {"name followed by blanks", [](auto&, auto& ch) { ch[0].Name = "ALPHA  "; }, false},
      {"name followed by NUL and more",
       [](auto&, auto& ch) { ch[0].Name = std::string("ALPHA\0X", 7); }, false},
      {"name followed by blank and NUL",
       [](auto&, auto& ch) { ch[0].Name = std::string("ALPHA \0", 7); }, true},
      {"book name \"AB\" with blanks",
       [](auto& d, auto&) {
         d.CommBook[0].Name = "AB";
         ModGlobeV::SavedRadioData.CommBook[0].Name = std::string("AB\0\0\0\0\0", 7);
       },
       false},
      {"DTMF CodeLen 3, a new 4th digit",
       [](auto& d, auto&) { d.Signal.DTMF.Memories[2].Code = "5559"; }, false},
      {"DTMF CodeLen 3, a new 3rd digit",
       [](auto& d, auto&) { d.Signal.DTMF.Memories[2].Code = "556"; }, true},
      {"DCS high bits", [](auto&, auto& ch) { ch[1].TxDCSHigh = 1; }, false},
      {"book entry number", [](auto& d, auto&) { d.CommBook[5].EntryNo = 9; }, false},
      {"two-tone entry name", [](auto& d, auto&) { d.Signal.TwoTone.Entries[3].Name = "TT4"; }, true},
      {"two-tone tone", [](auto& d, auto&) { d.Signal.TwoTone.Header[0] ^= 1; }, true},
      {"DTMF decode response", [](auto& d, auto&) { d.Signal.DTMF.DecodeResponse ^= 1; }, true},
      {"option key 4", [](auto& d, auto&) { d.Signal.Option.Keys[4] += 1; }, true},
      {"option spare word", [](auto& d, auto&) { d.Signal.Option.Spare += 1; }, true},
      {"five-tone entry name", [](auto& d, auto&) { d.Signal.FiveTone.Entries[5].Name = "N"; }, true},
      {"five-tone vacancy", [](auto& d, auto&) { d.Signal.FiveTone.Entries[9].IsEmpty ^= 1; }, true},
      {"channel Spare6", [](auto&, auto& ch) { ch[2].Spare6 = 1; }, true},
      {"channel PTT-ID code", [](auto&, auto& ch) { ch[1].PTTIDCode = "13"; }, true},
      {"channel number", [](auto&, auto& ch) { ch[1].ChannelNo = 8; }, true},
      {"scan byte", [](auto& d, auto&) { d.Signal.Scan.Beep ^= 1; }, true},
      {"alarm key", [](auto& d, auto&) { d.AlarmKey ^= 1; }, true},
      {"band in force", [](auto&, auto&) { ModMain::BandType = 4; }, true},
      {"working record's own band",
       [](auto& d, auto&) { d.BandType = 9; }, false},
      {"channel count", [](auto& d, auto&) { d.ChannelCount = 2; }, true},
  };
  for (const auto& c : channelorder::Cases)
    rows.push_back({c.what,
                    [&c](auto& d, auto& ch) {
                      channelorder::Lay<ChannelRecord>(c, ch[0], ModDataDefine::SavedChannels,
                                                       ModGlobeV::SavedRadioData.ChannelCount, ch,
                                                       d.ChannelCount);
                    },
                    c.modified});
  const auto work = ModGlobeV::WorkingRadioData;
  const auto saved = ModGlobeV::SavedRadioData;
  const auto channels = ModDataDefine::WorkingChannels;
  const auto savedChannels = ModDataDefine::SavedChannels;
  for (const auto& r : rows) {
    ModGlobeV::WorkingRadioData = work;
    ModGlobeV::SavedRadioData = saved;
    ModDataDefine::WorkingChannels = channels;
    ModDataDefine::SavedChannels = savedChannels;
    ModMain::BandType = 3;
    ASSERT_FALSE(ModPreFile::IsDataModified()) << r.what;
    r.edit(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels);
    EXPECT_EQ(ModPreFile::IsDataModified(), r.modified) << r.what;
  }
}

// A damaged file may hold a channel number twice; the first entry is that channel everywhere, so
// the entries are paired one by one and swapping the two is a change. A table that pairs up but
// holds another channel is a change too.
TEST_F(DataFiles, ChangeDetectionPairsAChannelHeldTwiceEntryByEntry) {
  auto& w = ModDataDefine::WorkingChannels;
  SetChannels({7, 7, VfoChannelNo});
  w[0].Name = "FIRST";
  w[1].Name = "SECOND";
  ModPreFile::SaveWorkToFileCopy();
  ASSERT_FALSE(ModPreFile::IsDataModified());
  std::swap(w[0], w[1]);
  EXPECT_TRUE(ModPreFile::IsDataModified());
  std::swap(w[0], w[1]);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // both entries alike: the first cut, then pasted as channel 8
  w[1].Name = "FIRST";
  ModPreFile::SaveWorkToFileCopy();
  w[1] = w[2];
  w[2] = w[0];
  w[2].ChannelNo = 8;
  EXPECT_TRUE(ModPreFile::IsDataModified());
}

TEST_F(DataFiles, FindFileChannelLooksAmongTheUsedWorkingChannels) {
  ChannelRecord c;
  c.ChannelNo = 7;
  EXPECT_EQ(ModPreFile::FindFileChannel(c), 1);
  c.ChannelNo = VfoChannelNo;
  EXPECT_EQ(ModPreFile::FindFileChannel(c), 2);
  ModGlobeV::WorkingRadioData.ChannelCount = 2;
  EXPECT_EQ(ModPreFile::FindFileChannel(c), -1);
}

// ---- band default files ---------------------------------------------------------------------

TEST_F(DataFiles, BandDefaultFilesKeepTheBandInForceAndCountAsSaved) {
  // a band default file of band 50 with three channels and a calibration file
  fs::create_directory(path("Init"));
  ModGlobeV::WorkingRadioData.BandType = 50;
  WriteBytes(path("Init/VQMB72_4.dat"), pack::Pack(ModGlobeV::WorkingRadioData));
  WriteBytes(path("Init/VQMB72_4.fre"),
             datafileio::PackRecords(std::span<const ChannelRecord>(ModDataDefine::WorkingChannels), 3));
  WriteBytes(path("Init/VQMB72_4.ted"), std::vector<std::uint8_t>(16, 0x5A));
  ModTestData::FactoryMode = true;

  // the model-and-band file keeps all of its channels
  UseBand(4);
  ModGlobeV::SkipFirstRunInit = false;
  ModDataDefine::InitRadioData();
  EXPECT_EQ(ModGlobeV::WorkingRadioData.ChannelCount, 3);
  EXPECT_EQ(ModGlobeV::WorkingRadioData.KeyLock, 1);
  EXPECT_EQ(ModMain::BandType, 4);
  EXPECT_EQ(ModTestData::TestData[3], 0x5A);
  EXPECT_TRUE(ModTestData::TestDataSet);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // the fallback file supplies everything but the channels
  ModPreFile::LoadBandDefaultFile(path("Init/VQMB72_4.dat"));
  EXPECT_EQ(Numbers(), (std::vector<int>{VfoChannelNo, CallChannelNo}));
  EXPECT_EQ(ModGlobeV::WorkingRadioData.KeyLock, 1);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // a default file that cannot be used leaves the defaults, which count as saved
  const std::vector<std::uint8_t> shortFile(100, 0);
  WriteBytes(path("Init/VQMB72_3.dat"), shortFile);
  for (const bool fallback : {false, true}) {
    UseBand(3);
    ModGlobeV::WorkingRadioData.KeyLock = 2;
    auto before = ModGlobeV::WorkingRadioData;
    before.BandType = 3;  // the band code in force is stored with the defaults
    ModPreFile::LoadBandDefault(path("Init/VQMB72_3.dat"), fallback);
    EXPECT_TRUE(ModGlobeV::WorkingRadioData == before);
    EXPECT_FALSE(ModPreFile::IsDataModified());
  }
  EXPECT_TRUE(msg->shown.empty());  // nothing is shown for band default files
}

}  // namespace
}  // namespace Model2
