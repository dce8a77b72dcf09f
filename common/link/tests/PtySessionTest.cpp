// Sessions through the real serial-port class, with the simulated radio on a pseudo-terminal.
#include "common/link/tests/LinkFixture.h"
#include "platform/OneShotTimer.h"
#include "platform/serial/QtCommPort.h"
#include "tests/support/EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

namespace {

QCoreApplication* App() { return testenv::CoreApp(); }
using testenv::SpinUntil;

class PtySession : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    dir.write("language/english.ini", linktest::kEnglish);
    ModMain::SetLanguage(1);
    ModGlobeV::ComPortNo = 1;
    ModGlobeV::ComStopBits = 1;
    ModGlobeV::ComHandshaking = 0;
    ASSERT_TRUE(pty.ok());
    ModCommFun::AttachLink(&port, &timer, &host);
  }
  void TearDown() override {
    ModCommFun::DetachLink();
    pty.Stop();
  }

  bool Run(int mode) {
    ModCommFun::CommMode = mode;
    if (!ModCommFun::OpenCommPort()) return false;
    if (mode == ModCommFun::ModeRead) ModCommSpeed::InitReadSkipList(0);
    ModComm::StartComm();
    return SpinUntil([] { return ModCommFun::CommMode == 0; }, 120000);
  }

  testenv::TempProgramDir dir;
  testenv::ScriptedMsgBox msg;
  sim::SimRadio radio;
  sim::PtyRadio pty{radio};
  platform::QtCommPort port{[this](int no) { return no == 1 ? pty.devicePath() : std::string(); }};
  platform::QtOneShotTimer qtTimer;
  sim::RecordingTimer timer{qtTimer};
  linktest::RecordingHost host;
};

TEST_F(PtySession, FullWriteThenFullReadGivesBackTheSameImage) {
  // every channel and entry in use, so both sessions transfer every block
  std::array<std::uint8_t, ModComm::CommDataSize> image{};
  for (int a = 0; a < ModComm::CommDataSize; ++a) image[a] = static_cast<std::uint8_t>(a * 31 + (a >> 9));
  for (int a = 0x0100; a <= 0x027F; ++a) image[a] &= static_cast<std::uint8_t>(~0x44);
  for (int a = 0x0380; a <= 0x038F; ++a) image[a] = 0;
  ModComm::CommData = image;
  ModCommSpeed::ClearSkipList();
  ASSERT_TRUE(Run(ModCommFun::ModeWrite));
  EXPECT_EQ(msg.shown.back().text, "write done");

  ModComm::CommData.fill(0);
  ASSERT_TRUE(Run(ModCommFun::ModeRead));
  EXPECT_EQ(msg.shown.back().text, "read done");
  EXPECT_TRUE(std::equal(image.begin() + 0x100, image.end(), ModComm::CommData.begin() + 0x100));
  EXPECT_EQ(ModCommSpeed::PlannedBlocks, 1990);
  EXPECT_EQ(msg.shown.size(), 2u);
}

// One stray byte before the echo of a write frame, on a line paced like the cable: the buffer
// then ends with the frame's own closing 06h, which is no acknowledge. The session must not run
// one reply ahead and miss the resend requests: the radio ends up holding the data, or the
// write fails; it never reports success with blocks missing.
TEST(PtyWrite, StrayByteBeforeAnEchoNeverEndsInSuccessWithBlocksMissing) {
  App();
  testenv::TempProgramDir dir;
  testenv::ScriptedMsgBox msg;
  dir.write("language/english.ini", linktest::kEnglish);
  ModMain::SetLanguage(1);
  ModGlobeV::ComPortNo = 1;
  ModGlobeV::ComStopBits = 1;
  ModGlobeV::ComHandshaking = 0;
  sim::SimRadio radio;
  radio.faults.strayBeforeWrite = 1;
  radio.faults.resendAt = {{0x0100, 1}, {0x0110, 1}, {0x0120, 1}};
  sim::PtyRadio pty(radio, /*paced=*/true);
  ASSERT_TRUE(pty.ok());
  platform::QtCommPort port([&](int no) { return no == 1 ? pty.devicePath() : std::string(); });
  platform::QtOneShotTimer timer;
  linktest::RecordingHost host;
  ModCommFun::AttachLink(&port, &timer, &host);

  for (int a = 0; a < ModComm::CommDataSize; ++a)
    ModComm::CommData[a] = static_cast<std::uint8_t>(a * 13 + 1);
  // blocks 0100h-01F0h only, so the paced line stays short
  ModCommSpeed::ClearSkipList();
  ModCommSpeed::AddSkipRange(0x0200, 0x8000 - 0x0200);
  ModCommFun::CommMode = ModCommFun::ModeWrite;
  ASSERT_TRUE(ModCommFun::OpenCommPort());
  ModComm::StartComm();
  ASSERT_TRUE(SpinUntil([] { return ModCommFun::CommMode == 0; }, 60000));
  ModCommFun::DetachLink();
  pty.Stop();

  // every block the radio asked for again was sent again
  for (int addr : {0x0100, 0x0110, 0x0120}) {
    int writes = 0;
    for (const auto& c : radio.commands) writes += c.kind == "write" && c.addr == addr;
    EXPECT_GE(writes, 2) << std::hex << addr;
  }
  ASSERT_FALSE(msg.shown.empty());
  const bool same = std::equal(ModComm::CommData.begin() + 0x0100,
                               ModComm::CommData.begin() + 0x0200, radio.memory.begin() + 0x0100);
  EXPECT_TRUE(same || msg.shown.back().text != "write done") << "success with blocks missing";
  // a single stray byte costs one time-out and nothing more: the write completes
  EXPECT_EQ(msg.shown.back().text, "write done");
  EXPECT_TRUE(same);
}

