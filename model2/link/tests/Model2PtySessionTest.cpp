// The second model's sessions end to end through the real serial-port class, with the simulated
// radio (second model) on a pseudo-terminal; the bytes the program sends are asserted byte for
// byte.
#include "model2/link/tests/Model2LinkFixture.h"

#include "model2/data/ModPreFile.h"
#include "model2/data/Mod_Matrix.h"
#include "model2/data/ModTestData.h"
#include "model2/link/ModTestDataLink.h"
#include "common/link/LinkConstants.h"
#include "platform/OneShotTimer.h"
#include "platform/serial/QtCommPort.h"
#include "tests/support/EventLoop.h"

#include <memory>

namespace Model2 {
namespace {

using namespace linktest2;

using testenv::SpinUntil;

class Model2Pty : public Model2LinkData {
 protected:
  void SetUp() override {
    testenv::CoreApp();
    Model2LinkData::SetUp();
    radio.UseSecondModel();
  }
  void TearDown() override {
    Link::DetachLink();
    port.reset();
    pty.reset();
    Model2LinkData::TearDown();
  }

  // Runs one session against `radio` over a fresh pseudo-terminal; the radio's records may be
  // read when it returns.
  bool Run(int mode) {
    pty = std::make_unique<sim::PtyRadio>(radio);
    if (!pty->ok()) {
      ADD_FAILURE() << "no pseudo-terminal";
      return false;
    }
    port = std::make_unique<platform::QtCommPort>(
        [this](int no) { return no == 1 ? pty->devicePath() : std::string(); });
    Link::AttachLink(port.get(), &timer, &host, calibration, &ModCommFun::LinkProfile());
    if (!Prepare(mode)) {
      ADD_FAILURE() << pty->devicePath() << " did not open";
      return false;
    }
    // as the progress dialog starts it: a write in factory mode through the calibration link
    if (mode == Link::ModeWrite && calibration && calibration->FactoryMode())
      calibration->StartFactoryComm();
    else
      ::ModComm::StartComm();
    const bool ended = SpinUntil([] { return Link::CommMode == 0; }, 120000);
    pty->Stop();
    Link::DetachLink();
    return ended;
  }

  // What the radio was asked, as its kinds.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> k;
    for (const auto& c : radio.commands) k.push_back(c.kind);
    return k;
  }
  // What the program sent, without the repeats after time-outs that a busy machine adds beyond
  // `expected` (see SimRadio.h).
  Bytes Sent(const Bytes& expected) const {
    return sim::SentWithoutTimeOutRepeats(radio, TimeOuts(), expected);
  }
  int TimeOuts() const { return static_cast<int>(timer.ticksAfterUs.size()); }
  // Commands that came right after a copy of themselves, each one the answer to a time-out.
  int Repeats() const {
    int n = 0;
    for (std::size_t i = 1; i < radio.commands.size(); ++i)
      n += sim::IsCopyOfTheOneBefore(radio.commands, i);
    return n;
  }
  // As much of what the program sent as `expected` holds, without the repeats a busy machine
  // adds.
  Bytes Start(const Bytes& expected) const {
    const Bytes sent = Sent(expected);
    const std::size_t n = std::min(expected.size(), sent.size());
    return Bytes(sent.begin(), sent.begin() + static_cast<long>(n));
  }
  // The next session's line and time-outs start empty.
  void ForgetLine() {
    radio.fromProgram.clear();
    radio.commands.clear();
    timer.starts.clear();
    timer.ticksAfterUs.clear();
  }

