// The band tool's window end to end: the buttons start sessions through the real serial-port
// class, over a pseudo-terminal, with the simulated radio in factory mode on its far end; message
// boxes are answered from a script.
#include "app/kit/Module1.h"
#include "bandtool/FrmMain.h"
#include "bandtool/ModData.h"
#include "bandtool/tests/BandTestSupport.h"
#include "common/link/LinkConstants.h"
#include "common/link/ModSetComm2.h"
#include "platform/Profile.h"
#include "platform/ProgramDir.h"
#include "tests/support/LookCheck.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace SetBand {
namespace {

using platform::Bytes;
using namespace bandtest;

// One QApplication serves the whole test binary: it is created on first use and never deleted.
// argc and argv are static because Qt requires them to stay valid for the application's lifetime.
QApplication* App() {
  static int argc = 1;
  static char name[] = "bandtool_window_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return app;
}

// Polls the predicate every 5 ms while qWait runs the event loop, until it holds or ms
// milliseconds have passed, then returns its last value.
bool SpinUntil(const std::function<bool()>& pred, int ms) {
  QElapsedTimer t;
  t.start();
  while (!pred() && t.elapsed() < ms) QTest::qWait(5);
  return pred();
}

std::string Text(const QString& s) { return s.toStdString(); }

// The window with its settings file, over a pseudo-terminal to the simulated radio.
class BandWindow : public ::testing::Test {
 protected:
  // Every test starts with the application title set, a radio whose factory word is BANDSET and
  // whose block is VQ-471 with band 0, and a settings file naming port 1 and that word.
  void SetUp() override {
    App();
    platform::SetAppTitle("VQ_471SetBand");
    radio.factoryWord = "BANDSET";
    SetIdentBlock(radio, IdentBlock("VQ-471", 0));
    dir.write("mysetup.ini", "[language]\ncomPort=1\nFactoryWord=BANDSET\n");
  }
  void TearDown() override {
    // The window is destroyed before the pseudo-terminal it may hold open. The system port source
    // is restored only if the test replaced it and has not restored it itself.
    w.reset();
    pty.reset();
    if (sourceSet) ModSetComm2::SetSystemPortSource(oldSource);
    LinkConstants::SetSetupFile("");
  }

  // The system lists these ports; the window then loads.
  void Open(std::vector<std::string> ports) {
    // The window lists ports through this source, so each test decides which devices the system
    // reports; the old source is kept for restoring.
    oldSource = ModSetComm2::SetSystemPortSource([ports] { return ports; });
    sourceSet = true;
    w = std::make_unique<FrmMain>();
    w->show();
  }
  // The radio on the cable, listed as the only system port.
  void OpenWithRadio() {
    // The simulated radio answers on the far end of a pseudo-terminal, whose device path becomes
    // the only port the window sees.
    pty = std::make_unique<sim::PtyRadio>(radio);
    ASSERT_TRUE(pty->ok());
    Open({pty->devicePath()});
  }

  // Clicks a button and waits until the session it started has ended.
  void Press(QPushButton* b) {
    // A real click, then up to 20 s of event processing until the session is idle; this runs over
    // the real port, so the waits are in wall time.
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(SpinUntil([] { return ModData::OperationMode == ModData::ModeIdle; }, 20000));
    QTest::qWait(20);  // anything the radio still sends
  }

