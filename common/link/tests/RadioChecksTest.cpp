// The identification checks, the radio password and the calibration transfer of factory mode,
// in sessions against the simulated radio in virtual time.
#include "common/link/tests/LinkFixture.h"

#include "common/link/LinkConstants.h"
#include "common/link/ModCommCheck.h"
#include "common/link/ModPassWord.h"
#include "common/link/ModTestDataLink.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModTestData.h"

#include <random>

namespace {

using namespace ModCommFun;
using Wire = std::vector<std::string>;

// A host that runs the program's own identification and password checks; the password dialog is
// replaced by `typed` (nullopt: closed without OK).
struct CheckingHost : linktest::RecordingHost {
  std::optional<std::string> typed;
  // Counts dialog openings; the tests expect one per failed password check and none when the
  // entered password already matches.
  int dialogs = 0;
  // The reply last passed to CheckPassWord, kept so AskPassWord can compare the typed text against
  // the same radio bytes; it stays empty if the dialog is asked for before any check.
  Bytes block;
  // Both checks go to the program's own code, not the recording host's canned answers, so model,
  // version, band, state and password rules run for real.
  bool CheckRadioModel() override { return ModCommFun::CheckRadioModel(); }
  bool CheckPassWord(const Bytes& b) override {
    block = b;
    return ModPassWord::CheckPassWord(b);
  }
  PasswordDialogResult AskPassWord() override {
    ++dialogs;
    if (!typed) return PasswordDialogResult::NotConfirmed;
    // The typed text goes into the global EnteredPassWord first because CheckPassWord compares the
    // radio bytes with that global, as RadioPasswordComparison shows.
    ModPassWord::EnteredPassWord = *typed;
    return ModPassWord::CheckPassWord(block) ? PasswordDialogResult::Passes
                                             : PasswordDialogResult::StillWrong;
  }
};

class RadioChecks : public linktest::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    ModMain::InitMessageTexts();
    // These globals keep their values between tests, so each test starts from model VQ-471,
    // version V200, band 0, no entered password and ordinary mode; the identification cases
    // compare against these.
    ModMain::BandType = 0;
    ModMain::RadioModel = "VQ-471";
    ModMain::RadioVersion = "V200";
    ModPassWord::EnteredPassWord.clear();
    ModTestData::FactoryMode = false;
    // The link is attached with the checking host, so identification and password calls reach
    // CheckingHost instead of the fixture's recording host.
    ModCommFun::AttachLink(&link.port, &link.timer, &checking, ModTestData::Link());
    // a write touches only 0100h-01FFh
    ModComm::CommData.fill(0x5A);
    ModCommSpeed::ClearSkipList();
    // Skipping from 0200h for 7E00h more bytes reaches 8000h, the end of the image, so the writes
    // below cover only the sixteen blocks 0100h-01F0h.
    ModCommSpeed::AddSkipRange(0x0200, 0x7E00);
  }
  void TearDown() override {
    // FactoryMode is global; left on, it would make later sessions start with the factory wake-up.
    ModTestData::FactoryMode = false;
    SessionFixture::TearDown();
  }
  // Starts a write through the factory path when FactoryMode is set, else the ordinary one, then
  // advances virtual time (in microseconds) by at most 600 s until CommMode drops to 0, which
  // marks the session's end. False means the port did not open or the session was still running at
  // the deadline.
  bool RunWrite() {
    ModCommFun::CommMode = ModeWrite;
    if (!ModCommFun::OpenCommPort()) return false;
    if (ModTestData::FactoryMode) ModTestData::StartFactoryComm();
    else ModComm::StartComm();
    link.clock.Run(link.clock.now() + 600'000'000LL, [] { return ModCommFun::CommMode == 0; });
    return ModCommFun::CommMode == 0;
  }
  CheckingHost checking;
};