  ::ModCommFun::CalibrationLink* calibration = nullptr;  // the factory calibration transfer
  sim::SimRadio radio;
  std::unique_ptr<sim::PtyRadio> pty;
  std::unique_ptr<platform::QtCommPort> port;
  platform::QtOneShotTimer qtTimer;
  sim::RecordingTimer timer{qtTimer};
};

TEST_F(Model2Pty, ReadOfChannels1And200FetchesTheFixedAreasThenTheChannelsInUse) {
  SetChannels({1, 200, CallChannelNo, VfoChannelNo});
  ModDataDefine::WorkingChannels[0].Name = "ONE";
  ModDataDefine::WorkingChannels[1].RxFreq = "017000000";
  NoToneEntries();
  // new data leave the PTT-ID tone lengths at 0, which the image reads back as 7
  ModGlobeV::WorkingRadioData.Signal.FiveTone.PTTIDBegin.ToneLen = 7;
  ModGlobeV::WorkingRadioData.Signal.FiveTone.PTTIDEnd.ToneLen = 7;
  LoadRadioFromWorkingData(radio);
  auto written = codectest::Capture();
  UseBand(3);  // the program holds other data when it reads
  ModPreFile::SaveWorkToFileCopy();
  ModGlobeV::DataFileName = "other.dat";
  ModGlobeV::FileUntitled = false;
  Mod_Matrix::FilePassword = "OLD";
  radio.band = 3;

  ASSERT_TRUE(Run(Link::ModeRead));

  Bytes wire = Opening();
  int fixed = 0;
  for (int a = 0x0100; a <= 0x1FF0; a += 16)
    if (Mod_CommSpeed::BlockMap[static_cast<std::size_t>(a / 16)] == 2) {
      Append(wire, ReadRequest(a));
      ++fixed;
    }
  for (int a : {0x2000, 0x2010, 0x38E0, 0x38F0}) Append(wire, ReadRequest(a));
  Append(wire, Word("END"));
  EXPECT_EQ(fixed, 167);
  EXPECT_EQ(Sent(wire), wire);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));

  auto read = codectest::Capture();
  codectest::NormaliseForImage(written, read);
  std::string where;
  EXPECT_TRUE(codectest::Equal(written, read, &where)) << where;
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  EXPECT_TRUE(ModGlobeV::FileUntitled);
  EXPECT_TRUE(Mod_Matrix::FilePassword.empty());
  EXPECT_FALSE(ModPreFile::IsDataModified());  // the data read count as saved
  EXPECT_EQ(host.calls, (std::vector<std::string>{"CheckRadioModel", "CheckPassWord",
                                                  "UnloadProgress", "ApplyRadioBand",
                                                  "GetCommData", "SaveWorkToFileCopy",
                                                  "ReShowListByData"}));
  // two bars: pass 2 from 0 to 100, then pass 1 (four blocks) from 0 to 100
  ASSERT_FALSE(host.progress.empty());
  EXPECT_EQ(host.progress.back(), 100);
  EXPECT_EQ(std::count(host.progress.begin(), host.progress.end(), 0), 3);  // wake-up, two passes
  const std::vector<int> pass1(host.progress.end() - 5, host.progress.end());
  EXPECT_EQ(pass1, (std::vector<int>{0, 25, 50, 75, 100}));
  EXPECT_FALSE(port->IsOpen());
}

TEST_F(Model2Pty, InformationReadFetches0010hTo00F0hWithoutABar) {
  for (int a = 0x0010; a < 0x0100; ++a) radio.memory[a] = static_cast<std::uint8_t>(0x30 + a % 10);
  radio.memory[0x004C] = 0xFF;  // no radio password
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  Bytes wire = Opening();
  for (int a = 0x0010; a <= 0x00F0; a += 16) Append(wire, ReadRequest(a));
  Append(wire, Word("END"));
  EXPECT_EQ(Sent(wire), wire);
  EXPECT_TRUE(host.progress.empty());
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(host.calls.back(), "ShowEmbeddedInfo");
  EXPECT_TRUE(std::equal(radio.memory.begin() + 0x10, radio.memory.begin() + 0x100,
                         ModComm::CommData.begin() + 0x10));
}

TEST_F(Model2Pty, EveryFrameFollowsTheReplyBeforeItAfterAPauseOf2ms) {
  radio.MarkAllUnused();
  radio.UseChannel(1);
  radio.memory[0x004C] = 0xFF;
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  ASSERT_GT(radio.commands.size(), 100u);
  // the radio has the whole command only once the program has paused after the last reply; a
  // repeat after a time-out (on a busy machine) follows no reply, and neither need the command
  // after it, whose reply may have been the one to the copy before
  const auto& c = radio.commands;
  const auto repeat = [&](std::size_t i) { return sim::IsCopyOfTheOneBefore(c, i); };
  std::int64_t shortest = INT64_MAX;
  for (std::size_t i = 1; i < c.size(); ++i)
    if (!repeat(i) && !repeat(i - 1)) shortest = std::min(shortest, c[i].timeUs - c[i - 1].timeUs);
  EXPECT_GE(shortest, 2000);
}