  // What the radio holds and heard, read between two bytes of the line.
  template <class F>
  void WithRadio(F f) {
    // Once the pty is made, tests reach the radio only through Locked.
    pty->Locked([&](sim::SimRadio& r) { f(r); });
  }
  std::vector<std::string> Kinds() {
    std::vector<std::string> k;
    WithRadio([&](sim::SimRadio& r) {
      for (const auto& c : r.commands) k.push_back(c.kind);
    });
    return k;
  }
  std::vector<Bytes> Sent(const std::string& kind) {
    std::vector<Bytes> out;
    WithRadio([&](sim::SimRadio& r) {
      for (const auto& c : r.commands)
        if (c.kind == kind) out.push_back(c.bytes);
    });
    return out;
  }
  // Clears what the radio heard and the recorded boxes, so the next press is checked on its own.
  void Forget() {
    WithRadio([](sim::SimRadio& r) {
      r.commands.clear();
      r.fromProgram.clear();
    });
    msg.shown.clear();
  }
  std::string Setting(const std::string& key) {
    // Reads the key from the [language] section of the settings file, giving an empty string if
    // the key is absent.
    return platform::GetPrivateProfileString("language", key, "", dir.file("mysetup.ini"));
  }
  std::string Description() { return Text(w->Text3->toPlainText()); }
  // The description box returns LF line ends, so the CR LF of the band text is replaced before
  // comparing.
  static std::string Lines(int band) {
    QString t = QString::fromUtf8(kBandLines[band]);
    return Text(t.replace("\r\n", "\n"));
  }
  // Moves the band list with arrow keys, as a person would, instead of setting the index directly.
  void ChooseBand(int index) {
    while (w->Combo1[1]->currentIndex() < index) QTest::keyClick(w->Combo1[1], Qt::Key_Down);
    while (w->Combo1[1]->currentIndex() > index) QTest::keyClick(w->Combo1[1], Qt::Key_Up);
  }

  testenv::TempProgramDir dir;
  RecordedMsgBox msg;
  sim::SimRadio radio;
  std::unique_ptr<sim::PtyRadio> pty;
  std::unique_ptr<FrmMain> w;
  ModSetComm2::SystemPortSource oldSource;
  bool sourceSet = false;
};

// Band type 0 shows as Band 1 before any read; after reading band 2 the list shows Band 3, so each
// entry is the band type plus one.
TEST_F(BandWindow, ReadShowsTheRadiosBand) {
  SetIdentBlock(radio, IdentBlock("VQ-471", 2));
  OpenWithRadio();
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 1");
  Press(w->Command1);
  Bytes wire;
  WithRadio([&](sim::SimRadio& r) { wire = r.fromProgram; });
  // The wake-up word is BANDSET from the settings file, followed by the read of 16 bytes from
  // 0020h and END.
  EXPECT_EQ(wire, Cat(Bytes{'B', 'A', 'N', 'D', 'S', 'E', 'T'}, {0x52, 0x00, 0x20, 0x10, 0x45, 0x4E, 0x44}));
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 3");
  EXPECT_EQ(Description(), Lines(2));
  EXPECT_EQ(Text(w->Combo1[0]->currentText()), "VQ-471");
  // the model and the band's description are shown disabled, yet readable
  EXPECT_FALSE(w->Combo1[0]->isEnabled() || w->Text3->isEnabled());
  EXPECT_EQ(Text(testenv::FaintTexts(w.get()).join("; ")), "");
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"});
  EXPECT_EQ(msg.shown[0].title, "VQ_471SetBand");  // the application's title

  // a band byte beyond the list shows "Band 1" and is kept for the next write's question
  WithRadio([](sim::SimRadio& r) { r.memory[0x29] = 9; });
  Forget();
  Press(w->Command1);
  // Band 9 has no entry, so the list falls back to Band 1 and its lines, while BandType keeps 9.
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 1");
  EXPECT_EQ(Description(), Lines(0));
  EXPECT_EQ(ModData::BandType, 9);
}

TEST_F(BandWindow, WriteAsksBeforeChangingTheBand) {
  OpenWithRadio();
  // Band type 1 is chosen while the radio holds 0, so the write has to ask first.
  ChooseBand(1);
  EXPECT_EQ(Description(), Lines(1));

  // OK to the overwrite question.
  msg.answers = {platform::vbOK};
  Press(w->Command2);
  ASSERT_EQ(msg.Texts(),
            (std::vector<std::string>{"Frequencys is different. Overwrite?", "Write Complete!"}));
  EXPECT_EQ(msg.shown[0].style, platform::vbOKCancel | platform::vbExclamation);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"factory-wake", "read", "write", "end"}));
  // The band byte at index 13 is 1 and the checksum is A1h.
  EXPECT_EQ(Sent("write")[0], (Bytes{0x57, 0x00, 0x20, 0x10, 0x00, 0x56, 0x51, 0x2D, 0x34, 0x37, 0x31,
                                     0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA1, 0x06}));
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 1); });
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 2");

  // Cancel writes the radio's own band back and shows it again
  WithRadio([](sim::SimRadio& r) { r.memory[0x29] = 0; });
  Forget();
  // On Cancel the block goes back with the radio's band 0: index 13 is 00h, and the checksum drops
  // by one, to A0h.
  msg.answers = {platform::vbCancel};
  Press(w->Command2);
  ASSERT_EQ(msg.Texts(),
            (std::vector<std::string>{"Frequencys is different. Overwrite?", "Write Complete!"}));
  const Bytes frame = Sent("write").at(0);
  EXPECT_EQ(frame[13], 0x00);
  EXPECT_EQ(frame[20], 0xA0);
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 0); });
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 1");
  EXPECT_EQ(Description(), Lines(0));

  // the band the radio has already: no question, the block goes back unchanged
  Forget();
  // List and radio now both hold band 0, so no question is asked, and the frame matches the
  // cancelled write's byte for byte.
  Press(w->Command2);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Write Complete!"});
  EXPECT_EQ(Sent("write").at(0), frame);
}