// The table pins the rule: a radio version equal to or lower than the program's passes (V200 takes
// V101 and V100), a higher one fails (V101 refuses V200, V100 refuses V101).
TEST(VersionCompatibility, Table) {
  struct Case { const char* program; const char* radio; bool ok; };
  const Case cases[] = {{"V200", "V200", true}, {"V200", "V101", true}, {"V200", "V100", true},
                        {"V200", "V201", false}, {"V200", "", false},   {"V101", "V100", true},
                        {"V101", "V200", false}, {"V100", "V101", false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsVersionCompatible(c.program, c.radio), c.ok) << c.program << " " << c.radio;
}

TEST_F(RadioChecks, IdentificationChecksAndTheirMessages) {
  struct Case {
    const char* name;
    int mode;
    std::string model, version;
    int band, state;
    bool passes;
    std::vector<std::string> texts;  // messages before the session's own end message
  };
  const std::string crlf = "\r\n";
  // The cases show the order of checks: a write with wrong model and band shows both messages,
  // model first, so a wrong model does not stop the band check; state 3 shows only the killed
  // message, state 2 the fainted one; a read ignores band and state; the alternate model passes
  // with any version.
  const Case cases[] = {
      {"own model, old version", ModeRead, "VQ-471", "V100", 0, 0, true, {}},
      {"alternate model, any version", ModeRead, "QV471UV", "V999", 0, 0, true, {}},
      {"other model", ModeRead, "XYZ", "V200", 0, 0, false,
       {"Model type is wrong. Overwrite?" + crlf + "PC is VQ-471" + crlf + "Radio is XYZ"}},
      {"other version", ModeRead, "VQ-471", "V201", 0, 0, false,
       {"Version is wrong. Overwrite?" + crlf + "PC is V200" + crlf + "Radio is V201"}},
      {"read ignores band and state", ModeRead, "VQ-471", "V200", 2, 3, true, {}},
      {"write to another band", ModeWrite, "VQ-471", "V200", 2, 0, false, {"Frequencys is wrong!"}},
      {"write, other model and band", ModeWrite, "XYZ", "V200", 1, 0, false,
       {"Model type is wrong. Overwrite?" + crlf + "PC is VQ-471" + crlf + "Radio is XYZ",
        "Frequencys is wrong!"}},
      {"killed and stunned", ModeWrite, "VQ-471", "V200", 0, 3, false,
       {"Radio is killed,can't be written!"}},
      {"stunned", ModeWrite, "VQ-471", "V200", 0, 2, false, {"Radio is fainted,can't be written!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    msg.shown.clear();
    link.radio.commands.clear();
    link.radio.model = c.model;
    link.radio.version = c.version;
    link.radio.band = static_cast<std::uint8_t>(c.band);
    link.radio.stateByte = static_cast<std::uint8_t>(c.state);
    // Band and state are checked only in writes, so write cases go through RunWrite; reads use the
    // fixture's Run.
    if (c.mode == ModeWrite) ASSERT_TRUE(RunWrite());
    else ASSERT_TRUE(Run(c.mode));
    std::vector<std::string> want = c.texts;
    // Every passing case is a read, so "read done" is the only success text needed; a failure ends
    // with the failure text of its own mode.
    want.push_back(c.passes ? "read done" : (c.mode == ModeWrite ? "write failed" : "read failed"));
    EXPECT_EQ(Texts(), want);
    // only the band message carries the exclamation icon
    for (const auto& m : msg.shown)
      EXPECT_EQ((m.style & platform::vbExclamation) != 0, m.text == "Frequencys is wrong!");
    // Once the alternate model passes, the program's own model name replaces it, so later code
    // sees VQ-471.
    if (c.model == "QV471UV") {
      EXPECT_EQ(ModMain::RadioModel, "VQ-471");
    }
  }
}

TEST_F(RadioChecks, RadioPasswordComparison) {
  struct Case { std::array<std::uint8_t, 4> radio; const char* entered; bool passes; };
  const Case cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF}, "", true},       // no password
      {{0x00, 'A', 'B', 'C'}, "x", true},         // a first 00h means no password
      {{'A', 'B', 0x00, 'Z'}, "AB", true},
      {{'A', 'B', 0x00, 'Z'}, "ABC", false},
      {{'A', 'B', 0x00, 'Z'}, "A", false},
      {{'A', 'B', 0x00, 'Z'}, "ab", false},       // case matters
      {{'A', 'B', 'C', ' '}, "ABC", true},        // four characters: the last blank is dropped
      {{'A', ' ', 0xFF, 0xFF}, "A", false},       // a shorter one keeps its blank
      {{'A', ' ', 0xFF, 0xFF}, "A ", true},
  };
  for (const Case& c : cases) {
    Bytes b(4, 0x52);  // echo of the request
    // The reply: 57h, address 00h 60h, count 10h, twelve filler bytes, then the four password
    // bytes as the last four data bytes, a zero and the closing 06h.
    Bytes reply{0x57, 0x00, 0x60, 0x10};
    for (int i = 0; i < 12; ++i) reply.push_back(0x11);
    reply.insert(reply.end(), c.radio.begin(), c.radio.end());
    reply.push_back(0);
    reply.push_back(0x06);
    b.insert(b.end(), reply.begin(), reply.end());
    // EchoLen 4 makes the parser skip the four echo bytes before the 57h.
    EchoLen = 4;
    ModPassWord::EnteredPassWord = c.entered;
    EXPECT_EQ(ModPassWord::CheckPassWord(b), c.passes) << c.entered;
  }
}

