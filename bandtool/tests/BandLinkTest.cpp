// The band tool's link in virtual time against the simulated radio in factory mode: the bytes on
// the wire, the step machines, their gates and the reply timer.
#include "bandtool/ModComm.h"
#include "bandtool/ModData.h"
#include "bandtool/tests/BandTestSupport.h"
#include "common/link/LinkConstants.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace SetBand {
namespace {

using platform::Bytes;
using namespace bandtest;

// One byte time at the port's 9600,N,8,1 settings is ten bits of about 104.17 µs each, 1041.67 µs
// in all, rounded up to 1042.
constexpr std::int64_t kByteUs = 1042;

// The window's part in a write: the band to settle on (-1: keep the radio's).
struct TestHost : ModComm::Host {
  int settleTo = -1;
  // shows counts how often the image is shown to the person and questions how often a write asks
  // for the band; the two flags record the state of the link at the moment of the question.
  int shows = 0;
  int questions = 0;
  bool timerRanDuringQuestion = false;
  bool dispatchedDuringQuestion = false;
  platform::OneShotTimer* timer = nullptr;
  void ShowByData() override { ++shows; }
  // Notes whether the reply timer was running and whether the link had stopped waiting for the
  // person while the question was open; the write test expects both to be false.
  void GetDataByShow() override {
    ++questions;
    timerRanDuringQuestion = timer && timer->IsActive();
    dispatchedDuringQuestion = !ModComm::WaitingForPerson;
    // The band the person settles on goes straight into BandType, which the write then puts in the
    // block.
    if (settleTo >= 0) ModData::BandType = settleTo;
  }
};

// Each test drives ModComm against the simulated radio in virtual time, with its own program
// folder, link, host and recorded message boxes.
class BandLink : public ::testing::Test {
 protected:
  // Every test starts idle and in English on port 1, with a zeroed image and a radio whose block
  // names VQ-471 with band 0. The port's data and the timer's ticks are routed straight to
  // ModComm's handlers.
  void SetUp() override {
    LinkConstants::SetSetupFile("mysetup.ini");
    ModData::ComPort = 1;
    ModData::Language = 1;
    ModData::OperationMode = ModData::ModeIdle;
    ModData::InitRadioInfo();
    ModData::InfoAreaImage.fill(0);
    SetIdentBlock(link.radio, IdentBlock("VQ-471", 0));
    host.timer = &link.timer;
    ModComm::AttachLink(&link.port, &link.timer, &host);
    link.port.OnComm = [] { ModComm::OnComm(); };
    link.timer.OnTimer = [] { ModComm::OnWaitTimer(); };
  }
  void TearDown() override {
    // Detaches ModComm from this test's port, timer and host, which die with the fixture, and
    // clears the setup file name for the next test.
    ModComm::DetachLink();
    LinkConstants::SetSetupFile("");
  }

  // Runs the session the button started until it has ended and the line is quiet.
  void Run(void (*start)()) {
    start();
    // Sixty seconds of virtual time is ample for every session here; the clock plays the radio's
    // replies and the reply timer in their order.
    link.clock.Run(link.clock.now() + 60'000'000);
    ASSERT_EQ(ModData::OperationMode, ModData::ModeIdle);
  }
  // The kinds of the commands the radio received, in the order it received them.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> k;
    for (const auto& c : link.radio.commands) k.push_back(c.kind);
    return k;
  }
  std::vector<Bytes> Sent(const std::string& kind) const {
    std::vector<Bytes> out;
    for (const auto& c : link.radio.commands)
      if (c.kind == kind) out.push_back(c.bytes);
    return out;
  }

  testenv::TempProgramDir dir;
  sim::SimLink link;
  TestHost host;
  // Boxes are stamped with the virtual clock, so a test can compare when an error was shown with
  // when a command went out.
  RecordedMsgBox msg{[this] { return link.clock.now(); }};
};

// A read sends the factory wake-up word, then one read of 16 bytes from 0020h, then END. The
// block's band byte, 2, becomes BandType, the image is shown once, and the port is left closed.
TEST_F(BandLink, ReadTakesTheBandOfTheIdentificationBlock) {
  SetIdentBlock(link.radio, IdentBlock("VQ-471", 2));
  Run(ModComm::StartRead);
  const std::string word = LinkConstants::DefaultFactoryWakeUpWord;
  EXPECT_EQ(link.radio.fromProgram,
            Cat(Bytes(word.begin(), word.end()), Bytes{0x52, 0x00, 0x20, 0x10, 0x45, 0x4E, 0x44}));
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"factory-wake", "read", "end"}));
  EXPECT_EQ(ModData::BandType, 2);
  EXPECT_EQ(host.shows, 1);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"});
  EXPECT_EQ(msg.shown[0].style, platform::vbOKOnly);
  EXPECT_FALSE(link.port.IsOpen());
  EXPECT_EQ(link.port.settings, "9600,N,8,1");
}