TEST_F(BandWindow, RadioBandBeyondTheListIsWrittenBackOnCancel) {
  // Band 7 is beyond the list; Cancel writes 7 back, and the list shows Band 1 again.
  SetIdentBlock(radio, IdentBlock("VQ-471", 7));
  OpenWithRadio();
  ChooseBand(3);
  msg.answers = {platform::vbCancel};
  Press(w->Command2);
  ASSERT_EQ(msg.Texts().size(), 2u);
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 7); });
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 1");

  // A later OK writes the chosen band, 2.
  Forget();
  ChooseBand(2);
  msg.answers = {platform::vbOK};
  Press(w->Command2);
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 2); });
  EXPECT_EQ(msg.Texts().back(), "Write Complete!");
}

// While the question is open the reply timer waits and nothing received is acted on.
TEST_F(BandWindow, QuestionHoldsTheSession) {
  OpenWithRadio();
  ChooseBand(3);
  // The first box is the question. Waiting 700 ms inside it outlasts the reply timer, so a timer
  // left running would end the session with an error.
  msg.onShow = [this] {
    if (msg.shown.size() == 1) QTest::qWait(700);  // longer than the reply timer
  };
  msg.answers = {platform::vbOK};
  Press(w->Command2);
  EXPECT_EQ(msg.Texts(),
            (std::vector<std::string>{"Frequencys is different. Overwrite?", "Write Complete!"}));
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 3); });
}

TEST_F(BandWindow, ResendRequestsAfterTheDataFrame) {
  // One resend request for the data frame: the frame goes out twice, identical, and END follows.
  radio.faults.resendTimes = 1;
  OpenWithRadio();
  ChooseBand(1);
  Press(w->Command2);
  auto frames = Sent("write");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(Kinds().back(), "end");
  EXPECT_EQ(msg.Texts().back(), "Write Complete!");

  // Endless resend requests: the frame plus ten repeats, then an error, with the radio's band left
  // at 0.
  WithRadio([](sim::SimRadio& r) {
    r.faults.resendTimes = -1;
    r.memory[0x29] = 0;
  });
  Forget();
  Press(w->Command2);
  EXPECT_EQ(Sent("write").size(), 11u);
  EXPECT_EQ(msg.Texts().back(), "Communication Error!");
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 0); });
}

TEST_F(BandWindow, ModelTexts) {
  struct Case { Bytes block; std::string message; std::vector<std::string> wire; };
  // The model text followed by a blank.
  Bytes blanks = IdentBlock("VQ-471 ", 1);
  // A trailing blank and the seven-letter text are accepted and lower case is refused, yet every
  // case still sends END.
  const Case cases[] = {
      {blanks, "Read Complete!", {"factory-wake", "read", "end"}},
      {IdentBlock("vq-471", 1), "Model Type Error!", {"factory-wake", "read", "end"}},
      {IdentBlock("QV471UV", 1), "Read Complete!", {"factory-wake", "read", "end"}},
  };
  OpenWithRadio();
  for (const Case& c : cases) {
    WithRadio([&](sim::SimRadio& r) { SetIdentBlock(r, c.block); });
    Forget();
    Press(w->Command1);
    EXPECT_EQ(Kinds(), c.wire);
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{c.message});
  }
}