TEST_F(RadioChecks, PasswordDialogOutcomes) {
  // The 00h ends the radio's password at AB, so only AB matches.
  link.radio.SetPassword({'A', 'B', 0x00, 0x33});
  struct Case { std::optional<std::string> typed; bool ok; };
  for (const Case& c : {Case{"AB", true}, Case{"ABC", false}, Case{"A", false},
                        Case{std::nullopt, false}}) {
    SCOPED_TRACE(c.typed.value_or("<cancel>"));
    ModPassWord::EnteredPassWord.clear();
    link.radio.commands.clear();
    msg.shown.clear();
    checking.typed = c.typed;
    checking.dialogs = 0;
    // An information read checks the password from the 0060h reply, so the dialog opens after the
    // third command.
    ASSERT_TRUE(Run(ModeInfoRead));
    EXPECT_EQ(checking.dialogs, 1);
    EXPECT_EQ(Texts(), c.ok ? std::vector<std::string>{} : std::vector<std::string>{"info failed"});
    const Wire w = OnWire();
    if (c.ok) {
      // the session starts again: END, then a second wake-up, identify and 0060h before any block
      ASSERT_GE(w.size(), 8u);
      EXPECT_EQ(Wire(w.begin(), w.begin() + 8),
                (Wire{"wake", "identify", "read 0060", "end", "wake", "identify", "read 0060",
                      "read 0020"}));
    } else {
      // A wrong or cancelled password ends the session after the 0060h read, without even sending
      // END.
      EXPECT_EQ(w, (Wire{"wake", "identify", "read 0060"}));
    }
  }
  // the password entered before the session is used without the dialog
  checking.dialogs = 0;
  // A preset password that matches passes at the first check, so no dialog opens.
  ModPassWord::EnteredPassWord = "AB";
  ASSERT_TRUE(Run(ModeInfoRead));
  EXPECT_EQ(checking.dialogs, 0);
}

TEST_F(RadioChecks, FactoryReadTakesTheCalibrationAreaBeforeTheBlocks) {
  ModTestData::FactoryMode = true;
  ModTestData::TestData.fill(0);
  link.radio.MarkAllUnused();
  ASSERT_TRUE(Run(ModeRead));
  const Wire w = OnWire();
  ASSERT_GE(w.size(), 6u);
  // The two 16-byte reads 0000h and 0010h fetch the 32 calibration bytes, after the 0060h check
  // and before the first ordinary block 0020h.
  EXPECT_EQ(Wire(w.begin(), w.begin() + 6),
            (Wire{"wake", "identify", "read 0060", "read 0000", "read 0010", "read 0020"}));
  for (int i = 0; i < 32; ++i) EXPECT_EQ(ModTestData::TestData[i], link.radio.calibration[i]);
  EXPECT_EQ(Texts().back(), "read done");
  // the information read never carries the calibration area
  link.radio.commands.clear();
  ASSERT_TRUE(Run(ModeInfoRead));
  // Only a request for address 0000h starts with these nine characters.
  for (const auto& c : OnWire()) EXPECT_NE(c.substr(0, 9), "read 0000");
}

TEST_F(RadioChecks, FactoryWriteKeepsTheRadiosFirstTwoBytesThenWritesOrdinarily) {
  ModTestData::FactoryMode = true;
  // Distinct values 40h+i let each calibration byte's destination be checked; bytes 0 and 1 below
  // must not take them.
  for (int i = 0; i < 32; ++i) ModTestData::TestData[i] = static_cast<std::uint8_t>(0x40 + i);
  ASSERT_TRUE(RunWrite());
  // The factory session reads the radio's calibration, writes both frames back, then opens an
  // ordinary session with its own wake-up (no END in between) for the image blocks.
  Wire want{"factory-wake", "identify", "read 0060", "read 0000", "read 0010",
            "write 0000",   "write 0010", "wake",     "identify",  "read 0060"};
  // 0100h to 01F0h are the sixteen blocks the skip range of SetUp leaves.
  for (int a = 0x0100; a <= 0x01F0; a += 16) {
    char buf[16];
    snprintf(buf, sizeof buf, "write %04X", a);
    want.push_back(buf);
  }
  want.push_back("end");
  EXPECT_EQ(OnWire(), want);
  EXPECT_EQ(link.radio.calibration[0], 0x80);  // the radio's own bytes 0 and 1
  EXPECT_EQ(link.radio.calibration[1], 0x81);
  // Bytes 2-31 come from TestData, so the written area joins the radio's first two bytes with the
  // program's other thirty.
  for (int i = 2; i < 32; ++i) EXPECT_EQ(link.radio.calibration[i], 0x40 + i);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
}