TEST_F(BandLink, FactoryWordComesFromTheToolsOwnSettingsFile) {
  struct Case { std::string setting; std::string word; };
  const std::string builtin = LinkConstants::DefaultFactoryWakeUpWord;
  // BANDSET is used as it stands. The lower-case word, the eleven-letter word and an empty value
  // each give the built-in word instead.
  for (const Case& c : {Case{"BANDSET", "BANDSET"}, Case{"bandset", builtin}, Case{"TOOLONGWORD", builtin},
                        Case{"", builtin}}) {
    dir.write("mysetup.ini", "[language]\nFactoryWord=" + c.setting + "\n");
    // the programs' own settings file is not the tool's
    dir.write("language/mysetup.ini", "[language]\nFactoryWord=OTHERWD\n");
    // The radio answers only its own word, so the read completes only if the tool sent c.word.
    link.radio.factoryWord = c.word;
    link.radio.commands.clear();
    msg.shown.clear();
    Run(ModComm::StartRead);
    ASSERT_FALSE(link.radio.commands.empty());
    EXPECT_EQ(std::string(link.radio.commands[0].bytes.begin(), link.radio.commands[0].bytes.end()), c.word);
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"}) << c.setting;
  }
}

TEST_F(BandLink, ModelTextsAcceptedAndRefused) {
  struct Case { Bytes model; bool ok; };
  const auto T = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  // Accepted: VQ-471 ended by 00h, by FFh or by a blank, and the two seven-letter texts. Refused:
  // lower case, a 00h inside the text, a leading blank and a leading FFh.
  const Case cases[] = {
      {Cat(T("VQ-471"), {0x00}), true}, {Cat(T("VQ-471"), {0xFF}), true},
      {T("VQ-471 "), true},             {T("QV471UV"), true},
      {T("VQ471UV"), true},             {Cat(T("vq-471"), {0x00}), false},
      {Cat(T("VQ-47"), {0x00, 0x31}), false}, {T(" VQ-471"), false},
      {Cat({0xFF}, T("VQ-471")), false},
  };
  for (const Case& c : cases) {
    Bytes block = IdentBlock("", 1);
    // The model bytes overwrite the block from offset 1 on, covering the model text and the bytes
    // after it.
    std::copy(c.model.begin(), c.model.end(), block.begin() + 1);
    SetIdentBlock(link.radio, block);
    link.radio.commands.clear();
    msg.shown.clear();
    Run(ModComm::StartRead);
    // A refused model still ends the session with END, the same as an accepted one.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"factory-wake", "read", "end"}));
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{c.ok ? "Read Complete!" : "Model Type Error!"})
        << std::string(c.model.begin(), c.model.end());
    EXPECT_FALSE(link.port.IsOpen());
  }
  // In language 2, a write with a refused model shows the Chinese message, asks nothing and sends
  // no write frame.
  ModData::Language = 2;
  msg.shown.clear();
  Run(ModComm::StartWrite);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"机型错误!"});
  EXPECT_EQ(host.questions, 0);
  EXPECT_TRUE(Sent("write").empty());
}

TEST_F(BandLink, WriteSendsTheBlockWithTheSettledBand) {
  SetIdentBlock(link.radio, IdentBlock("VQ-471", 0));
  host.settleTo = 1;
  Run(ModComm::StartWrite);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"factory-wake", "read", "write", "end"}));
  EXPECT_EQ(Sent("read")[0], (Bytes{0x52, 0x00, 0x20, 0x10}));
  // The frame is DataFrame(0020h, block) with the band byte at index 13 set to 1. Its checksum is
  // 20h + 10h + 56h + 51h + 2Dh + 34h + 37h + 31h + 1 = 1A1h, kept mod 100h as A1h.
  EXPECT_EQ(Sent("write")[0], (Bytes{0x57, 0x00, 0x20, 0x10, 0x00, 0x56, 0x51, 0x2D, 0x34, 0x37, 0x31,
                                     0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA1, 0x06}));
  EXPECT_EQ(link.radio.memory[0x29], 1);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Write Complete!"});
  // The write asks once, with the reply timer stopped and the link still waiting for the person,
  // and then shows the result once.
  EXPECT_EQ(host.questions, 1);
  EXPECT_FALSE(host.timerRanDuringQuestion);
  EXPECT_FALSE(host.dispatchedDuringQuestion);
  EXPECT_EQ(host.shows, 1);

  // the radio's other bytes go back as they came; a band byte beyond the list is kept when the
  // window leaves it
  Bytes block = IdentBlock("QV471UV", 9);
  // Odd first and last bytes and band 9 check that the block goes back byte for byte when the host
  // leaves BandType alone.
  block[0] = 0x5A;
  block[15] = 0xC3;
  SetIdentBlock(link.radio, block);
  host.settleTo = -1;
  link.radio.commands.clear();
  msg.shown.clear();
  Run(ModComm::StartWrite);
  EXPECT_EQ(Sent("write")[0], DataFrame(0x20, block));
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Write Complete!"});
}