TEST_F(PtySession, SilentRadioGivesThreeWakeUpsThenTheQuestion) {
  radio.faults.silent = true;
  msg.answer(platform::vbCancel);
  ASSERT_TRUE(Run(ModCommFun::ModeRead));
  pty.Stop();
  ASSERT_EQ(radio.commands.size(), 3u);
  for (const auto& c : radio.commands) EXPECT_EQ(c.kind, "wake");
  // each wake-up waited for the 300 ms response timer; a busy machine can only delay its tick
  EXPECT_EQ(timer.starts, (std::vector<int>{300, 300, 300}));
  ASSERT_EQ(timer.ticksAfterUs.size(), 3u);
  for (std::int64_t t : timer.ticksAfterUs) EXPECT_GE(t, 300'000);
  ASSERT_EQ(msg.shown.size(), 2u);
  EXPECT_EQ(msg.shown[0].text, "retry?");
}

// The port holds bytes until the threshold and then hands over the whole buffer at once.
TEST(QtCommPortTest, ReceiveThresholdHoldsBytesThenRaisesOneEvent) {
  App();
  int master = -1, slave = -1;
  std::string dev;
  ASSERT_TRUE(sim::OpenRawPty(master, slave, dev));
  platform::QtCommPort port([&](int no) { return no == 3 ? dev : std::string(); });
  EXPECT_FALSE(port.SetCommPort(2));
  ASSERT_TRUE(port.SetCommPort(3));
  ASSERT_TRUE(port.SetSettings("9600,N,8,1"));
  ASSERT_TRUE(port.Open());  // a pseudo-terminal has no modem lines: no failure for that
  std::vector<platform::Bytes> events;
  port.OnComm = [&] { events.push_back(port.Input()); };
  port.SetRThreshold(6);
  ASSERT_EQ(write(master, "abc", 3), 3);
  SpinUntil([] { return false; }, 100);
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(write(master, "defg", 4), 4);
  ASSERT_TRUE(SpinUntil([&] { return !events.empty(); }, 2000));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::string(events[0].begin(), events[0].end()), "abcdefg");
  // clearing drops what has arrived
  ASSERT_EQ(write(master, "xy", 2), 2);
  SpinUntil([] { return false; }, 100);
  port.ClearBuffers();
  EXPECT_TRUE(port.Input().empty());
  port.Close();
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.Output({1}));
  close(slave);
  close(master);
}

// A pseudo-terminal whose far end goes away fails every read; the port closes instead of retrying
// for ever, and sending then fails.
TEST(QtCommPortTest, PortWhoseDeviceWentAwayIsClosed) {
  App();
  int master = -1, slave = -1;
  std::string dev;
  ASSERT_TRUE(sim::OpenRawPty(master, slave, dev));
  platform::QtCommPort port([&](int) { return dev; });
  ASSERT_TRUE(port.SetCommPort(1));
  ASSERT_TRUE(port.Open());
  close(slave);
  port.SetRThreshold(1);
  SpinUntil([] { return false; }, 50);
  EXPECT_TRUE(port.IsOpen());  // a quiet line is no failure
  close(master);
  EXPECT_TRUE(SpinUntil([&] { return !port.IsOpen(); }, 2000));
  EXPECT_FALSE(port.Output({'E', 'N', 'D'}));
}

}  // namespace
