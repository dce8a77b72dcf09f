// Programming sessions against the simulated radio in virtual time.
#include "common/link/tests/LinkFixture.h"

#include "common/link/LinkConstants.h"
#include "common/link/ModPassWord.h"

namespace {

using linktest::SessionFixture;
using namespace ModCommFun;
using Wire = std::vector<std::string>;

// Builds the wire labels for every 16-byte block from `from` to `to` inclusive, e.g. Reads(0x0020,
// 0x0040) gives read 0020, read 0030, read 0040; %04X yields the upper-case four-digit form of the
// wire list, and 16 bytes hold "read ", four digits and the terminator.
std::vector<std::string> Reads(int from, int to) {
  std::vector<std::string> out;
  for (int a = from; a <= to; a += 16) {
    char buf[16];
    snprintf(buf, sizeof buf, "read %04X", a);
    out.push_back(buf);
  }
  return out;
}

// Joins the expected pieces in order.
Wire Concat(std::initializer_list<Wire> parts) {
  Wire w;
  for (const auto& p : parts) w.insert(w.end(), p.begin(), p.end());
  return w;
}

// Every session here opens with the wake-up, the identify byte and a read of block 0060h, the
// block the password check uses.
const Wire kOpening{"wake", "identify", "read 0060"};

// Fills the radio's memory with a recognisable pattern, keeping the usage flags as they are.
void Pattern(sim::SimRadio& r) {
  // Starts at 0020h, leaving 0000h-001Fh untouched, and skips 0100h-027Fh and 0380h-038Fh, the
  // flags that decide which ranges a read plans.
  for (int a = 0x0020; a < 0x8000; ++a) {
    const bool flag = (a >= 0x0100 && a <= 0x027F) || (a >= 0x0380 && a <= 0x038F);
    // Adding the high byte keeps addresses 256 apart from getting the same value, since 256 x 7 is
    // a multiple of 256; e.g. 0AF5h gives (0AF5h x 7 + 0Ah) & FFh = BDh, unlike the blank 0.
    if (!flag) r.memory[a] = static_cast<std::uint8_t>((a * 7 + (a >> 8)) & 0xFF);
  }
}

TEST_F(SessionFixture, ReadOfAnEmptyRadioTransfersOnlyTheUsedRanges) {
  // With every channel unused the read plans only the ranges below.
  link.radio.MarkAllUnused();
  Pattern(link.radio);
  ASSERT_TRUE(Run(ModeRead));
  // The read runs in two parts: 0020h-0390h is 56 blocks, the next three ranges are 118 + 8 + 104
  // = 230, which is what the counters hold at the end.
  EXPECT_EQ(OnWire(), Concat({kOpening, Reads(0x0020, 0x0390), Reads(0x03A0, 0x0AF0),
                            Reads(0x0C80, 0x0CF0), Reads(0x1980, 0x1FF0), {"end"}}));
  EXPECT_EQ(ModCommSpeed::PlannedBlocks, 230);
  EXPECT_EQ(ModCommSpeed::ProgressBlocks, 230);
  // the frames byte for byte
  const auto& c = link.radio.commands;
  // Frame layout: the seven-letter wake word, 02h to identify, 52h with address high, low and
  // count 10h to read a block, and the letters END to close.
  EXPECT_EQ(c[0].bytes, (Bytes{'V', 'Q', 'P', 'G', 'M', 'O', 'D'}));
  EXPECT_EQ(c[1].bytes, (Bytes{0x02}));
  EXPECT_EQ(c[2].bytes, (Bytes{0x52, 0x00, 0x60, 0x10}));
  EXPECT_EQ(c[3].bytes, (Bytes{0x52, 0x00, 0x20, 0x10}));
  EXPECT_EQ(c.back().bytes, (Bytes{0x45, 0x4E, 0x44}));
  // blocks read hold the radio's bytes, skipped blocks keep the blank pattern
  EXPECT_EQ(ModComm::CommData[0x0AF5], link.radio.memory[0x0AF5]);
  EXPECT_EQ(ModComm::CommData[0x1FFF], link.radio.memory[0x1FFF]);
  EXPECT_EQ(ModComm::CommData[0x0B00], 0);
  EXPECT_EQ(ModComm::CommData[0x2000], 0);
  // The host sees both checks first, then UnloadProgress, before the band and data are taken over,
  // the work is saved and the list shown.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"CheckRadioModel", "CheckPassWord",
                                                  "UnloadProgress", "ApplyRadioBand",
                                                  "GetCommData", "SaveWorkToFileCopy",
                                                  "ReShowListByData"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
  // After a read the work counts as a new untitled file named new.dat.
  EXPECT_TRUE(ModGlobeV::FileUntitled);
  EXPECT_EQ(ModGlobeV::DataFileName, "new.dat");
  // The port is closed and CommState back at 0 once the session ends.
  EXPECT_FALSE(link.port.IsOpen());
  EXPECT_EQ(CommState, 0);
  // the bar climbs to 98 %, falls back with the second part, and ends at 100 %
  ASSERT_FALSE(host.progress.empty());
  EXPECT_EQ(host.progress.back(), 100);
  // 56 of 56 in the first part gives 100 x 56 / 57 = 98.2, shown as 98, so the bar peaks there
  // before the second part starts low.
  EXPECT_NE(std::find(host.progress.begin(), host.progress.end(), 98), host.progress.end());
}

TEST_F(SessionFixture, FullWriteEndsWithBlock7FF0ThenEnd) {
  // a ^ (a >> 7) varies from block to block, so a block written to the wrong address would show in
  // the comparison.
  for (int a = 0; a < 0x8000; ++a) ModComm::CommData[a] = static_cast<std::uint8_t>(a ^ (a >> 7));
  // With no skip list every block from 0100h to 7FF0h is written: (7FF0h - 0100h) / 16 + 1 = 2032,
  // plus three opening commands and END.
  ModCommSpeed::ClearSkipList();
  ModCommSpeed::ProgressBlocks = 0;
  ModCommSpeed::PlannedBlocks = 2032;
  ASSERT_TRUE(Run(ModeWrite));
  const Wire w = OnWire();
  ASSERT_GE(w.size(), 2u);
  EXPECT_EQ(w[w.size() - 2], "write 7FF0");
  EXPECT_EQ(w.back(), "end");
  EXPECT_EQ(w.size(), 3u + 2032u + 1u);
  EXPECT_EQ(w[3], "write 0100");
  EXPECT_TRUE(std::equal(ModComm::CommData.begin() + 0x100, ModComm::CommData.end(),
                         link.radio.memory.begin() + 0x100));
  EXPECT_EQ(ModCommSpeed::ProgressBlocks, 2033);  // one more count when the range is done
  EXPECT_EQ(host.progress.back(), 100);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
}

TEST_F(SessionFixture, BadChecksumIsIgnoredAndTheSameRequestRepeatsAfterTheTimeout) {
  link.radio.MarkAllUnused();
  // The first reply for 0040h has a wrong checksum; it is dropped unanswered, so the request
  // repeats only after the 300 ms time-out.
  link.radio.faults.badChecksumAddr = 0x0040;
  link.radio.faults.badChecksumTimes = 1;
  ASSERT_TRUE(Run(ModeRead));
  const auto& cmds = link.radio.commands;
  std::vector<std::int64_t> at;
  for (const auto& c : cmds)
    if (c.kind == "read" && c.addr == 0x0040) at.push_back(c.timeUs);
  // Exactly two requests: the bad reply costs one attempt, not the session.
  ASSERT_EQ(at.size(), 2u);
  // the second request follows 300 ms after the first was sent
  EXPECT_NEAR(at[1] - at[0], 300'000, 10'000);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
}

TEST_F(SessionFixture, NoAnswerGivesThreeWakeUpsThenRetryCancel) {
  // The radio never answers; each wake-up waits out its time-out, and three of them make up the
  // round before the question.
  link.radio.faults.silent = true;
  msg.answer(platform::vbCancel);
  ASSERT_TRUE(Run(ModeRead));
  EXPECT_EQ(OnWire(), (Wire{"wake", "wake", "wake"}));
  const auto& c = link.radio.commands;
  EXPECT_NEAR(c[1].timeUs - c[0].timeUs, 300'000, 10'000);
  EXPECT_NEAR(c[2].timeUs - c[1].timeUs, 300'000, 10'000);
  // The question uses the Retry/Cancel style; Cancel gives the failure text and nothing more is
  // sent.
  ASSERT_EQ(msg.shown.size(), 2u);
  EXPECT_EQ(msg.shown[0].text, "retry?");
  EXPECT_EQ(msg.shown[0].style, platform::vbRetryCancel);
  EXPECT_EQ(msg.shown[1].text, "read failed");
}

TEST_F(SessionFixture, InformationReadWithoutAnswerFailsWithoutAsking) {
  link.radio.faults.omitEcho = true;  // a cable without echo never fills the threshold
  ASSERT_TRUE(Run(ModeInfoRead));
  // The same three wake-ups as a read, but an information read fails at once without the Retry
  // question.
  EXPECT_EQ(OnWire(), (Wire{"wake", "wake", "wake"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"info failed"}));
}

TEST_F(SessionFixture, RetryMidReadRequestsTheOutstandingBlockAgain) {
  for (int a = 0x0100; a <= 0x027F; ++a) link.radio.memory[a] = 0x00;  // every channel used
  // 2000h goes unanswered three times, using up the attempts, before the question answered with
  // Retry.
  link.radio.faults.dropReadAddr = 0x2000;
  link.radio.faults.dropReadTimes = 3;
  msg.answer(platform::vbRetry);
  ASSERT_TRUE(Run(ModeRead));
  const Wire w = OnWire();
  auto first = std::find(w.begin(), w.end(), "read 2000");
  ASSERT_NE(first, w.end());
  // Retry sends END, opens again and resumes at the missing block, not at 0020h.
  EXPECT_EQ(Wire(first, first + 10),
            (Wire{"read 2000", "read 2000", "read 2000", "end", "wake", "identify", "read 0060",
                  "read 2000", "read 2010", "read 2020"}));
  EXPECT_EQ(w.back(), "end");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "read done"}));
  // The repeated block must not push the bar past 100.
  EXPECT_LE(*std::max_element(host.progress.begin(), host.progress.end()), 100);
}