TEST_F(BandLink, ResendRequestsRepeatTheFrameAtMostTenTimes) {
  // One resend request: the same write frame goes out twice, and the session ends normally with
  // END.
  link.radio.faults.resendTimes = 1;
  host.settleTo = 3;
  Run(ModComm::StartWrite);
  auto frames = Sent("write");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(Kinds().back(), "end");
  EXPECT_EQ(link.radio.memory[0x29], 3);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Write Complete!"});

  // With -1 the radio asks for a resend every time.
  link.radio.faults.resendTimes = -1;
  link.radio.memory[0x29] = 0;
  link.radio.commands.clear();
  msg.shown.clear();
  Run(ModComm::StartWrite);
  frames = Sent("write");
  EXPECT_EQ(frames.size(), 11u);  // the frame and ten repeats; the eleventh 0Ah ends the session
  EXPECT_EQ(Kinds().back(), "write");
  // The radio never took the frame, so its band byte stays 0 and no END was sent.
  EXPECT_EQ(link.radio.memory[0x29], 0);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});
  EXPECT_FALSE(link.port.IsOpen());
}

// A resend request in answer to END repeats the step answered last, which sends END again.
TEST_F(BandLink, ResendRequestForEndSendsEndAgain) {
  for (void (*start)() : {ModComm::StartRead, ModComm::StartWrite}) {
    int ends = 0;
    // Answers the first END with 0Ah and keeps the radio awake, so the repeated END is taken and
    // acknowledged.
    link.radio.replaceReply = [&](const sim::WireCommand& c, const Bytes& reply) {
      if (c.kind == "end" && ends++ == 0) {
        link.radio.awake = true;  // the radio did not take the END
        return Bytes{0x0A};
      }
      return reply;
    };
    SetIdentBlock(link.radio, IdentBlock("VQ-471", 3));
    host.settleTo = 1;
    link.radio.commands.clear();
    msg.shown.clear();
    Run(start);
    const bool write = start == ModComm::StartWrite;
    const std::vector<std::string> wire =
        write ? std::vector<std::string>{"factory-wake", "read", "write", "end", "end"}
              : std::vector<std::string>{"factory-wake", "read", "end", "end"};
    EXPECT_EQ(Kinds(), wire);
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{write ? "Write Complete!" : "Read Complete!"});
    EXPECT_EQ(Sent("write").size(), write ? 1u : 0u);
  }
  // Only the write asks a question, once across the two sessions.
  EXPECT_EQ(host.questions, 1);
}

TEST_F(BandLink, ResendBeforeTheFirstGoodReplyIsLeftToTheTimer) {
  host.settleTo = 2;
  Run(ModComm::StartWrite);
  ASSERT_EQ(msg.Texts(), std::vector<std::string>{"Write Complete!"});
  // the next radio answers the wake-up word with 0Ah
  link.radio.replaceReply = [](const sim::WireCommand& c, const Bytes& reply) {
    return c.kind == "factory-wake" ? Bytes{0x0A} : reply;
  };
  link.radio.commands.clear();
  msg.shown.clear();
  Run(ModComm::StartWrite);
  // A 0Ah before any good reply repeats nothing: the wake-up word goes out once, and the reply
  // timer ends the session.
  EXPECT_EQ(Kinds(), std::vector<std::string>{"factory-wake"});
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});
}