TEST_F(RadioChecks, RetryAfterACalibrationTimeOutRepeatsTheCalibrationTransfer) {
  ModTestData::FactoryMode = true;
  ModTestData::TestData.fill(0x33);
  // The first request for 0010h goes unanswered; the question that follows is answered with Retry.
  link.radio.faults.dropReadAddr = 0x0010;
  link.radio.faults.dropReadTimes = 1;
  msg.answer(platform::vbRetry);
  ASSERT_TRUE(RunWrite());
  const Wire w = OnWire();
  const Wire head(w.begin(), w.begin() + 14);
  // The retry sends END and repeats the whole factory opening, both calibration reads included,
  // before anything is written.
  EXPECT_EQ(head, (Wire{"factory-wake", "identify", "read 0060", "read 0000", "read 0010", "end",
                        "factory-wake", "identify", "read 0060", "read 0000", "read 0010",
                        "write 0000", "write 0010", "wake"}));
  // A byte past the first two carries TestData's 33h, so the calibration reached the radio after
  // the retry.
  EXPECT_EQ(link.radio.calibration[5], 0x33);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "write done"}));
}

// A factory read that fails after the calibration area was read (Cancel after a block that never
// came) leaves the calibration bytes as they were; the next read that succeeds takes the radio's.
TEST_F(RadioChecks, FailedFactoryReadLeavesTheCalibrationBytesAsTheyWere) {
  ModTestData::FactoryMode = true;
  ModTestData::TestData.fill(0x11);
  link.radio.MarkAllUnused();
  link.radio.faults.dropReadAddr = 0x0020;
  // -1 leaves every request for 0020h unanswered; the question is answered with Cancel.
  link.radio.faults.dropReadTimes = -1;
  msg.answer(platform::vbCancel);
  ASSERT_TRUE(Run(ModeRead));
  // Three requests for 0020h are the three attempts before the question.
  EXPECT_EQ(OnWire(), (Wire{"wake", "identify", "read 0060", "read 0000", "read 0010", "read 0020",
                            "read 0020", "read 0020"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "read failed"}));
  // The calibration reads had succeeded, yet TestData keeps 11h: the bytes are taken only when the
  // whole read succeeds.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(ModTestData::TestData[i], 0x11) << i;

  // Zero turns the fault off so the second read succeeds.
  link.radio.faults.dropReadTimes = 0;
  msg.shown.clear();
  ASSERT_TRUE(Run(ModeRead));
  EXPECT_EQ(Texts().back(), "read done");
  for (int i = 0; i < 32; ++i) EXPECT_EQ(ModTestData::TestData[i], link.radio.calibration[i]) << i;
}

// A resend request (0Ah) answering a calibration frame of a factory write gets that very frame
// again, as an image block's does.
TEST_F(RadioChecks, ResendRequestToACalibrationFrameSendsTheSameFrameAgain) {
  ModTestData::FactoryMode = true;
  for (int i = 0; i < 32; ++i) ModTestData::TestData[i] = static_cast<std::uint8_t>(0x40 + i);
  // 0000h is answered twice with a resend request and 0010h once, so 0000h goes out three times
  // and 0010h twice.
  link.radio.faults.resendAt = {{0x0000, 2}, {0x0010, 1}};
  ASSERT_TRUE(RunWrite());
  const Wire w = OnWire();
  ASSERT_GE(w.size(), 11u);
  EXPECT_EQ(Wire(w.begin(), w.begin() + 11),
            (Wire{"factory-wake", "identify", "read 0060", "read 0000", "read 0010", "write 0000",
                  "write 0000", "write 0000", "write 0010", "write 0010", "wake"}));
  const auto& sent = link.radio.commands;
  // Index 5 is the first write of 0000h after wake, identify and three reads; 6 and 7 are its
  // repeats, 8 and 9 the two writes of 0010h.
  EXPECT_EQ(sent[6].bytes, sent[5].bytes);
  EXPECT_EQ(sent[7].bytes, sent[5].bytes);
  EXPECT_EQ(sent[9].bytes, sent[8].bytes);
  for (int i = 2; i < 32; ++i) EXPECT_EQ(link.radio.calibration[i], 0x40 + i) << i;
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
}