TEST_F(SessionFixture, ResendRequestsRepeatTheFrameWithoutCountingAttempts) {
  ModCommSpeed::ClearSkipList();
  // Four resend requests on the first write frame: it goes out five times and the session still
  // succeeds, because resend requests do not use up attempts.
  link.radio.faults.resendTimes = 4;
  ASSERT_TRUE(Run(ModeWrite));
  const Wire w = OnWire();
  EXPECT_EQ(std::count(w.begin(), w.end(), "write 0100"), 5);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
}

TEST_F(SessionFixture, EndlessResendRequestsAreBounded) {
  ModCommSpeed::ClearSkipList();
  // -1 answers every frame with a resend request.
  link.radio.faults.resendTimes = -1;
  msg.answer(platform::vbCancel);
  ASSERT_TRUE(Run(ModeWrite));
  const Wire w = OnWire();
  // three attempts, each answered with at most ten resend requests
  EXPECT_EQ(std::count(w.begin(), w.end(), "write 0100"), 3 * (MaxResendRequests + 1));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "write failed"}));
}

TEST_F(SessionFixture, MissingAckOfTheFinalEndCountsAsSuccess) {
  link.radio.MarkAllUnused();
  // The radio never acknowledges the closing END; the read is still reported done.
  link.radio.faults.neverAckEnd = true;
  ASSERT_TRUE(Run(ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read done"}));
}

TEST_F(SessionFixture, CancelEndsAWriteAtTheNextReply) {
  ModCommSpeed::ClearSkipList();
  // The write is started by hand so the clock can stop after the fifth write frame.
  ModCommFun::CommMode = ModeWrite;
  ASSERT_TRUE(OpenCommPort());
  ModComm::StartComm();
  link.clock.Run(INT64_MAX, [this] {
    return std::count_if(link.radio.commands.begin(), link.radio.commands.end(),
                         [](const sim::WireCommand& c) { return c.kind == "write"; }) == 5;
  });
  // Cancel is set between replies; the session ends when the next reply arrives.
  CommCancel = true;
  link.clock.Run(INT64_MAX, [] { return CommMode == 0; });
  EXPECT_EQ(link.radio.commands.back().kind, "write");  // nothing sent after the acknowledgement
  // Three opening commands and five writes; no END follows a cancel.
  EXPECT_EQ(link.radio.commands.size(), 3u + 5u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write failed"}));
  // The session clears the flag, so the next one does not start cancelled.
  EXPECT_FALSE(CommCancel);
}

TEST_F(SessionFixture, FailedIdentificationCheckEndsTheSession) {
  // A failed model check stops after identify, before the 0060h read.
  host.modelOK = false;
  ASSERT_TRUE(Run(ModeWrite));
  EXPECT_EQ(OnWire(), (Wire{"wake", "identify"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write failed"}));
}

TEST_F(SessionFixture, FailureInsideAReplyHandlerEndsTheSessionAsFailed) {
  // A throw in the model check ends the information read after identify as failed, with the port
  // closed and WaitingForPerson cleared.
  host.throwInCheck = true;
  ASSERT_TRUE(Run(ModeInfoRead));  // the failure does not leave the port's receive event
  EXPECT_EQ(OnWire(), (Wire{"wake", "identify"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"info failed"}));
  EXPECT_FALSE(link.port.IsOpen());
  EXPECT_FALSE(WaitingForPerson);
}

// Read data that fail to go in half-way are put back with what the host keeps and shown again;
// the read ends as a failed one.
TEST_F(SessionFixture, ReadDataThatFailToGoInArePutBack) {
  link.radio.MarkAllUnused();
  host.throwInGetCommData = true;
  ASSERT_TRUE(Run(ModeRead));
  // GetCommData throws: PutBack restores what the host kept, the list is shown again and
  // SaveWorkToFileCopy never runs.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"CheckRadioModel", "CheckPassWord",
                                                  "UnloadProgress", "ApplyRadioBand",
                                                  "GetCommData", "PutBack", "ReShowListByData",
                                                  "UnloadProgress"}));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"read failed"}));
  EXPECT_FALSE(link.port.IsOpen());
  EXPECT_EQ(CommMode, 0);
  EXPECT_FALSE(WaitingForPerson);
}