TEST_F(BandLink, UnansweredCommandEndsTheSession500msAfterIt) {
  // Each fault leaves one command unanswered. bytes is that command's length on the wire: 4 for
  // read, 7 for the wake-up word, 3 for END. For a read, the error is expected at the time the
  // radio had it, minus 4 × 1042 µs, plus 500 000 µs.
  struct Case { std::string what; std::function<void(sim::SimRadio&)> set; std::string lastKind; std::int64_t bytes; };
  const Case cases[] = {
      {"bad checksum", [](sim::SimRadio& r) { r.faults.badChecksumAddr = 0x20; r.faults.badChecksumTimes = -1; }, "read", 4},
      {"last byte not 06h", [](sim::SimRadio& r) {
         r.replaceReply = [](const sim::WireCommand& c, const Bytes& b) {
           Bytes x = b;
           if (c.kind == "read") x.back() = 0x07;
           return x;
         };
       }, "read", 4},
      {"LEN 15", [](sim::SimRadio& r) {
         r.replaceReply = [](const sim::WireCommand& c, const Bytes& b) {
           // Keeps the first 15 of the reply's 16 data bytes, which follow its four header bytes,
           // so the frame says LEN 15.
           return c.kind == "read" ? DataFrame(0x20, Bytes(b.begin() + 4, b.begin() + 19)) : b;
         };
       }, "read", 4},
      {"other handshake letters", [](sim::SimRadio& r) {
         r.replaceReply = [](const sim::WireCommand& c, const Bytes& b) {
           // Swaps the two handshake letters and keeps the closing byte.
           return c.kind == "factory-wake" ? Bytes{b[1], b[0], b[2]} : b;
         };
       }, "factory-wake", 7},
      {"silent radio", [](sim::SimRadio& r) { r.faults.silent = true; }, "factory-wake", 7},
      {"END never acknowledged", [](sim::SimRadio& r) { r.faults.neverAckEnd = true; }, "end", 3},
  };
  for (const Case& c : cases) {
    // A fresh radio with the same memory drops the faults and reply replacements of the previous
    // case.
    sim::SimRadio fresh;
    fresh.memory = link.radio.memory;
    link.radio = fresh;
    c.set(link.radio);
    msg.shown.clear();
    Run(ModComm::StartRead);
    ASSERT_FALSE(link.radio.commands.empty()) << c.what;
    const sim::WireCommand& last = link.radio.commands.back();
    EXPECT_EQ(last.kind, c.lastKind) << c.what;
    ASSERT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"}) << c.what;
    // the command left the program c.bytes byte times before the radio had it whole
    EXPECT_EQ(msg.shown[0].timeUs, last.timeUs - c.bytes * kByteUs + 500'000) << c.what;
    EXPECT_FALSE(link.port.IsOpen());
  }
}

TEST_F(BandLink, WriteWhoseEndIsNotAcknowledgedLeavesTheNewBandInTheRadio) {
  // Without an acknowledged END the written band still stays in the radio, yet the tool reports an
  // error.
  link.radio.faults.neverAckEnd = true;
  host.settleTo = 2;
  Run(ModComm::StartWrite);
  EXPECT_EQ(link.radio.memory[0x29], 2);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});
}

TEST_F(BandLink, ASecondRadioNeverShowsTheFirstRadiosBlock) {
  SetIdentBlock(link.radio, IdentBlock("VQ-471", 1));
  Run(ModComm::StartRead);
  ASSERT_EQ(ModData::BandType, 1);

  // radio B: its last data byte and its checksum read like the handshake letters
  Bytes b = IdentBlock("VQ-471", 3);
  // Makes the frame's last data byte (index 19) and its checksum (index 20) the two handshake
  // letters, followed by 06h. The sum starts at 20h + 10h plus every block byte while b[14] is
  // still 0, and b[14] supplies the difference up to the second letter, mod 100h.
  b[15] = static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[0]);
  std::uint8_t sum = 0x20 + 0x10;
  for (std::uint8_t x : b) sum += x;
  b[14] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[1]) - sum);
  ASSERT_EQ(DataFrame(0x20, b)[20], LinkConstants::HandshakeLetters[1]);
  SetIdentBlock(link.radio, b);
  msg.shown.clear();
  Run(ModComm::StartRead);
  // The tool takes this as a whole data frame, not as a handshake, and reads band 3.
  EXPECT_EQ(ModData::BandType, 3);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"});

  // radio B answers the request for 0020h with a frame for 0030h, or for an address outside the area
  for (int addr : {0x30, 0x100}) {
    // Sends the same 16 data bytes under another address.
    link.radio.replaceReply = [addr](const sim::WireCommand& c, const Bytes& reply) {
      return c.kind == "read" ? DataFrame(addr, Bytes(reply.begin() + 4, reply.begin() + 20)) : reply;
    };
    msg.shown.clear();
    Run(ModComm::StartRead);
    // A frame for another address is refused as a model error, and BandType keeps the 3 from the
    // read before.
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Model Type Error!"}) << addr;
    EXPECT_EQ(ModData::BandType, 3);
    // the 0030h frame went where it said; the other one nowhere
    EXPECT_EQ(ModData::ImageByte(0x39), addr == 0x30 ? 3 : 0);
  }
}

