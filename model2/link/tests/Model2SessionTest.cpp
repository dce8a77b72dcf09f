// The second model's sessions against the simulated radio in virtual time: the profile's port
// settings and budgets, the password rules, the feature flags, time-outs that must end and
// replies that must not count.
#include "model2/link/tests/Model2LinkFixture.h"

namespace Model2 {
namespace {

using namespace linktest2;

class Model2Session : public Model2LinkData {
 protected:
  void SetUp() override {
    Model2LinkData::SetUp();
    link.radio.UseSecondModel();
    // The link is attached without a calibration link, so every session here starts through the
    // ordinary StartComm path.
    Link::AttachLink(&link.port, &link.timer, &host, nullptr, &ModCommFun::LinkProfile());
  }

  // Gives false when Prepare fails; otherwise the virtual clock runs up to 600'000'000 units past
  // now and stops early once CommMode drops back to 0.
  bool Run(int mode) {
    if (!Prepare(mode)) return false;
    ::ModComm::StartComm();
    link.clock.Run(link.clock.now() + 600'000'000LL, [] { return Link::CommMode == 0; });
    // A session still running when the clock limit is reached leaves CommMode non-zero, so the
    // ASSERT around Run catches a session that never ends.
    return Link::CommMode == 0;
  }
  // An addr of -1 counts commands of that kind at any address; Count("read", 0x0040) counts only
  // reads of 0040h.
  int Count(const std::string& kind, int addr = -1) const {
    int n = 0;
    for (const auto& c : link.radio.commands) n += c.kind == kind && (addr < 0 || c.addr == addr);
    return n;
  }

  sim::SimLink link;
};

// The budget counts fit 16-byte blocks from the start address up to 4000h: (4000h-0010h)/16 =
// 1023, (4000h-0100h)/16 = 1008, and info reads (0100h-0010h)/16 = 15.
TEST_F(Model2Session, PortSettingsAreFixedAndBudgetsCoverEachRange) {
  ::ModGlobeV::ComStopBits = 2;
  ::ModGlobeV::ComHandshaking = 2;
  struct Case {
    int mode, start;
    int budgets;
  };
  for (const Case c : {Case{Link::ModeRead, 0x0010, 1023}, Case{Link::ModeWrite, 0x0100, 1008},
                       Case{Link::ModeInfoRead, 0x0010, 15}}) {
    Link::CommMode = c.mode;
    // CommMode is set directly above, so OpenCommPort picks that mode's range and budgets without
    // running a session.
    ASSERT_TRUE(Link::OpenCommPort());
    // The odd stop bits and handshaking set above do not reach the port, so the profile fixes
    // these settings.
    EXPECT_EQ(link.port.settings, "9600,N,8,1");
    EXPECT_EQ(Link::CommStartAddr, c.start);
    EXPECT_EQ(static_cast<int>(Link::BlockRetry.size()), c.budgets);
    link.port.Close();
  }
  ::ModGlobeV::ComStopBits = 1;
  ::ModGlobeV::ComHandshaking = 0;
  Link::CommMode = 0;
}

TEST_F(Model2Session, EmptyRadioPasswordMatchesOnlyAnEmptyEntry) {
  // The leading FFh ends the radio's password at once, so it is empty and the empty entry needs no
  // dialog.
  link.radio.SetPassword({0xFF, 'X', 'Y', 'Z'});
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(host.dialogs, 0);

  // a password entered earlier in the run: the dialog; OK on an emptied box restarts
  ::ModPassWord::EnteredPassWord = "KEY";
  host.typed = "";
  link.radio.commands.clear();
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(host.dialogs, 1);
  // One END closes the refused attempt and one closes the restarted session.
  EXPECT_EQ(Count("end"), 2);
  EXPECT_EQ(Count("read", 0x0040), 3);  // twice as the password block, once as information
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Model2Session, TrailingBlanksOfTheRadioPasswordDoNotCount) {
  // The radio's "A   " matches the entry "A" because the trailing blanks are dropped before
  // comparing.
  link.radio.SetPassword({'A', ' ', ' ', ' '});
  ::ModPassWord::EnteredPassWord = "A";
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(host.dialogs, 0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Model2Session, FeatureFlagsOnceSetStaySet) {
  // 40h sets flag 1; the later 80h sets flag 0 and leaves flag 1 at 1 rather than clearing it.
  link.radio.featureByte = 0x40;  // two-tone
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{0, 1, 0, 0}));
  EXPECT_EQ(host.featureRedraws, 1);
  link.radio.featureByte = 0x80;  // another radio: five-tone only
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(ModGlobeV::FeatureFlags, (std::array<Integer, 4>{1, 1, 0, 0}));
}

TEST_F(Model2Session, LostBlockOfAnInformationReadFailsAfterThreeSendsWithoutAsking) {
  // A dropTimes of -1 drops the block at every request, so the information read spends its three
  // sends and fails without a Retry question or an END.
  link.radio.faults.dropReadAddr = 0x0030;
  link.radio.faults.dropReadTimes = -1;
  ASSERT_TRUE(Run(Link::ModeInfoRead));
  EXPECT_EQ(Count("read", 0x0030), 3);
  EXPECT_EQ(Count("end"), 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"info failed"}));
  EXPECT_FALSE(link.port.IsOpen());
}