TEST_F(SessionFixture, AcceptedPasswordRestartsThroughEnd) {
  link.radio.MarkAllUnused();
  // The first password check fails and the dialog accepts, so the session goes through END and a
  // new opening before any block.
  host.passwordOK = false;
  host.dialog = PasswordDialogResult::Passes;
  ASSERT_TRUE(Run(ModeInfoRead));
  const Wire w = OnWire();
  EXPECT_EQ(Wire(w.begin(), w.begin() + 7),
            (Wire{"wake", "identify", "read 0060", "end", "wake", "identify", "read 0060"}));
  // An information read takes only 0020h-00F0h, fourteen blocks.
  EXPECT_EQ(Wire(w.begin() + 7, w.end()), Concat({Reads(0x0020, 0x00F0), {"end"}}));
  // It ends by showing the embedded information, with no message.
  EXPECT_EQ(host.calls.back(), "ShowEmbeddedInfo");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(SessionFixture, WrongPasswordEndsTheSession) {
  // Both a closed dialog and a still wrong password stop after 0060h, with no END sent.
  for (auto r : {PasswordDialogResult::NotConfirmed, PasswordDialogResult::StillWrong}) {
    link.radio.commands.clear();
    msg.shown.clear();
    host.passwordOK = false;
    host.dialog = r;
    ASSERT_TRUE(Run(ModeRead));
    EXPECT_EQ(OnWire(), (Wire{"wake", "identify", "read 0060"}));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"read failed"}));
  }
}