TEST_F(Model2Pty, InformationReadOfARadioSwitchedOffFailsAfterThreeWakeUps) {
  radio.faults.silent = true;
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  Bytes wire;
  for (int i = 0; i < 3; ++i) Append(wire, Word("PROGRAM"));
  EXPECT_EQ(radio.fromProgram, wire);
  // each wake-up waited for the 300 ms response timer; a busy machine can only delay its tick
  EXPECT_EQ(timer.starts, (std::vector<int>{300, 300, 300}));
  ASSERT_EQ(timer.ticksAfterUs.size(), 3u);
  for (std::int64_t t : timer.ticksAfterUs) EXPECT_GE(t, 300'000);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"info failed"}));  // no Retry/Cancel question
}

TEST_F(Model2Pty, VersionOtherThanV100IsRefusedAndKept) {
  radio.version = "V101";
  ASSERT_TRUE(Run(Link::ModeRead));
  Bytes wire = Word("PROGRAM");
  wire.push_back(0x02);
  EXPECT_EQ(Sent(wire), wire);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Version is wrong. Overwrite?", "read failed"}));
  EXPECT_EQ(msg->shown[0].style, platform::vbOKOnly);
  EXPECT_EQ(ModMain::RadioVersion, "V101");
  EXPECT_EQ(ModMain::RadioModel, "VQMB72");
}

TEST_F(Model2Pty, BandBytesAreNormalised) {
  radio.memory[0x004C] = 0x00;
  for (auto [byte, band] : {std::pair{0x0C, 48}, {0x40, 48}, {0x37, 55}, {0x07, 7}}) {
    SCOPED_TRACE(byte);
    radio.band = static_cast<std::uint8_t>(byte);
    radio.commands.clear();
    ASSERT_TRUE(Run(Link::ModeInfoRead));
    EXPECT_EQ(ModMain::RadioBand, band);
    EXPECT_EQ(ModMain::RadioBandText, ModPreFile::GetBandText(band));
  }
}

TEST_F(Model2Pty, WriteChecksTheBandTakingCodes3And7AsOne) {
  SetChannels({5});
  // data of band 3 to a radio of band 7: written
  radio.band = 7;
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
  const Bytes first = radio.fromProgram;
  EXPECT_GT(first.size(), Opening().size() + 3);

  // to a radio of band 4: refused after the identification, before any block
  msg->shown.clear();
  ForgetLine();
  radio.band = 4;
  ASSERT_TRUE(Run(Link::ModeWrite));
  Bytes wire = Word("PROGRAM");
  wire.push_back(0x02);
  EXPECT_EQ(Sent(wire), wire);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Frequencys is wrong!", "write failed"}));
  EXPECT_EQ(msg->shown[0].style, platform::vbExclamation);
}

TEST_F(Model2Pty, KilledAndStunnedRadioRefusesAWriteWithTheKilledMessageOnly) {
  radio.stateByte = 0x03;
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Radio is killed,can't be written!", "write failed"}));
  // a read of that radio proceeds
  msg->shown.clear();
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Model2Pty, RadioPasswordEndsAtFFh) {
  radio.SetPassword({'A', 'B', 0xFF, 'C'});
  // the entered password matches: no dialog
  ::ModPassWord::EnteredPassWord = "AB";
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(host.dialogs, 0);
  EXPECT_TRUE(Texts().empty());

  // another letter case: the dialog; closed without a matching entry the session fails
  ::ModPassWord::EnteredPassWord = "ab";
  ForgetLine();
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(host.dialogs, 1);
  EXPECT_EQ(Sent(Opening()), Opening());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"info failed"}));
}

TEST_F(Model2Pty, RightPasswordTypedInTheDialogRestartsTheSession) {
  radio.SetPassword({'A', 'B', 0xFF, 'C'});
  radio.MarkAllUnused();
  radio.UseChannel(1);
  ::ModPassWord::EnteredPassWord = "ab";
  host.typed = "AB";
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(host.dialogs, 1);
  Bytes wire = Opening();
  Append(wire, Word("END"));
  Append(wire, Opening());
  Append(wire, ReadRequest(0x0100));
  EXPECT_EQ(Start(wire), wire);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  // the bar starts again from 0 at the new wake-up and climbs to 100
  ASSERT_GE(host.progress.size(), 3u);
  EXPECT_EQ(host.progress[0], 0);
  EXPECT_EQ(host.progress.back(), 100);
}