TEST_F(BandWindow, HandshakeInPiecesAndBrokenReplies) {
  // the echo and the first letter, then the second letter and 06h
  radio.faults.pauseAfterReplyBytes = 1;
  // A 60 ms gap inside the handshake reply must not count as a failed reply; the read completes,
  // and band 3 shows as Band 4.
  radio.faults.replyPauseUs = 60'000;
  SetIdentBlock(radio, IdentBlock("VQ-471", 3));
  OpenWithRadio();
  Press(w->Command1);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"});
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 4");

  // a byte after the handshake in the same piece
  WithRadio([](sim::SimRadio& r) {
    r.replaceReply = [](const sim::WireCommand& c, const Bytes& b) {
      // A single 00h after the handshake's closing 06h, in the same piece, makes the handshake
      // fail, so nothing follows the wake-up word.
      return c.kind == "factory-wake" ? Cat(b, {0x00}) : b;
    };
  });
  Forget();
  Press(w->Command1);
  EXPECT_EQ(Kinds(), std::vector<std::string>{"factory-wake"});
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});

  // a data frame with a bad checksum
  WithRadio([](sim::SimRadio& r) {
    r.replaceReply = nullptr;
    // Every frame for 0020h carries a bad checksum: the read is sent, no END follows, and the
    // session fails.
    r.faults.badChecksumAddr = 0x20;
    r.faults.badChecksumTimes = -1;
  });
  Forget();
  Press(w->Command1);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"factory-wake", "read"}));
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});
}

TEST_F(BandWindow, SecondRadioIsNeverShownWithTheFirstRadiosBand) {
  SetIdentBlock(radio, IdentBlock("VQ-471", 1));
  OpenWithRadio();
  Press(w->Command1);
  ASSERT_EQ(Text(w->Combo1[1]->currentText()), "Band 2");

  // radio B: its byte 002Fh and its checksum are the handshake letters
  Bytes b = IdentBlock("VQ-471", 3);
  b[15] = static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[0]);
  // 30h is the address byte 20h plus LEN 10h, the start of the frame's checksum.
  std::uint8_t sum = 0x30;
  for (std::uint8_t x : b) sum += x;
  b[14] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(LinkConstants::HandshakeLetters[1]) - sum);
  WithRadio([&](sim::SimRadio& r) { SetIdentBlock(r, b); });
  Forget();
  Press(w->Command1);
  // The frame is read as data, band 3, and shown as Band 4.
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"});
  EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band 4");

  // radio B answers with a frame for 0030h
  WithRadio([](sim::SimRadio& r) {
    r.replaceReply = [](const sim::WireCommand& c, const Bytes& reply) {
      return c.kind == "read" ? DataFrame(0x30, Bytes(reply.begin() + 4, reply.begin() + 20)) : reply;
    };
  });
  Forget();
  Press(w->Command1);
  // A frame for 0030h is a model error, and the session still ends with END.
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Model Type Error!"});
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"factory-wake", "read", "end"}));
}

TEST_F(BandWindow, ResendAnsweringTheWakeUpAfterAWriteFinishesNothing) {
  OpenWithRadio();
  ChooseBand(2);
  Press(w->Command2);
  ASSERT_EQ(msg.Texts().back(), "Write Complete!");
  WithRadio([](sim::SimRadio& r) {
    // After a good write, a 0Ah in answer to the next wake-up word repeats nothing from the
    // earlier session.
    r.replaceReply = [](const sim::WireCommand& c, const Bytes& reply) {
      return c.kind == "factory-wake" ? Bytes{0x0A} : reply;
    };
  });
  Forget();
  Press(w->Command2);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Communication Error!"});
  EXPECT_EQ(Kinds(), std::vector<std::string>{"factory-wake"});
}

TEST_F(BandWindow, EndNeverAcknowledged) {
  // The test expects an error although the radio already holds band 3.
  radio.faults.neverAckEnd = true;
  OpenWithRadio();
  ChooseBand(3);
  Press(w->Command2);
  EXPECT_EQ(msg.Texts().back(), "Communication Error!");
  EXPECT_EQ(Kinds().back(), "end");
  WithRadio([](sim::SimRadio& r) { EXPECT_EQ(r.memory[0x29], 3); });
}