TEST_F(SessionFixture, PortThatCannotOpenShowsText2002) {
  // An open failure shows the port text; port number 0 fails with a second message; with no mode
  // set, OpenCommPort fails without one.
  link.port.failOpen = true;
  ModCommFun::CommMode = ModeRead;
  EXPECT_FALSE(OpenCommPort());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"port"}));
  ModGlobeV::ComPortNo = 0;
  link.port.failOpen = false;
  EXPECT_FALSE(OpenCommPort());
  ModCommFun::CommMode = 0;
  EXPECT_FALSE(OpenCommPort());  // no mode: no message
  EXPECT_EQ(msg.shown.size(), 2u);
}

// Worked cases: planned 199 and counted 1 give 100 / 200 = 0.5, rounded to even 0; counted 3 gives
// 1.5, rounded to 2; counted 5 gives 2.5, also 2; planned 2032, counted 11 give 1100 / 2033 =
// 0.54, so 1; planned 10, counted 40 give 363, held at 100.
TEST_F(SessionFixture, ProgressPercentRoundsHalvesToEvenAndStaysWithin100) {
  struct Case {
    int planned, counted, want;
  };
  // 100 x counted / (planned + 1)
  const Case cases[] = {{2032, 10, 0}, {2032, 11, 1}, {230, 230, 100}, {56, 56, 98},
                        {199, 1, 0},   {199, 3, 2},   {199, 5, 2},    {10, 40, 100}};
  for (const auto& c : cases) {
    ModCommSpeed::PlannedBlocks = c.planned;
    // ShowCommProgress counts one block before computing, so starting at counted - 1 makes it
    // compute with counted.
    ModCommSpeed::ProgressBlocks = c.counted - 1;
    // No percentage equals -1, so each case reports exactly once.
    LastPercent = -1;
    host.progress.clear();
    ModComm::ShowCommProgress();
    ASSERT_EQ(host.progress.size(), 1u);
    EXPECT_EQ(host.progress[0], c.want) << c.planned << " " << c.counted;
  }
}