TEST_F(Model2Pty, RepliesCountOnlyAsTheAnswerTheLastFrameAsksFor) {
  radio.MarkAllUnused();
  radio.memory[0x004C] = 0xFF;
  int readsOf0100 = 0, identifies = 0;
  radio.replaceReply = [&](const sim::WireCommand& c, const Bytes& reply) -> Bytes {
    if (c.kind == "read" && c.addr == 0x0100 && readsOf0100++ == 0) return {0x0A};
    if (c.kind == "identify" && identifies++ == 0) return {0x06};
    return reply;
  };
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  // the stray bytes were ignored and their frames sent again after the time-out
  Bytes start = Word("PROGRAM");
  for (int i = 0; i < 2; ++i) start.push_back(0x02);
  Append(start, ReadRequest(0x0040));
  Append(start, ReadRequest(0x0100));
  Append(start, ReadRequest(0x0100));
  EXPECT_EQ(Start(start), start);
  for (const auto& c : radio.commands) EXPECT_NE(c.kind, "write");
  // every frame sent again waited for a tick of the 300 ms response timer; a busy machine can
  // only delay the ticks and add more of them, each with its repeat
  for (int ms : timer.starts) EXPECT_EQ(ms, 300);
  EXPECT_LE(Repeats(), TimeOuts());
  for (std::int64_t t : timer.ticksAfterUs) EXPECT_GE(t, 300'000);
}

TEST_F(Model2Pty, LostWriteAcknowledgementThreeTimesAsksThenRetryRepacksAndWritesAll) {
  SetChannels({1, 2});
  int lost = 0;
  radio.replaceReply = [&](const sim::WireCommand& c, const Bytes& reply) -> Bytes {
    if (c.kind == "write" && c.addr == 0x2000 && lost < 3) {
      ++lost;
      return {};
    }
    return reply;
  };
  msg->answer(platform::vbRetry);
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "write done"}));
  EXPECT_EQ(msg->shown[0].style, platform::vbRetryCancel);

  // the whole write as the plan gives it, from the packed image
  Bytes blocks;
  int count = 0;
  for (int b = 0; b < Mod_CommSpeed::BlockCount; ++b)
    if (Mod_CommSpeed::BlockMap[static_cast<std::size_t>(b)] == 1) {
      Append(blocks, WriteFrame(16 * b));
      ++count;
    }
  ASSERT_GT(count, 10);
  const Bytes frame2000 = WriteFrame(0x2000);
  Bytes wire = Opening();
  const auto at = std::search(blocks.begin(), blocks.end(), frame2000.begin(), frame2000.end());
  ASSERT_NE(at, blocks.end());
  wire.insert(wire.end(), blocks.begin(), at);
  for (int i = 0; i < 3; ++i) Append(wire, frame2000);  // three identical frames
  Append(wire, Word("END"));
  Append(wire, Opening());
  Append(wire, blocks);  // packed again and written from the first block
  Append(wire, Word("END"));
  EXPECT_EQ(Sent(wire), wire);
  EXPECT_TRUE(std::equal(ModComm::CommData.begin() + 0x2000, ModComm::CommData.begin() + 0x2040,
                         radio.memory.begin() + 0x2000));
}

TEST_F(Model2Pty, ReadWhoseFinalEndIsNotAcknowledgedStillSucceeds) {
  SetChannels({7});
  LoadRadioFromWorkingData(radio);
  UseBand(3);
  radio.faults.neverAckEnd = true;
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  const auto read = Numbers();
  EXPECT_NE(std::find(read.begin(), read.end(), 7), read.end());
}

TEST_F(Model2Pty, PackingErrorSendsEndAndWritesNoBlock) {
  SetChannels({1});
  ModDataDefine::WorkingChannels[0].Step = 300;  // does not fit its byte
  for (bool ackEnd : {true, false}) {
    SCOPED_TRACE(ackEnd);
    msg->shown.clear();
    ForgetLine();
    radio.faults.neverAckEnd = !ackEnd;  // unanswered, the END ends the same way
    ASSERT_TRUE(Run(Link::ModeWrite));
    Bytes wire = Opening();
    Append(wire, Word("END"));
    EXPECT_EQ(Sent(wire), wire);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);  // the packer's own message first
    EXPECT_EQ(texts[1], "write failed");
    EXPECT_EQ(texts[2], "not packed");
  }
}

// ---- factory mode: the calibration block at 0000h ---------------------------------------------