// A pseudo-terminal the system does not list, remembered beside "comPort", stays in the list.
TEST_F(BandWindow, RememberedPseudoTerminalIsListed) {
  // The pty's path is saved as comPortPath beside comPort=2, while the system reports only
  // /dev/ttyS0. The list then has two entries, the second being the pty, with its path as tooltip.
  pty = std::make_unique<sim::PtyRadio>(radio);
  ASSERT_TRUE(pty->ok());
  dir.write("mysetup.ini", "[language]\ncomPort=2\ncomPortPath=" + pty->devicePath() +
                               "\nFactoryWord=BANDSET\n");
  Open({"/dev/ttyS0"});
  EXPECT_EQ(Text(w->Combo2->currentText()), "COM2");
  EXPECT_EQ(Text(w->Combo2->itemData(1, Qt::ToolTipRole).toString()), pty->devicePath());
  Press(w->Command1);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"});
}

TEST_F(BandWindow, SavedPortAtStartUp) {
  struct Case { std::string saved; std::vector<std::string> ports; std::string shown; std::string written; };
  // Entries are named COMn by position. A saved 3 survives only when three ports exist; a missing
  // port, a non-number, an empty or negative value, or no key at all select COM1 and write 1. A
  // saved path that is listed overrides the saved number.
  const Case cases[] = {
      {"comPort=3", {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"}, "COM3", "3"},
      {"comPort=3", {"/dev/ttyS0", "/dev/ttyUSB0"}, "COM1", "1"},
      {"comPort=x", {"/dev/ttyS0", "/dev/ttyUSB0"}, "COM1", "1"},
      {"comPort=", {"/dev/ttyS0", "/dev/ttyUSB0"}, "COM1", "1"},
      {"comPort=-2", {"/dev/ttyS0", "/dev/ttyUSB0"}, "COM1", "1"},
      {"", {"/dev/ttyS0", "/dev/ttyUSB0"}, "COM1", "1"},
      // the remembered device wins over its old number
      {"comPort=1\ncomPortPath=/dev/ttyUSB0", {"/dev/ttyS0", "/dev/ttyUSB0"}, "COM2", "2"},
  };
  for (const Case& c : cases) {
    dir.write("mysetup.ini", "[language]\n" + c.saved + "\n");
    Open(c.ports);
    EXPECT_EQ(Text(w->Combo2->currentText()), c.shown) << c.saved;
    EXPECT_EQ(Setting("comPort"), c.written) << c.saved;
    EXPECT_EQ(ModData::ComPort, std::stoi(c.written));
    EXPECT_EQ(w->Combo2->count(), static_cast<int>(c.ports.size()));
    EXPECT_EQ(Text(w->Combo2->itemText(0)), "COM1");
    w.reset();
    ModSetComm2::SetSystemPortSource(oldSource);
  }
  // The loop already restored the source on each pass, so TearDown must not restore it again.
  sourceSet = false;

  // no port at all: no selection, nothing written, and Read cannot open a port
  dir.write("mysetup.ini", "[language]\ncomPort=4\n");
  // With no port at all nothing is selected and ComPort is 0. The saved 4 stays in the file, and
  // Read cannot open a port.
  Open({});
  EXPECT_EQ(w->Combo2->currentIndex(), -1);
  EXPECT_EQ(ModData::ComPort, 0);
  EXPECT_EQ(Setting("comPort"), "4");
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Cannot Open Communication Port."});
  EXPECT_EQ(msg.shown[0].style, platform::vbOKOnly | platform::vbCritical);
  EXPECT_EQ(ModData::OperationMode, ModData::ModeIdle);
}

TEST_F(BandWindow, PortChoiceAndRefresh) {
  std::vector<std::string> ports{"/dev/ttyS0", "/dev/ttyUSB0"};
  // The source captures ports by reference, so each refresh sees the vector as the test last
  // changed it.
  oldSource = ModSetComm2::SetSystemPortSource([&ports] { return ports; });
  sourceSet = true;
  w = std::make_unique<FrmMain>();
  w->show();
  ASSERT_EQ(Text(w->Combo2->currentText()), "COM1");
  w->Combo2->setFocus();
  // Choosing COM2 saves both its number and its device path.
  QTest::keyClick(w->Combo2, Qt::Key_Down);
  EXPECT_EQ(Text(w->Combo2->currentText()), "COM2");
  EXPECT_EQ(ModData::ComPort, 2);
  EXPECT_EQ(Setting("comPort"), "2");
  EXPECT_EQ(Setting("comPortPath"), "/dev/ttyUSB0");

  // another adapter comes before it: the chosen device keeps its place in force under its new number
  ports = {"/dev/ttyS0", "/dev/ttyACM0", "/dev/ttyUSB0"};
  // The refresh handler is called directly instead of waiting for the timer.
  w->ReShowComPortTimer_Timer();
  EXPECT_EQ(w->Combo2->count(), 3);
  EXPECT_EQ(Text(w->Combo2->currentText()), "COM3");
  EXPECT_EQ(ModData::ComPort, 3);
  // it goes away: the first port
  ports = {"/dev/ttyS0"};
  w->ReShowComPortTimer_Timer();
  EXPECT_EQ(Text(w->Combo2->currentText()), "COM1");
  EXPECT_EQ(ModData::ComPort, 1);
  // none left
  ports.clear();
  w->ReShowComPortTimer_Timer();
  EXPECT_EQ(w->Combo2->currentIndex(), -1);
  EXPECT_EQ(ModData::ComPort, 0);
  // The refresh timer keeps running even with no port left.
  EXPECT_TRUE(w->ReShowComPortTimer->isActive());
}

TEST_F(BandWindow, CaptionsLayoutAndTabOrder) {
  struct Case { const char* lang; std::vector<std::string> captions; std::string question; };
  const Case cases[] = {
      {"1", {"Radio Type", "Frequency", "Com Port:", "&Read", "&Write", "E&xit"},
       "Frequencys is different. Overwrite?"},
      {"2", {"机型", "频段", "串口选择:", "读出(&R)", "写入(&W)", "退出(&X)"}, "频段类型不同。是否覆盖？"},
  };
  for (const Case& c : cases) {
    // VQ_LANG chooses the language the window loads: 1 for English, 2 for Chinese.
    qputenv("VQ_LANG", c.lang);
    Open({"/dev/ttyS0"});
    const std::vector<std::string> shown{Text(w->Label1[0]->text()), Text(w->Label1[1]->text()),
                                         Text(w->Label3->text()),    Text(w->Command1->text()),
                                         Text(w->Command2->text()),  Text(w->Command3->text())};
    EXPECT_EQ(shown, c.captions);
    EXPECT_EQ(Text(w->BandChangeQuestion[ModData::Language]), c.question);
    EXPECT_EQ(Text(w->windowTitle()), "VQ_471SetBand");
    // labels end 50 twips left of their lists
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(w->Label1[i]->geometry().right() + 1 + Module1::TwipsToPixels(50), w->Combo1[i]->x());
    // Each label ends 50 twips left of its list, and the window is 8355 by 2460 twips, converted
    // to pixels by TwipsToPixels.
    EXPECT_EQ(w->size(), QSize(Module1::TwipsToPixels(8355), Module1::TwipsToPixels(2460)));
    EXPECT_FALSE(w->Combo1[0]->isEnabled());
    EXPECT_FALSE(w->Text3->isEnabled());
    EXPECT_EQ(w->Combo1[0]->count(), 1);
    w.reset();
    ModSetComm2::SetSystemPortSource(oldSource);
    sourceSet = false;
  }
  // The tests after this one expect English.
  qputenv("VQ_LANG", "1");

  Open({"/dev/ttyS0"});
  QApplication::setActiveWindow(w.get());
  w->Combo1[1]->setFocus();
  // Tab goes from the band list to the port list, Write, Read, Exit and back to the band list; the
  // disabled model list is not part of the cycle.
  std::vector<QWidget*> order{w->Combo1[1]};
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{w->Combo1[1], w->Combo2, w->Command2, w->Command1,
                                          w->Command3, w->Combo1[1]}));
}