TEST_F(Model2Session, UnansweredWakeUpClosesThePortForTheQuestion) {
  // The three unanswered wake-ups end the attempt with an END; the port is closed while the
  // question is shown and opened again for Retry.
  link.radio.faults.dropFirstReplies = 3;
  link.radio.MarkAllUnused();
  msg->answer(platform::vbRetry);
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"retry?", "read done"}));
  EXPECT_EQ(link.port.opens, 2);  // opened again for the Retry
  const std::vector<std::string> start{"wake", "wake", "wake", "end", "wake", "identify", "read"};
  std::vector<std::string> kinds;
  for (std::size_t i = 0; i < start.size(); ++i) kinds.push_back(link.radio.commands[i].kind);
  EXPECT_EQ(kinds, start);
}

TEST_F(Model2Session, FrameThePortRefusesEndsTheSession) {
  link.port.failOutput = true;  // from the wake-up on
  ASSERT_TRUE(Run(Link::ModeRead));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"port", "read failed"}));
  EXPECT_TRUE(link.radio.commands.empty());

  // in the middle of a write
  msg->shown.clear();
  SetChannels({1, 2, 3});
  link.port.failOutput = false;
  // The failure is scheduled 150'000 units in, so it strikes after some write frames have been
  // sent; Count("write") > 0 checks that.
  link.clock.Schedule(link.clock.now() + 150'000, [this] { link.port.failOutput = true; });
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"port", "write failed"}));
  EXPECT_GT(Count("write"), 0);
  EXPECT_FALSE(link.port.IsOpen());
}

TEST_F(Model2Session, ResendRequestSendsTheSameWriteFrameAgain) {
  SetChannels({1});
  // Two resend requests at 2000h give three frames in all, each identical to the first.
  link.radio.faults.resendAt = {{0x2000, 2}};
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
  std::vector<Bytes> frames;
  for (const auto& c : link.radio.commands)
    if (c.kind == "write" && c.addr == 0x2000) frames.push_back(c.bytes);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(frames[1], frames[2]);
}

TEST_F(Model2Session, StrayByteBeforeTheEchoOfAWriteFrameIsNoAcknowledgement) {
  SetChannels({1});
  link.radio.faults.strayBeforeWrite = 2;
  ASSERT_TRUE(Run(Link::ModeWrite));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"write done"}));
  // the second frame's acknowledgement did not count: it was sent again after the time-out
  const auto& c = link.radio.commands;
  // The mutable counter inside the lambda picks the second write frame sent.
  auto second = std::find_if(c.begin(), c.end(), [n = 0](const sim::WireCommand& w) mutable {
    return w.kind == "write" && ++n == 2;
  });
  ASSERT_NE(second, c.end());
  EXPECT_EQ(second[1].kind, "write");
  EXPECT_EQ(second[1].bytes, second->bytes);
  // The repeat comes one 300 ms response time-out later, within 30 ms.
  EXPECT_NEAR(second[1].timeUs - second->timeUs, 300'000, 30'000);
}

}  // namespace
}  // namespace Model2
