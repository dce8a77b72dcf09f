// The main window's radio commands end to end: the real serial-port class talks over a
// pseudo-terminal to the simulated radio; message boxes are scripted and the modal dialogs are
// answered by a watcher that looks for them while they are open.
#include "app/editors/settings/FrmEMG.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/FrmProgress.h"
#include "app/kit/FlexGrid.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "app/shell/tests/KeptState.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/link/ModPassWord.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModComm.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTestData.h"
#include "common/model/tests/CodecTestSupport.h"
#include "platform/Profile.h"
#include "platform/serial/QtCommPort.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FailedCommand.h"
#include "tests/support/SimRadio.h"
#include "tests/support/TestEnv.h"
#include "tests/support/ShellProbe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>

using testenv::DialogWatcher;
using testenv::ScriptedMsgBox;
using testenv::TempProgramDir;

namespace {

// Message texts by language id, as ModFunLang::GetLangText gives them; the expected sequences
// below use ids such as 2004 or 2006 through this instead of fixed wording, so they hold whichever
// language file is loaded.
std::string Lang(int id) { return ModFunLang::GetLangText(id); }

// Polls pred every 5 ms while Qt keeps processing events (timers, the serial port, dialogs) until
// it holds or ms milliseconds pass; the result is a last call of pred, so a condition met right at
// the deadline still counts as met.
bool SpinUntil(const std::function<bool()>& pred, int ms) {
  QElapsedTimer t;
  t.start();
  while (!pred() && t.elapsed() < ms) QTest::qWait(5);
  return pred();
}

}  // namespace

// Each slot runs between init and cleanup: init builds a fresh program folder, scripted message
// boxes, a simulated radio behind a new pseudo-terminal and the running program, whose port list
// holds only that terminal; a slot then triggers one command from the main window and checks the
// messages shown, what reached the radio and the program's state afterwards.
class RadioCommandsTest : public QObject {
  Q_OBJECT

  QTemporaryDir settingsDir_;
  // Program folder of the current slot, replaced in init and removed in cleanup.
  std::unique_ptr<TempProgramDir> dir_;
  // Message boxes take their answers in the order queued with answer and record the text and style
  // of each in shown; an answer left unused goes with it in cleanup.
  std::unique_ptr<ScriptedMsgBox> msg_;
  // Slots set the radio's memory, band, state byte, password and fault switches before a command
  // and read its memory and the commands it received after it.
  std::unique_ptr<sim::SimRadio> radio_;
  // Serves radio_ over a pseudo-terminal from its own thread; it is built on a reference to
  // radio_, so it is destroyed first.
  std::unique_ptr<sim::PtyRadio> pty_;
  // Not owned by the test; cleanup closes the window and lets it be deleted.
  frmMain* w_ = nullptr;
  std::unique_ptr<QTimer> safety_;
  // Filled by sim::CountTicks in init; Wire hands its value to WithoutTimeOutRepeats.
  std::shared_ptr<int> ticks_;  // of the response timer