// The buttons of the window's message boxes (Qt's own texts) speak the window's language.
TEST_F(BandWindow, MessageBoxButtonsInTheWindowsLanguage) {
  // A fresh QMessageBox made while the window is loaded shows Qt's standard button texts.
  const auto buttons = [] {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return std::vector<std::string>{Text(box.button(QMessageBox::Ok)->text()),
                                    Text(box.button(QMessageBox::Cancel)->text())};
  };
  struct Case { const char* lang; std::vector<std::string> texts; };
  // Chinese comes first and English second, so a translation left over from the first case would
  // show in the second.
  for (const Case& c : {Case{"2", {"确定", "取消"}}, Case{"1", {"OK", "Cancel"}}}) {
    qputenv("VQ_LANG", c.lang);
    Open({"/dev/ttyS0"});
    EXPECT_EQ(buttons(), c.texts) << c.lang;
    w.reset();
    ModSetComm2::SetSystemPortSource(oldSource);
    sourceSet = false;
  }
  qputenv("VQ_LANG", "1");
}

// Enter on a focused button presses it, Return and the keypad's Enter alike.
TEST_F(BandWindow, EnterOnAFocusedButtonPressesIt) {
  OpenWithRadio();
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  // Return without modifiers and the keypad's Enter, each used for one read.
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                             {Qt::Key_Enter, Qt::KeypadModifier}};
  for (int band : {2, 1}) {
    const auto [key, modifiers] = keys[band == 2 ? 0 : 1];
    // Band 2 is read with Return and band 1 with keypad Enter, shown as Band 3 and Band 2.
    WithRadio([band](sim::SimRadio& r) { r.memory[0x29] = static_cast<std::uint8_t>(band); });
    Forget();
    w->Command1->setFocus();
    ASSERT_TRUE(w->Command1->hasFocus());
    QTest::keyClick(w->Command1, key, modifiers);
    ASSERT_TRUE(SpinUntil([] { return ModData::OperationMode == ModData::ModeIdle; }, 20000));
    QTest::qWait(20);  // anything the radio still sends
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{"Read Complete!"}) << band;
    EXPECT_EQ(Text(w->Combo1[1]->currentText()), "Band " + std::to_string(band + 1));
  }
  w->Command3->setFocus();
  // Keypad Enter on Exit leaves the window hidden.
  QTest::keyClick(w->Command3, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(BandWindow, ExitDuringASessionEndsItSilently) {
  // The radio never answers, so the read is still waiting when Exit is clicked.
  radio.faults.silent = true;
  OpenWithRadio();
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(ModData::OperationMode, ModData::ModeRead);
  QTest::mouseClick(w->Command3, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->MSComm1->IsOpen());
  // 700 ms is past the reply timer; no error box follows, and the mode is idle again.
  QTest::qWait(700);
  EXPECT_TRUE(msg.shown.empty());
  EXPECT_EQ(ModData::OperationMode, ModData::ModeIdle);
}

// The tool's start-up fills its program folder with nothing but what it reads: after a start
// that chose a port, the folder holds its settings file alone.
TEST(BandToolStart, ProgramFolderHoldsOnlyTheSettingsFile) {
  App();
  // A new empty folder serves as the program folder, passed through VQ_PROGRAM_DIR for
  // PrepareProgram to read.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string oldDir = platform::AppPath();
  qputenv("VQ_PROGRAM_DIR", folder.path().toUtf8());
  ASSERT_TRUE(FrmMain::PrepareProgram());
  qunsetenv("VQ_PROGRAM_DIR");
  RecordedMsgBox msg;
  const auto oldSource =
      ModSetComm2::SetSystemPortSource([] { return std::vector<std::string>{"/dev/ttyS0"}; });
  {
    // The window is created, shown and destroyed inside the block, so its start-up and shutdown
    // are both done before the folder is listed.
    FrmMain w;
    w.show();
  }
  ModSetComm2::SetSystemPortSource(oldSource);
  LinkConstants::SetSetupFile("");
  // The old program folder, port source and setup file are restored for the tests that follow.
  platform::SetProgramDir(oldDir);

  // mysetup.ini is the folder's only entry, and no box was shown.
  EXPECT_EQ(Text(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(",")),
            "mysetup.ini");
  EXPECT_TRUE(msg.shown.empty());
}

}  // namespace
}  // namespace SetBand