TEST_F(SessionFixture, PortLostBeforeTheWakeUpEndsTheSession) {
  // The port is closed and cannot reopen before StartComm; the session ends at once, without the
  // clock running, with the port text then the failure.
  ModCommFun::CommMode = ModeRead;
  ASSERT_TRUE(OpenCommPort());
  link.port.Close();
  link.port.failOpen = true;
  ModComm::StartComm();
  EXPECT_EQ(CommMode, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"port", "read failed"}));
}

TEST_F(SessionFixture, RefusedWakeUpCountsAsAnAttemptAndTheSessionEnds) {
  // Every output to the port fails, so no command reaches the radio; each refused wake-up shows
  // the port text, answered OK, and counts as one of the three attempts.
  link.port.failOutput = true;
  for (int i = 0; i < 3; ++i) msg.answer(platform::vbOK);
  msg.answer(platform::vbCancel);
  // the timer goes on after each message, so the session cannot hang
  ASSERT_TRUE(Run(ModeRead));
  EXPECT_TRUE(link.radio.commands.empty());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"port", "port", "port", "retry?", "read failed"}));
}

TEST_F(SessionFixture, RetryOpensALostPortAgain) {
  link.radio.MarkAllUnused();
  // the adapter goes away during the read and comes back when the question is answered
  link.clock.Schedule(200'000, [this] { link.port.Close(); });
  msg.answer(platform::vbRetry);
  ASSERT_TRUE(Run(ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "read done"}));
  EXPECT_EQ(link.port.opens, 2);
  // it stays away: the port message, then the failure
  msg.shown.clear();
  link.radio.commands.clear();
  // This time reopening fails too: after Retry only the port text and the failure follow.
  link.clock.Schedule(link.clock.now() + 200'000, [this] {
    link.port.Close();
    link.port.failOpen = true;
  });
  msg.answer(platform::vbRetry);
  ASSERT_TRUE(Run(ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "port", "read failed"}));
}