class Factory2Pty : public Model2Pty {
 protected:
  void SetUp() override {
    Model2Pty::SetUp();
    ModTestData::FactoryMode = true;
    ModTestData::TestDataSet = false;
    ModTestData::TestData.fill(0);
    ModTestData::SavedTestData.fill(0);
    calibration = ModTestData::Link();
    for (int i = 0; i < 16; ++i) radio.calibration[i] = static_cast<std::uint8_t>(0xC0 + i);
  }
  void TearDown() override {
    ModTestData::FactoryMode = false;
    ModTestData::TestDataSet = false;
    Model2Pty::TearDown();
  }
  // The calibration block's write frame from the working calibration bytes.
  static Bytes CalibrationFrame() {
    Bytes f{0x57, 0x00, 0x00, 0x10};
    std::uint8_t sum = 0x10;
    for (std::uint8_t b : ModTestData::TestData) {
      f.push_back(b);
      sum = static_cast<std::uint8_t>(sum + b);
    }
    f.push_back(sum);
    f.push_back(0x06);
    return f;
  }
  // The factory wake-up word, identify and password block, then the calibration block read.
  static Bytes FactoryOpening() {
    Bytes b = Word(::LinkConstants::DefaultFactoryWakeUpWord);
    b.push_back(0x02);
    Append(b, ReadRequest(0x0040));
    Append(b, ReadRequest(0x0000));
    return b;
  }
  std::vector<Bytes> Writes() const {
    std::vector<Bytes> w;
    for (const auto& c : radio.commands)
      if (c.kind == "write") w.push_back(c.bytes);
    return w;
  }
};

TEST_F(Factory2Pty, ReadFetchesTheCalibrationBlockFirstAndKeepsAllSixteenBytes) {
  radio.MarkAllUnused();
  radio.UseChannel(3);
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  Bytes start = Opening();
  Append(start, ReadRequest(0x0000));
  Append(start, ReadRequest(0x0100));
  EXPECT_EQ(Start(start), start);
  EXPECT_TRUE(std::equal(ModTestData::TestData.begin(), ModTestData::TestData.end(),
                         radio.calibration.begin()));
  EXPECT_TRUE(ModTestData::TestDataSet);
  // the saved copy takes them with the rest of the data
  EXPECT_EQ(ModTestData::SavedTestData, ModTestData::TestData);
  EXPECT_FALSE(ModPreFile::IsDataModified());
  for (const auto& c : radio.commands) EXPECT_NE(c.kind, "factory-wake");
}

TEST_F(Factory2Pty, FailedReadLeavesTheCalibrationBytesAsTheyWere) {
  radio.MarkAllUnused();
  radio.UseChannel(3);
  for (int i = 0; i < 16; ++i) ModTestData::TestData[i] = static_cast<std::uint8_t>(0x10 + i);
  ModTestData::SavedTestData = ModTestData::TestData;
  ModTestData::TestDataSet = true;  // loaded from a calibration file
  const auto edited = ModTestData::TestData;
  ModPreFile::SaveWorkToFileCopy();
  // the calibration block arrives, then a block of the read is never answered
  radio.faults.dropReadAddr = 0x2040;
  radio.faults.dropReadTimes = -1;
  msg->answer(platform::vbCancel);
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "read failed"}));
  Bytes start = Opening();
  Append(start, ReadRequest(0x0000));
  EXPECT_EQ(Start(start), start);
  EXPECT_EQ(ModTestData::TestData, edited);
  EXPECT_EQ(ModTestData::SavedTestData, edited);
  EXPECT_FALSE(ModPreFile::IsDataModified());

  // the same read that gets through takes the radio's bytes
  msg->shown.clear();
  radio.faults.dropReadTimes = 0;
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  EXPECT_TRUE(std::equal(ModTestData::TestData.begin(), ModTestData::TestData.end(),
                         radio.calibration.begin()));
  EXPECT_EQ(ModTestData::SavedTestData, ModTestData::TestData);
}