TEST_F(RadioChecks, CalibrationRepliesOutsideTheAreaAreRefused) {
  ModTestData::FactoryMode = true;
  ModCommFun::CommMode = ModeRead;
  EchoLen = 4;
  // Frame builder: four echo bytes, then 57h, address high and low, count 16, data 01h-10h, a
  // checksum place and 06h; SetCheckSum's second argument is the index just after 57h here and in
  // the random test below.
  auto frame = [](int addr) {
    Bytes b(4, 0x52);
    Bytes f{0x57, static_cast<std::uint8_t>(addr >> 8), static_cast<std::uint8_t>(addr & 0xFF), 16};
    for (int i = 0; i < 16; ++i) f.push_back(static_cast<std::uint8_t>(i + 1));
    f.push_back(0);
    f.push_back(0x06);
    SetCheckSum(f, 1);
    b.insert(b.end(), f.begin(), f.end());
    return b;
  };
  EXPECT_TRUE(ModTestData::IsTestDataReply(frame(0x0000)));
  EXPECT_TRUE(ModTestData::IsTestDataReply(frame(0x0010)));
  EXPECT_FALSE(ModTestData::IsTestDataReply(frame(0x0011)));  // would reach beyond 001Fh
  EXPECT_FALSE(ModTestData::IsTestDataReply(frame(0x0020)));
  // Information reads never take calibration replies, nor does any read outside factory mode.
  ModCommFun::CommMode = ModeInfoRead;
  EXPECT_FALSE(ModTestData::IsTestDataReply(frame(0x0000)));
  ModCommFun::CommMode = ModeRead;
  ModTestData::FactoryMode = false;
  EXPECT_FALSE(ModTestData::IsTestDataReply(frame(0x0000)));
  // CommMode is global; a nonzero value left behind would look like a running session to the next
  // test.
  ModCommFun::CommMode = 0;
}

// Replies of any length and content never make the recognisers or stores read or write outside
// their buffers (run under a sanitizer build to see it), and never store outside the 32
// calibration bytes.
TEST_F(RadioChecks, ArbitraryRepliesAreHandledSafely) {
  // A fixed seed makes a failing input repeat on every run.
  std::mt19937 rng(12345);
  ModTestData::FactoryMode = true;
  for (int n = 0; n < 20000; ++n) {
    Bytes b(rng() % 48);
    // A quarter of the bytes are 57h so header bytes turn up often at random offsets.
    for (auto& x : b) x = static_cast<std::uint8_t>(rng() % 4 == 0 ? 0x57 : rng());
    // About half of the longer inputs get a shaped frame: 57h at offset 4 after a four-byte echo,
    // address 00xxh below 0028h near the calibration area, a count of size - 10 (four echo, four
    // header, checksum and 06h; size 30 gives 20) and a valid checksum.
    if (b.size() > 8 && rng() % 2) {
      b[b.size() - 1] = 0x06;
      b[4] = 0x57;
      b[5] = 0;
      b[6] = static_cast<std::uint8_t>(rng() % 40);
      b[7] = static_cast<std::uint8_t>(b.size() - 10);
      SetCheckSum(b, 5);
    }
    // EchoLen 0-7 often disagrees with the shaped frame's four echo bytes, so mismatched offsets
    // are tried too.
    EchoLen = static_cast<int>(rng() % 8);
    // Random modes 1-3 and states 0-4 let the recognisers see replies in any session phase.
    ModCommFun::CommMode = 1 + static_cast<int>(rng() % 3);
    ModCommFun::CommState = static_cast<int>(rng() % 5);
    (void)ModPassWord::CheckPassWord(b);
    (void)ModPassWord::IsPassWordReply(b);
    // Stores run only on replies the recogniser accepts.
    if (ModTestData::IsTestDataReply(b)) {
      ModTestData::StoreTestBlock(b);
      ModTestData::StoreTestHeader(b);
    }
  }
  // Reset so later tests see no session running.
  ModCommFun::CommMode = 0;
  ModCommFun::CommState = 0;
}

}  // namespace