// A frame with more than 16 data bytes is a data frame too (when its bytes come in one piece);
// only the first 16 are stored.
TEST_F(BandLink, LongerFrameStoresOnlyItsFirst16Bytes) {
  // The chunk starts with the four bytes of the read command, so EchoLen is set to 4 to step over
  // them.
  ModComm::EchoLen = 4;
  ModData::InfoAreaImage.fill(0);
  Bytes data = IdentBlock("VQ-471", 2);
  data.push_back(0x77);
  // 17 data bytes: the 17th, 77h, would land at 0030h.
  const Bytes chunk = Cat({0x52, 0x00, 0x20, 0x10}, DataFrame(0x20, data));
  ASSERT_TRUE(ModComm::IsBlockReply(chunk));
  ModComm::StoreBlockReply(chunk);
  EXPECT_EQ(ModData::ImageByte(0x29), 2);
  // 0030h stays 0, so the 17th byte was dropped.
  EXPECT_EQ(ModData::ImageByte(0x30), 0);
  data.resize(15);
  // A frame of 15 data bytes is not a block reply.
  EXPECT_FALSE(ModComm::IsBlockReply(Cat({0x52, 0x00, 0x20, 0x10}, DataFrame(0x20, data))));
  // the last frame the area holds starts at 00F0h
  ModComm::StoreBlockReply(Cat({0x52, 0x00, 0x20, 0x10}, DataFrame(0xF0, Bytes(16, 0xAB))));
  EXPECT_EQ(ModData::ImageByte(0xFF), 0xAB);
  // A frame at 00F1h would run past 00FFh, so none of it is stored and 00FFh keeps ABh.
  ModComm::StoreBlockReply(Cat({0x52, 0x00, 0x20, 0x10}, DataFrame(0xF1, Bytes(16, 0xCD))));
  EXPECT_EQ(ModData::ImageByte(0xFF), 0xAB);
}

TEST_F(BandLink, PortThatCannotOpenStartsNoSession) {
  // When the port will not open, the test expects one critical box, no session, and nothing sent
  // or shown in the two seconds after.
  link.port.failOpen = true;
  ModComm::StartRead();
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Cannot Open Communication Port."});
  EXPECT_EQ(msg.shown[0].style, platform::vbOKOnly | platform::vbCritical);
  EXPECT_EQ(ModData::OperationMode, ModData::ModeIdle);
  link.clock.Run(link.clock.now() + 2'000'000);
  EXPECT_TRUE(link.radio.commands.empty());
  EXPECT_EQ(msg.shown.size(), 1u);
}

TEST_F(BandLink, ReceiveBufferKeepsAt101Bytes) {
  // 150 filler bytes come ahead of the handshake. The test expects RxCount held at RxBufferSize
  // and the session to fail.
  link.radio.replaceReply = [](const sim::WireCommand& c, const Bytes& reply) {
    if (c.kind != "factory-wake") return reply;
    Bytes junk(150, 0x33);
    junk.insert(junk.end(), reply.begin(), reply.end());
    return junk;
  };
  Run(ModComm::StartRead);
  EXPECT_EQ(ModData::RxCount, ModData::RxBufferSize);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});
}

TEST_F(BandLink, PressingAButtonDuringASessionStartsAfresh) {
  host.settleTo = 2;
  link.radio.faults.silent = true;
  // 300 ms into a read the radio is still silent, which is short of the reply timer. The write
  // pressed then completes with band 2, and the port is opened once per session, twice in all.
  ModComm::StartRead();
  link.clock.Run(link.clock.now() + 300'000);
  link.radio.faults.silent = false;
  ModComm::StartWrite();  // the read waits for its handshake still
  link.clock.Run(link.clock.now() + 60'000'000);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Write Complete!"});
  EXPECT_EQ(link.radio.memory[0x29], 2);
  EXPECT_EQ(link.port.opens, 2);
}

}  // namespace
}  // namespace SetBand