  // Texts of all message boxes shown so far, in order, so a slot can compare the whole sequence in
  // one step.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : msg_->shown) t.push_back(m.text);
    return t;
  }
  // The commands the radio received, as "kind" or "read 0060", without the repeats after
  // time-outs that a busy machine adds (see SimRadio.h).
  std::vector<std::string> Wire() {
    // Stopping ends the simulated session, so each slot calls Wire once and only after its command
    // has finished.
    pty_->Stop();  // the radio's records are read only once its thread has ended
    std::vector<std::string> out;
    for (const auto& c : sim::WithoutTimeOutRepeats(radio_->commands, *ticks_)) {
      // 32 bytes take a kind of up to 26 characters with its address; snprintf cuts anything
      // longer instead of overrunning the buffer.
      char buf[32];
      // An address of 0 or more is added as four hex digits, e.g. kind read at 0x60 gives "read
      // 0060"; a negative address leaves the kind alone, as with "wake".
      if (c.addr >= 0) snprintf(buf, sizeof buf, "%s %04X", c.kind.c_str(), c.addr);
      else snprintf(buf, sizeof buf, "%s", c.kind.c_str());
      out.push_back(buf);
    }
    return out;
  }

  // Every cell of the channel list.
  QStringList ListTexts() const { return testenv::GridTexts(w_->MSFlexGrid1[0]); }

  // A configuration packed as a radio would hold it, put into the radio's memory.
  codectest::Configuration LoadRadioWith(unsigned seed) {
    codectest::Configuration c = codectest::RandomConfiguration(seed);
    // The configuration goes into the program's own model, so that its packer, not the test,
    // builds the image the radio is given.
    codectest::Install(c);
    ModComm::InitCommData();
    // CommDataOK is raised before packing and checked after it, so a packing failure that lowers
    // it shows up here instead of as a wrong image later.
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    // QVERIFY returns from the function it stands in, which must return void; the lambda gives it
    // one, so a failure is recorded while this function still goes on and returns.
    [&] { QVERIFY(ModGlobeV::CommDataOK); }();
    c = codectest::Capture();  // after the packer's own normalisation
    // Only from offset 0x20 to the end of the image; the radio's bytes below 0x20 stay as the
    // simulator set them.
    std::copy(ModComm::CommData.begin() + 0x20, ModComm::CommData.end(),
              radio_->memory.begin() + 0x20);
    // The radio reports the band the image was packed for, so a read can take it over and a write
    // meets no band refusal.
    radio_->band = static_cast<std::uint8_t>(ModMain::BandType);
    return c;
  }

 private slots:
  void initTestCase() {
    // Settings go under a temporary folder that lives as long as the test object, so no run reads
    // or changes the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    platform::SetAppTitle("VQ_471");
  }

  void init() {
    dir_ = std::make_unique<TempProgramDir>(true);
    // Not a first run, and port 1, which with the port source below is the pseudo-terminal, as
    // checked once the program has started.
    dir_->write("language/mysetup.ini",
                "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    msg_ = std::make_unique<ScriptedMsgBox>();
    radio_ = std::make_unique<sim::SimRadio>();
    pty_ = std::make_unique<sim::PtyRadio>(*radio_);
    QVERIFY(pty_->ok());
    const std::string dev = pty_->devicePath();
    ModSetComm2::SetSystemPortSource([dev] { return std::vector<std::string>{dev}; });
    // A password kept from an earlier slot would be used without asking, as
    // passwordFromTheMenuIsUsedWithoutTheDialog shows, so each slot starts without one.
    ModPassWord::EnteredPassWord.clear();
    QVERIFY(ModMain::Main());
    w_ = frmMain::Instance();
    QVERIFY(w_);
    // Counting starts before any command, so Wire knows every tick of the response timer.
    ticks_ = sim::CountTicks(*ModCommFun::WaitTimer());
    QCOMPARE(ModGlobeV::ComPortNo, 1);
    ModFunEnable::ScanEnabled = false;
    // a dialog no test answers is closed after a while, so that a fault fails instead of hanging
    safety_ = std::make_unique<QTimer>();
    QObject::connect(safety_.get(), &QTimer::timeout, [] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(top);
        // The progress window is left alone: the write slots watch it and press its buttons
        // themselves.
        if (d && d->isVisible() && !qobject_cast<FrmProgress*>(d)) {
          qWarning("closing an unanswered %s", d->metaObject()->className());
          d->reject();
        }
      }
    });
    // The timer repeats every 10 s, so a forgotten dialog stays open at most that long.
    safety_->start(10000);
  }

  void cleanup() {
    // Stopped first, so no tick rejects a dialog while the window closes.
    safety_.reset();
    if (frmMain* w = frmMain::Instance()) {
      // Back to mode 0, the value every slot expects once a command is over, before the window
      // closes.
      ModCommFun::CommMode = 0;
      ModPreFile::SaveWorkToFileCopy();  // no save prompt on the way out
      w->close();
      // The window is deleted now, not on some later turn of the event loop, so the next init's
      // ModMain::Main starts with no window.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // pty_ goes before radio_: it was built on a reference to the radio, and its thread must end
    // before the radio it serves is destroyed.
    pty_.reset();
    radio_.reset();
    msg_.reset();
    dir_.reset();
  }

  // ---------------------------------------------------------------- read

  void readTakesOverWhatTheRadioHolds() {
    const codectest::Configuration held = LoadRadioWith(7);
    // different data in the program, saved, so no save prompt comes
    codectest::Install(codectest::RandomConfiguration(99));
    // Bands run 0 to 3, so (band + 1) % 4 is always another one, e.g. 2 gives 3 and 3 gives 0;
    // only a read that takes the radio's band over makes the program's equal to it again.
    ModMain::BandType = static_cast<Integer>((radio_->band + 1) % 4);
    ModGlobeV::DataFileName = "old.dat";
    ModGlobeV::FileUntitled = false;
    // The saved copy then equals the working data, so the program finds nothing modified and asks
    // no save question before the read.
    ModPreFile::SaveWorkToFileCopy();
    // With the image buffer full of 0xEE, the captured data can match held only if the read
    // refilled it from the radio.
    ModComm::CommData.fill(0xEE);

    msg_->answer(platform::vbOK);  // the confirmation
    w_->mnuProRead->trigger();

    // The confirmation first, with OK, Cancel and a question icon, then message 2004 once the read
    // is done.
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::ReadConfirmText),
                                                Lang(2004)}));
    QCOMPARE(msg_->shown[0].style, platform::vbOKCancel | platform::vbQuestion);
    codectest::Configuration written = held;
    codectest::Configuration read = codectest::Capture();
    codectest::NormaliseForImage(written, read, false);
    std::string where;
    // unused code-list entries are not transferred: only their unused mark counts
    for (std::size_t k = 0; k < written.data.Signal.TwoTone.Entries.size(); ++k)
      if (written.data.Signal.TwoTone.Entries[k].IsEmpty == 1 &&
          read.data.Signal.TwoTone.Entries[k].IsEmpty == 1)
        written.data.Signal.TwoTone.Entries[k] = read.data.Signal.TwoTone.Entries[k];
    for (std::size_t k = 0; k < written.data.Signal.FiveTone.Entries.size(); ++k)
      if (written.data.Signal.FiveTone.Entries[k].IsEmpty == 1 &&
          read.data.Signal.FiveTone.Entries[k].IsEmpty == 1)
        written.data.Signal.FiveTone.Entries[k] = read.data.Signal.FiveTone.Entries[k];
    // where receives the first field found differing and serves as the failure message.
    QVERIFY2(codectest::Equal(written, read, &where), where.c_str());
    QCOMPARE(int(ModMain::BandType), int(radio_->band));  // the radio's band is taken over
    // A read leaves untitled data named new.dat, unmodified, with the port closed and the mode
    // back at 0.
    QCOMPARE(ModGlobeV::DataFileName, std::string("new.dat"));
    QVERIFY(ModGlobeV::FileUntitled);
    QVERIFY(!ModPreFile::IsDataModified());
    QCOMPARE(ModCommFun::CommMode, 0);
    QVERIFY(!w_->MSComm1->IsOpen());
  }

  // Rows: the answer to the save prompt, whether the radio then sees any command, and whether the
  // prompt text in the language file is replaced by a long one.
  void readWithUnsavedChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<bool>("longPrompt");
    QTest::newRow("Cancel cancels the read") << int(platform::vbCancel) << false << false;
    QTest::newRow("No reads without saving") << int(platform::vbNo) << true << false;
    // A message text keeps at most 511 characters: the text of 600 or more written below must show
    // as its first 511 only.
    QTest::newRow("a prompt text of 511 characters and more")
        << int(platform::vbCancel) << false << true;
  }
  void readWithUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, reads);
    QFETCH(bool, longPrompt);
    const std::string langFile = dir_->file("language/english.ini");
    // The prompt is MSG 9001 of english.ini; its old text is kept to be written back.
    const std::string oldPrompt = platform::GetPrivateProfileString("MSG", "9001", "", langFile);
    std::string prompt = oldPrompt;
    if (longPrompt) {
      prompt.clear();
      // Numbered sentences, "Changed 0. Changed 1. " and so on, until the text has at least 600
      // characters.
      for (int i = 0; prompt.size() < 600; ++i) prompt += "Changed " + std::to_string(i) + ". ";
      QVERIFY(platform::WritePrivateProfileString("MSG", "9001", prompt, langFile));
      prompt = prompt.substr(0, 511);
    }
    radio_->MarkAllUnused();
    ModGlobeV::WorkingRadioData.ChannelCount = 0;
    ModPreFile::SaveWorkToFileCopy();
    // Flipping one field after saving makes the working data differ from the saved copy.
    ModGlobeV::WorkingRadioData.BeepTone ^= 1;  // a change
    QVERIFY(ModPreFile::IsDataModified());
    // Two answers: the first meets the save prompt; the second, OK, meets the read confirmation
    // when the read goes on, and stays unused when Cancel ends it.
    msg_->answer(answer);
    msg_->answer(platform::vbOK);
    w_->ToolButton("TCommRead")->trigger();
    // The old prompt goes back at once, before any check can end the slot early, so later slots
    // see the file as it was.
    if (longPrompt) QVERIFY(platform::WritePrivateProfileString("MSG", "9001", oldPrompt, langFile));
    QCOMPARE(msg_->shown[0].text, prompt);
    QCOMPARE(msg_->shown[0].style, platform::vbYesNoCancel | platform::vbExclamation);
    const auto wire = Wire();
    // With No the read runs without saving and ends with message 2004; with Cancel the prompt is
    // the only message and nothing reaches the radio.
    if (reads) {
      QCOMPARE(msg_->shown.back().text, Lang(2004));
      QVERIFY(!wire.empty());
    } else {
      QCOMPARE(msg_->shown.size(), std::size_t(1));
      QVERIFY(wire.empty());
      QCOMPARE(ModCommFun::CommMode, 0);
    }
  }

  // A read whose data fail to go in half-way (the list is drawn from them, then the redraw fails)
  // ends as a failed read, with the data, their saved copy, the file, the band type, the
  // calibration bytes, the radio information, the list and the caption as they were before it.
  void readFailingHalfWayLeavesTheDataAsTheyWere() {
    const testenv::FactoryModeOn factory;
    LoadRadioWith(7);
    // other data and calibration bytes in the program, saved, so no save prompt comes
    codectest::Install(codectest::RandomConfiguration(99));
    // Another band than the radio's, with its texts and limits applied, so a band taken over by
    // the failed read would show in KeptState.
    ModMain::BandType = static_cast<Integer>((radio_->band + 1) % 4);
    ModPreFile::ApplyBandType(ModMain::BandType);
    // Calibration bytes of the program's own, so bytes taken over from the radio would show as
    // well.
    ModTestData::TestData.fill(0x5A);
    ModGlobeV::DataFileName = "old.dat";
    ModGlobeV::FileUntitled = false;
    ModPreFile::SaveWorkToFileCopy();
    w_->ReShowListByData();
    // The snapshot of every variable the failed read must leave as it was.
    const auto before = KeptState();
    // An empty text means KeptState and frmMain::KeptData name the same variables, so the snapshot
    // covers all that the window keeps.
    QCOMPARE(testenv::NotMatching(before, frmMain::KeptData()), QString());
    // Caption and list cells are kept beside it, since KeptState holds only variables.
    const QString caption = w_->windowTitle();
    const QStringList list = ListTexts();

    msg_->answer(platform::vbOK);  // the confirmation
    {
      // ReShowListByData fails only while failing exists; the block ends the fault before the
      // checks read the list.
      const testenv::FailingRedraw failing(ModShowFreFun::ReShowListByData);
      w_->mnuProRead->trigger();
    }
    // The read ends as a failed one: message 2006 after the confirmation.
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::ReadConfirmText),
                                                Lang(2006)}));
    // Differing names each entry whose value no longer matches the snapshot; empty means all are
    // as before.
    QCOMPARE(testenv::Differing(KeptState(), before), QString());
    QCOMPARE(w_->windowTitle(), caption);
    QCOMPARE(ListTexts(), list);
    QCOMPARE(ModCommFun::CommMode, 0);
    QVERIFY(!w_->MSComm1->IsOpen());
  }

  // ---------------------------------------------------------------- write

  void writePutsThePackedImageIntoTheRadio() {
    codectest::Install(codectest::RandomConfiguration(11));
    const int band = ModMain::BandType;
    radio_->band = static_cast<std::uint8_t>(band);
    // A fill that changes from one 16-byte block to the next, so a block the write skipped still
    // holds it and can be told from a written one.
    for (int a = 0; a < 0x8000; ++a) radio_->memory[a] = static_cast<std::uint8_t>(0xA5 ^ (a >> 4));
    // With this password the write goes on without a password dialog; no watcher here would answer
    // one.
    radio_->SetPassword({0xFF, 0xFF, 0xFF, 0xFF});
    const auto before = radio_->memory;

    std::vector<int> shown;
    std::unique_ptr<QMetaObject::Connection> conn;
    // The watcher may see the progress window more than once; conn makes sure its bar is connected
    // only the first time, and shown records every value the bar takes.
    auto watch = DialogWatcher::Watch<FrmProgress>([&](FrmProgress* p) {
      if (!conn)
        conn = std::make_unique<QMetaObject::Connection>(QObject::connect(
            p->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { shown.push_back(v); }));
    });
    msg_->answer(platform::vbOK);
    w_->ToolButton("TCommWrite")->trigger();
    // Watching ends before the checks, with the command over.
    watch.reset();

    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText),
                                                Lang(2005)}));
    const auto wire = Wire();
    // every transferred block holds the packed image; skipped blocks and 0000h-00FFh are untouched
    int written = 0, skipped = 0;
    for (int a = 0; a < 0x8000; a += 16) {
      // A block counts as sent when it lies at 0100h or above and SkipUnusedAddress returns its
      // own address; any other return means the write passed over it.
      const bool transferred = a >= 0x0100 && ModCommSpeed::SkipUnusedAddress(a) == a;
      for (int i = 0; i < 16; ++i) {
        // Sent blocks must equal the program's image, all others the fill from before.
        const std::uint8_t want = transferred ? ModComm::CommData[a + i] : before[a + i];
        if (radio_->memory[a + i] != want)
          QFAIL(qPrintable(QString("byte %1 differs").arg(a + i, 4, 16, QChar('0'))));
      }
      (transferred ? written : skipped)++;
    }
    QVERIFY(written > 0);
    QVERIFY(skipped > 16);  // the blocks below 0100h and some unused entries
    // One write command per sent block once time-out repeats are removed, so a block sent twice or
    // a skipped block sent would change the count.
    QCOMPARE(int(std::count_if(wire.begin(), wire.end(),
                               [](const std::string& s) { return s.rfind("write", 0) == 0; })),
             written);
    // the bar ends at exactly 100 %
    QVERIFY(!shown.empty());
    // The last value of the bar is exactly 100, as is the LastPercent the program keeps, and no
    // value leaves 0 to 100.
    QCOMPARE(shown.back(), 100);
    QCOMPARE(ModCommFun::LastPercent, 100);
    for (int v : shown) QVERIFY(v >= 0 && v <= 100);
  }

  void writeRefusals_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("refusal");
    // The program works on band 0 here, so a radio of band 1 with state 0 is refused for its band.
    QTest::newRow("radio of another band") << 1 << 0 << "Frequencys is wrong!";
    // State 3, the killed and stunned radio, on the program's own band 0.
    QTest::newRow("killed and stunned") << 0 << 3 << "Radio is killed,can't be written!";
  }
  void writeRefusals() {
    QFETCH(int, band);
    QFETCH(int, state);
    QFETCH(QString, refusal);
    ModMain::BandType = 0;
    radio_->band = static_cast<std::uint8_t>(band);
    radio_->stateByte = static_cast<std::uint8_t>(state);
    const auto before = radio_->memory;
    msg_->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText),
                                                refusal.toStdString(), Lang(2007)}));
    // Only the band refusal carries the exclamation icon; the killed radio's text, in the band 0
    // row, has none.
    QCOMPARE(bool(msg_->shown[1].style & platform::vbExclamation), band != 0);
    // A refused write changes no byte of the radio.
    QVERIFY(radio_->memory == before);
    const auto wire = Wire();
    // The refusal comes right after the radio identifies itself: nothing else reaches it.
    QCOMPARE(wire, (std::vector<std::string>{"wake", "identify"}));
  }

  // ---------------------------------------------------------------- radio password

  void radioPassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // The radio holds A, B, a zero byte and Q; only AB is expected to pass, neither the longer ABC
    // nor the shorter A.
    QTest::newRow("AB") << "AB" << true;
    QTest::newRow("ABC") << "ABC" << false;
    QTest::newRow("A") << "A" << false;
  }
  void radioPassword() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    radio_->MarkAllUnused();
    radio_->SetPassword({'A', 'B', 0x00, 'Q'});
    int dialogs = 0;
    bool hidden = false;
    auto watch = DialogWatcher::Watch<FrmPassWord>([&](FrmPassWord* d) {
      ++dialogs;
      // Whether the typed password is hidden while the dialog shows it.
      hidden = d->Text1->echoMode() == QLineEdit::Password;
      d->Text1->setText(typed);
      d->CommandOK->click();
    });
    msg_->answer(platform::vbOK);
    w_->mnuProRead->trigger();
    watch.reset();
    // One dialog whatever was typed: a wrong password is not asked for again.
    QCOMPARE(dialogs, 1);
    QVERIFY(hidden);
    const auto wire = Wire();
    if (accepted) {
      QCOMPARE(msg_->shown.back().text, Lang(2004));
      QVERIFY(wire.size() > 8);
      // After the right password the session ends and the read starts again from the wake, then
      // goes on past 0060 to 0020.
      QCOMPARE(std::vector<std::string>(wire.begin(), wire.begin() + 8),
               (std::vector<std::string>{"wake", "identify", "read 0060", "end", "wake",
                                         "identify", "read 0060", "read 0020"}));
    } else {
      QCOMPARE(msg_->shown.back().text, Lang(2006));
      // A wrong password stops the session right after read 0060, with message 2006.
      QCOMPARE(wire, (std::vector<std::string>{"wake", "identify", "read 0060"}));
    }
  }

  void passwordFromTheMenuIsUsedWithoutTheDialog() {
    radio_->MarkAllUnused();
    radio_->SetPassword({'Z', 'Y', 'X', 'W'});
    auto typeIt = DialogWatcher::Watch<FrmPassWord>([](FrmPassWord* d) {
      d->Text1->setText("ZYXW");
      d->CommandOK->click();
    });
    w_->MnuProPassWord->trigger();
    typeIt.reset();
    // The menu keeps the typed text as the entered password.
    QCOMPARE(ModPassWord::EnteredPassWord, std::string("ZYXW"));
    int dialogs = 0;
    // Any password dialog during the read would be counted and cancelled here.
    auto count = DialogWatcher::Watch<FrmPassWord>([&](FrmPassWord* d) {
      ++dialogs;
      d->CommandCancel->click();
    });
    msg_->answer(platform::vbOK);
    w_->mnuProRead->trigger();
    QCOMPARE(dialogs, 0);
    // Message 2004: the stored ZYXW opened the radio without asking.
    QCOMPARE(msg_->shown.back().text, Lang(2004));
  }

  // ---------------------------------------------------------------- information read

  void informationReadShowsTheEmbeddedInformation() {
    // serial number field of the information area (see the codec), recognisable text
    codectest::ResetModel();
    // Values the information dialog must show afterwards.
    ModGlobeV::RadioInfo.SerialNo = "SN-0042";
    ModGlobeV::RadioInfo.Band = 2;
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    // Only 0x20 up to 0x100 goes into the radio; the rest of its memory stays as the simulator set
    // it.
    std::copy(ModComm::CommData.begin() + 0x20, ModComm::CommData.begin() + 0x100,
              radio_->memory.begin() + 0x20);
    // What the program itself decodes from the same image, taken before RadioInfo is cleared, so
    // that only the read can bring it back.
    const RadioInfoRecord expected = [] {
      ModComm::GetRadioInfoFromComm();
      return ModGlobeV::RadioInfo;
    }();
    ModGlobeV::RadioInfo = RadioInfoRecord{};

    QString serial, band;
    int shown = 0;
    auto watch = DialogWatcher::Watch<FrmEMG>([&](FrmEMG* d) {
      ++shown;
      serial = d->Text1[1]->text();
      band = d->Combo1[1]->currentText();
      d->CommandClose->click();
    });
    // The N9 tree node starts the information read, which runs on while events are processed,
    // hence the waits below.
    w_->tvTreeView_NodeClick(w_->NodeByKey("N9"));
    // First the session must end with mode 0, then the dialog must have shown.
    QVERIFY(SpinUntil([] { return ModCommFun::CommMode == 0; }, 20000));
    QVERIFY(SpinUntil([&] { return shown > 0; }, 2000));
    QCOMPARE(ModGlobeV::RadioInfo, expected);
    QCOMPARE(serial, QString::fromStdString(ModGlobeV::RadioInfo.SerialNo.text()));
    // Bands 0 to 3 show as Band 1 to Band 4, e.g. 2 as Band 3; any other value shows Band 1.
    QCOMPARE(band, QString("Band %1").arg(ModGlobeV::RadioInfo.Band >= 0 &&
                                                  ModGlobeV::RadioInfo.Band <= 3
                                              ? ModGlobeV::RadioInfo.Band + 1
                                              : 1));
    QVERIFY(msg_->shown.empty());  // no confirmation, no message
    const auto wire = Wire();
    QCOMPARE(wire.size(), std::size_t(3 + 14 + 1));
  }

  void informationReadFailureShowsText2008() {
    // With the radio kept silent the information read ends with message 2008 alone, with no
    // confirmation before it.
    radio_->faults.silent = true;
    w_->MnuEMg->trigger();
    QVERIFY(SpinUntil([] { return ModCommFun::CommMode == 0; }, 20000));
    QCOMPARE(Texts(), (std::vector<std::string>{Lang(2008)}));
  }

  void writeTakesAFrequencyStillOpenInTheGrid() {
    radio_->band = static_cast<std::uint8_t>(ModMain::BandType);
    radio_->SetPassword({0xFF, 0xFF, 0xFF, 0xFF});
    FlexGrid* grid = w_->MSFlexGrid1[0];
    // Row 5, column 1: the receive frequency of channel 5, whose editor Enter opens.
    grid->SetCurrentCell(5, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(w_->TextFreRx->isVisible());
    QTest::keyClicks(w_->TextFreRx, "146.5");  // typed, not yet committed with Enter
    msg_->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    // The write commits the open editor first and hides it, so the typed frequency is part of the
    // image.
    QVERIFY(!w_->TextFreRx->isVisible());
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText),
                                                Lang(2005)}));
    const auto& chs = ModDataDefine::WorkingChannels;
    const auto n = ModGlobeV::WorkingRadioData.ChannelCount;
    // 146.5 is kept as the nine-digit text 014650000.
    QVERIFY(std::any_of(chs.begin(), chs.begin() + n, [](const ChannelRecord& c) {
      return c.ChannelNo == 5 && c.RxFreq.text() == "014650000";
    }));
    // channel 5's slot reached the radio with the frequency typed
    const int at = ModComm::AddrChannels + 4 * ModComm::ChannelBlockSize;
    // Its first three bytes hold the first six digits of 014650000, two to a byte.
    QCOMPARE(radio_->memory[at], std::uint8_t(0x01));
    QCOMPARE(radio_->memory[at + 1], std::uint8_t(0x46));
    QCOMPARE(radio_->memory[at + 2], std::uint8_t(0x50));
  }

  void packingErrorStartsNoSession() {
    codectest::Install(codectest::RandomConfiguration(3));
    ModDataDefine::WorkingChannels[0].Bandwidth = 4;  // wider than its image bits
    msg_->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    // The confirmation still comes first; the packing error then shows its own text, and no port
    // is opened.
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText),
                                                "SetCommDataByFrequencyError"}));
    QCOMPARE(ModCommFun::CommMode, 0);
    QVERIFY(!w_->MSComm1->IsOpen());
    QVERIFY(Wire().empty());
  }

  void cancelPressedTwiceEndsTheWriteOnce() {
    radio_->faults.resendTimes = 1;  // slows the first frames a little
    int clicks = 0;
    auto watch = DialogWatcher::Watch<FrmProgress>([&](FrmProgress* p) {
      // Pressed only once blocks are being sent, so Cancel meets a running transfer; clicks stops
      // the watcher pressing again when it sees the window later.
      if (clicks == 0 && ModCommFun::CommState == ModCommFun::StateBlocks) {
        p->Command1->click();
        // A second press on the same window must not end the write a second time.
        p->Command1->click();
        clicks = 2;
      }
    });
    msg_->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    watch.reset();
    QCOMPARE(clicks, 2);
    // The write ends with message 2007 once, and the cancel flag is cleared for the next command.
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText),
                                                Lang(2007)}));
    QVERIFY(!ModCommFun::CommCancel);
    QCOMPARE(ModCommFun::CommMode, 0);
  }

  // ---------------------------------------------------------------- factory mode

  void factoryWriteCarriesTheCalibrationArea() {
    ModTestData::FactoryMode = true;  // off in this program; switched on here to test the path
    // 32 calibration bytes, 10h to 2Fh.
    for (int i = 0; i < 32; ++i) ModTestData::TestData[i] = static_cast<std::uint8_t>(0x10 + i);
    codectest::ResetModel();
    radio_->band = 0;
    msg_->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    // Switched off again before any check, since a failing check returns from the slot at once and
    // would leave it on.
    ModTestData::FactoryMode = false;
    QCOMPARE(msg_->shown.back().text, Lang(2005));
    const auto wire = Wire();
    QVERIFY(wire.size() > 10);
    // A factory session reads and writes the two 16-byte calibration blocks at 0000h and 0010h; a
    // normal session follows.
    QCOMPARE(std::vector<std::string>(wire.begin(), wire.begin() + 10),
             (std::vector<std::string>{"factory-wake", "identify", "read 0060", "read 0000",
                                       "read 0010", "write 0000", "write 0010", "wake",
                                       "identify", "read 0060"}));
    QCOMPARE(int(radio_->calibration[0]), 0x80);  // the radio keeps its own first two bytes
    QCOMPARE(int(radio_->calibration[1]), 0x81);
    // The bytes from 2 on are the program's.
    for (int i = 2; i < 32; ++i) QCOMPARE(int(radio_->calibration[i]), 0x10 + i);
  }

  // ---------------------------------------------------------------- port

  void portDialogFromTheToolBar() {
    int shown = 0;
    auto watch = DialogWatcher::Watch<FrmComSet>([&](FrmComSet* d) {
      ++shown;
      d->CommandCancel->click();
    });
    w_->ToolButton("TCommPort")->trigger();
    QCOMPARE(shown, 1);
  }

  void portThatCannotOpenEndsTheCommand() {
    ModGlobeV::ComPortNo = 5;  // not listed
    w_->mnuProRead->trigger();
    // The command ends at the port: only message 2002 shows, with no confirmation before it, and
    // the radio gets nothing.
    QCOMPARE(Texts(), (std::vector<std::string>{Lang(2002)}));
    QCOMPARE(ModCommFun::CommMode, 0);
    QVERIFY(Wire().empty());
  }
};

QTEST_MAIN(RadioCommandsTest)
#include "RadioCommandsTest.moc"