TEST_F(SessionFixture, PortSettingsCarryTheStopBits) {
  // The stop-bit count ends the settings string, after speed, parity and data bits.
  ModGlobeV::ComStopBits = 2;
  ModCommFun::CommMode = ModeRead;
  ASSERT_TRUE(OpenCommPort());
  EXPECT_EQ(link.port.settings, "9600,N,8,2");
  EXPECT_EQ(BlockRetry.size(), 2046u);
  // Close and reset so no open port or mode leaks into later tests.
  link.port.Close();
  ModCommFun::CommMode = 0;
}

TEST_F(SessionFixture, FactoryWordsComeFromTheSettingsFile) {
  // Without a settings file the defaults apply.
  EXPECT_EQ(LinkConstants::FactoryWakeUpWord(), LinkConstants::DefaultFactoryWakeUpWord);
  EXPECT_EQ(LinkConstants::FactoryModeMarker(), LinkConstants::DefaultFactoryModeMarker);
  // The file is read again on each call, so a new file takes effect at once.
  dir.write("language/mysetup.ini", "[language]\nFactoryWord=ABCDEFG\nFactoryMarker=m1\n");
  EXPECT_EQ(LinkConstants::FactoryWakeUpWord(), "ABCDEFG");
  EXPECT_EQ(LinkConstants::FactoryModeMarker(), "m1");
  // A file holding only FactoryWord=abc gives back the default wake word; abc is not taken.
  dir.write("language/mysetup.ini", "[language]\nFactoryWord=abc\n");
  EXPECT_EQ(LinkConstants::FactoryWakeUpWord(), LinkConstants::DefaultFactoryWakeUpWord);
}

// The pseudo-terminal tests compare the line exactly once the repeats a busy machine adds are
// taken out; only copies the session rules allow go: right after their command, each with a
// time-out of its own (a write frame the radio asked for again needs none), at most the third
// in a row, and never one the expected line holds. Each letter is one command; "f" is the write
// frame "F" answered with a resend request.
TEST(TimeOutRepeats, OnlyCopiesTheTimeOutsAccountForAreTakenOut) {
  struct Case {
    const char* what;
    std::string line;
    int timeOuts;
    std::string expected;
    std::string kept;
  };
  const Case cases[] = {
      {"wake-ups before the answered one", "WWWIR", 2, "WIR", "WIR"},
      {"more copies than time-outs", "WWWIR", 1, "WIR", "WWWIR"},
      {"a repeat made on purpose stays", "WIIIR", 2, "WIIR", "WIIR"},
      {"a fourth copy in a row stays", "WWWWI", 3, "WI", "WWI"},
      {"a frame asked for again needs no time-out", "WfFFE", 1, "WFFE", "WFFE"},
      {"copies apart from each other stay", "WIWI", 4, "WI", "WIWI"},
      {"beyond the expected beginning", "WIRRS", 1, "WI", "WIRS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<sim::WireCommand> line;
    // Each letter becomes one command: its bytes hold the upper-case letter, F is a write and the
    // rest reads, time 0 and address -1, and the reply is 0Ah, a resend request, for f and 06h
    // otherwise.
    for (char l : c.line) {
      const char u = static_cast<char>(std::toupper(l));
      line.push_back({platform::Bytes{static_cast<std::uint8_t>(u)}, 0, u == 'F' ? "write" : "read",
                      -1, platform::Bytes{static_cast<std::uint8_t>(l == 'f' ? 0x0A : 0x06)}});
    }
    std::string kept;
    // The expected line goes in as bytes, one per letter, and the kept commands are read back by
    // their first byte.
    for (const auto& k : sim::WithoutTimeOutRepeats(
             line, c.timeOuts, platform::Bytes(c.expected.begin(), c.expected.end())))
      kept += static_cast<char>(k.bytes[0]);
    EXPECT_EQ(kept, c.kept);
  }
}

}  // namespace