TEST_F(Factory2Pty, WriteTakesTheRadiosOwnBytesAndWritesTheEditedOnesThenProgram) {
  SetChannels({1});
  for (int i = 0; i < 16; ++i) ModTestData::TestData[i] = static_cast<std::uint8_t>(0x20 + i);
  ModTestData::TestDataSet = true;  // as the calibration dialog's OK leaves them
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));

  // bytes 0, 1, 14, 15 from the radio, 2-13 as edited
  std::array<std::uint8_t, 16> mix;
  for (int i = 0; i < 16; ++i)
    mix[i] = (i <= 1 || i >= 14) ? static_cast<std::uint8_t>(0xC0 + i) : static_cast<std::uint8_t>(0x20 + i);
  EXPECT_TRUE(std::equal(mix.begin(), mix.end(), ModTestData::TestData.begin()));
  EXPECT_TRUE(std::equal(mix.begin(), mix.end(), radio.calibration.begin()));

  Bytes wire = FactoryOpening();
  Append(wire, CalibrationFrame());
  Append(wire, Opening());  // the ordinary write follows
  EXPECT_EQ(Start(wire), wire);
  const auto writes = Writes();
  ASSERT_GT(writes.size(), 1u);
  EXPECT_EQ(writes[0], CalibrationFrame());
  for (std::size_t i = 1; i < writes.size(); ++i) EXPECT_GE(writes[i][1] * 256 + writes[i][2], 0x0100);
  EXPECT_EQ(Bytes(radio.fromProgram.end() - 3, radio.fromProgram.end()), Word("END"));
  EXPECT_TRUE(std::equal(ModComm::CommData.begin() + 0x2000, ModComm::CommData.begin() + 0x2020,
                         radio.memory.begin() + 0x2000));
}

TEST_F(Factory2Pty, WriteWithoutCalibrationBytesSetIsAnOrdinaryWrite) {
  SetChannels({1});
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
  EXPECT_EQ(Start(Opening()), Opening());
  for (const auto& c : radio.commands) {
    EXPECT_NE(c.kind, "factory-wake");
    EXPECT_NE(c.addr, 0x0000) << c.kind;
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(radio.calibration[i], 0xC0 + i);
}

TEST_F(Factory2Pty, UnacknowledgedCalibrationWriteAsksAtOnceAndRetryRepeatsTheTransfer) {
  SetChannels({1});
  ModTestData::TestData.fill(0x44);
  ModTestData::TestDataSet = true;
  int lost = 0;
  radio.replaceReply = [&](const sim::WireCommand& c, const Bytes& reply) -> Bytes {
    if (c.kind == "write" && c.addr == 0x0000 && lost++ == 0) return {};
    return reply;
  };
  msg->answer(platform::vbRetry);
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "write done"}));
  // the block: the radio's own bytes 0, 1, 14 and 15, the edited ones between
  std::array<std::uint8_t, 16> first;
  first.fill(0x44);
  for (int i : {0, 1, 14, 15}) first[i] = static_cast<std::uint8_t>(0xC0 + i);
  ASSERT_TRUE(std::equal(first.begin(), first.end(), ModTestData::TestData.begin()));
  const Bytes firstFrame = CalibrationFrame();
  Bytes wire = FactoryOpening();
  Append(wire, firstFrame);  // sent once: no answer, the question at once
  Append(wire, Word("END"));
  Append(wire, FactoryOpening());  // the factory wake-up word again, then the block
  Append(wire, firstFrame);
  Append(wire, Opening());
  EXPECT_EQ(Start(wire), wire);
  const auto kept = sim::WithoutTimeOutRepeats(radio.commands, TimeOuts(), wire);
  EXPECT_EQ(std::count_if(kept.begin(), kept.end(),
                          [](const sim::WireCommand& c) { return c.kind == "factory-wake"; }),
            2);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), radio.calibration.begin()));

  // Cancel instead: the write fails without writing anything else
  msg->shown.clear();
  ForgetLine();
  lost = 0;
  msg->answer(platform::vbCancel);
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "write failed"}));
  Bytes cancelled = FactoryOpening();
  Append(cancelled, firstFrame);
  EXPECT_EQ(Sent(cancelled), cancelled);
}

TEST_F(Factory2Pty, UnansweredCalibrationReadOfAReadAsksAtOnceAndRetryAsksFor0000hAgain) {
  radio.MarkAllUnused();
  int lost = 0;
  radio.replaceReply = [&](const sim::WireCommand& c, const Bytes& reply) -> Bytes {
    if (c.kind == "read" && c.addr == 0x0000 && lost++ == 0) return {};
    return reply;
  };
  msg->answer(platform::vbRetry);
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "read done"}));
  Bytes wire = Opening();
  Append(wire, ReadRequest(0x0000));
  Append(wire, Word("END"));
  Append(wire, Opening());
  Append(wire, ReadRequest(0x0000));
  Append(wire, ReadRequest(0x0100));
  EXPECT_EQ(Start(wire), wire);
  EXPECT_TRUE(std::equal(ModTestData::TestData.begin(), ModTestData::TestData.end(),
                         radio.calibration.begin()));
}

}  // namespace
}  // namespace Model2
