// The second program's radio commands end to end from its main window: the real serial-port class
// talks over a pseudo-terminal to the simulated radio given the second model's profile; message
// boxes are scripted and the modal dialogs are answered while they are open.
#include "app/editors/settings/FrmEMG.h"
#include "app/kit/FlexGrid.h"
#include "app/link/FrmComSet.h"
#include "app/link/FrmPassWord.h"
#include "app/link/FrmProgress.h"
#include "common/link/ModCommFun.h"
#include "common/link/ModPassWord.h"
#include "common/link/LinkConstants.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModFunLang.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/ModTestData.h"
#include "model2/factory/FrmTestData.h"
#include "model2/settings/FrmEMG.h"
#include "model2/shell/tests/KeptState.h"
#include "model2/shell/tests/Model2ShellFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FailedCommand.h"
#include "tests/support/SimRadio.h"
#include "tests/support/ShellProbe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace Model2 {

namespace {

namespace Link = ::ModCommFun;
using testenv::DialogWatcher;

std::string Lang(int id) { return ::ModFunLang::GetLangText(id); }

bool SpinUntil(const std::function<bool()>& pred, int ms) {
  QElapsedTimer t;
  t.start();
  while (!pred() && t.elapsed() < ms) QTest::qWait(5);
  return pred();
}

// Clicks a node of the navigation tree.
void ClickNode(frmMain* w, const char* key) {
  QTreeWidgetItem* node = w->NodeByKey(key);
  QVERIFY(node);
  QTreeWidget* tree = w->tvTreeView;
  tree->scrollToItem(node);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

}  // namespace

class RadioCommandsTest : public QObject {
  Q_OBJECT

  ShellFixture fx_;
  std::unique_ptr<sim::SimRadio> radio_;
  std::unique_ptr<sim::PtyRadio> pty_;
  frmMain* w_ = nullptr;
  std::shared_ptr<int> ticks_;  // of the response timer

  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : fx_.msg->shown) t.push_back(m.text);
    return t;
  }
  // What the program sent, without the repeats after time-outs that a busy machine adds beyond
  // `expected` (see SimRadio.h); the radio's records are read only once its thread has ended.
  platform::Bytes Sent(const platform::Bytes& expected = {}) {
    pty_->Stop();
    return sim::SentWithoutTimeOutRepeats(*radio_, *ticks_, expected);
  }
  static platform::Bytes Word(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }
  static bool StartsWith(const platform::Bytes& b, const platform::Bytes& s) {
    return b.size() >= s.size() && std::equal(s.begin(), s.end(), b.begin());
  }

  // Every cell of the channel list.
  QStringList ListTexts() const { return testenv::GridTexts(w_->MSFlexGrid1[0]); }

  // A configuration packed as the radio holds it, put into the radio's memory.
  codectest::Configuration LoadRadioWith(unsigned seed) {
    codectest::Configuration c = codectest::RandomConfiguration(seed);
    codectest::Install(c);
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    c = codectest::Capture();  // after the packer's own normalisation
    std::copy(ModComm::CommData.begin() + 0x10, ModComm::CommData.end(), radio_->memory.begin() + 0x10);
    return c;
  }

 private slots:
  void initTestCase() { fx_.InitTestCase(); }

  void init() {
    fx_.Prepare();
    radio_ = std::make_unique<sim::SimRadio>();
    radio_->UseSecondModel();
    pty_ = std::make_unique<sim::PtyRadio>(*radio_);
    QVERIFY(pty_->ok());
    const std::string dev = pty_->devicePath();
    ModSetComm2::SetSystemPortSource([dev] { return std::vector<std::string>{dev}; });
    ::ModPassWord::EnteredPassWord.clear();
    w_ = fx_.Start();
    QVERIFY(w_);
    ticks_ = sim::CountTicks(*Link::WaitTimer());
  }

  void cleanup() {
    Link::CommMode = 0;
    ModTestData::FactoryMode = false;
    ModTestData::TestDataSet = false;
    Mod_Matrix::FilePassword.clear();
    fx_.Cleanup();
    pty_.reset();
    radio_.reset();
  }

  void readTakesOverWhatTheRadioHolds() {
    const codectest::Configuration held = LoadRadioWith(7);
    radio_->band = 7;
    UseDifferentData();
    bool noCancel = false, stays = false;
    auto watch = DialogWatcher::Watch<FrmProgress>([&](FrmProgress* p) {
      noCancel = p->Command1 == nullptr && p->findChildren<QPushButton*>().isEmpty();
      // neither Escape nor the close request ends the dialog while the session runs
      QTest::keyClick(p, Qt::Key_Escape);
      p->close();
      stays = stays || p->isVisible();
    });
    fx_.msg->answer(platform::vbOK);  // the confirmation
    w_->mnuProRead->trigger();
    watch.reset();

    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::ReadConfirmText), Lang(2004)}));
    QVERIFY(noCancel);
    QVERIFY(stays);
    codectest::Configuration written = held;
    codectest::Configuration read = codectest::Capture();
    codectest::NormaliseForImage(written, read);
    written.data.BandType = read.data.BandType;
    // a read leaves out the channels' PTT-ID codes (0600h-0AFFh) and the unused code-list
    // entries: of those only the unused mark counts
    for (int i = 0; i < written.data.ChannelCount; ++i)
      written.channels[static_cast<std::size_t>(i)].PTTIDCode = read.channels[static_cast<std::size_t>(i)].PTTIDCode;
    for (std::size_t k = 0; k < written.data.Signal.TwoTone.Entries.size(); ++k)
      if (written.data.Signal.TwoTone.Entries[k].IsEmpty == 1)
        written.data.Signal.TwoTone.Entries[k] = read.data.Signal.TwoTone.Entries[k];
    for (std::size_t k = 0; k < written.data.Signal.FiveTone.Entries.size(); ++k)
      if (written.data.Signal.FiveTone.Entries[k].IsEmpty == 1)
        written.data.Signal.FiveTone.Entries[k] = read.data.Signal.FiveTone.Entries[k];
    std::string where;
    QVERIFY2(codectest::Equal(written, read, &where), where.c_str());
    QCOMPARE(int(ModMain::BandType), 7);  // the radio's band is taken over
    QCOMPARE(ModMain::BandText, ModMain::RadioBandText);
    QCOMPARE(ModGlobeV::DataFileName, std::string("new.dat"));
    QVERIFY(ModGlobeV::FileUntitled);
    QVERIFY(!ModPreFile::IsDataModified());
    QCOMPARE(Link::CommMode, 0);
    const platform::Bytes opening = Word(std::string("PROGRAM\x02R\x00\x40\x10", 12));
    QVERIFY(StartsWith(Sent(opening), opening));
  }

  // A read whose data fail to go in half-way (the list is drawn from them, then the redraw fails)
  // ends as a failed read, with the data, their saved copy, the file and its password, the band,
  // the calibration bytes and whether they were set, the list, the tree's root and the caption as
  // they were before it.
  void readFailingHalfWayLeavesTheDataAsTheyWere() {
    const testenv::FactoryModeOn factory;
    LoadRadioWith(7);
    radio_->band = 7;
    ModTestData::TestData.fill(0x5A);
    ModTestData::TestDataSet = false;
    UseDifferentData();
    Mod_Matrix::FilePassword = "AB12";
    w_->ShowListByData();
    const auto before = KeptState();
    QCOMPARE(testenv::NotMatching(before, Model2::frmMain::KeptData()), QString());
    const QString caption = w_->windowTitle();
    const QString root = w_->NodeByKey("N0")->text(0);
    const QStringList list = ListTexts();

    fx_.msg->answer(platform::vbOK);  // the confirmation
    {
      const testenv::FailingRedraw failing(ModShowFreFun::ReShowListByData);
      w_->mnuProRead->trigger();
    }
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::ReadConfirmText),
                                                Lang(2006)}));
    QCOMPARE(testenv::Differing(KeptState(), before), QString());
    QCOMPARE(w_->windowTitle(), caption);
    QCOMPARE(w_->NodeByKey("N0")->text(0), root);
    QCOMPARE(ListTexts(), list);
    QCOMPARE(Link::CommMode, 0);
  }

  void readWithUnsavedChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reads");
    QTest::newRow("Cancel cancels the read") << int(platform::vbCancel) << false;
    QTest::newRow("Yes whose Save As is cancelled sends nothing") << int(platform::vbYes) << false;
    QTest::newRow("No reads without saving") << int(platform::vbNo) << true;
  }
  void readWithUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, reads);
    radio_->MarkAllUnused();
    radio_->memory[0x004C] = 0xFF;
    ModPreFile::SaveWorkToFileCopy();
    ModGlobeV::WorkingRadioData.Signal.Option.PowerOnText = "CHANGED";  // a change
    QVERIFY(ModPreFile::IsDataModified());
    QVERIFY(ModGlobeV::FileUntitled);  // Save goes to Save As, whose dialog is cancelled
    testenv::ScriptedFileDialog files;
    files.answer("");
    fx_.msg->answer(answer);
    fx_.msg->answer(platform::vbOK);  // the confirmation, if it comes
    w_->ToolButton("TCommRead")->trigger();
    QCOMPARE(fx_.msg->shown[0].text, ::ModFunLang::GetSectionText("MSG", 9001));
    QCOMPARE(fx_.msg->shown[0].style, platform::vbYesNoCancel | platform::vbExclamation);
    QCOMPARE(files.shown.size(), std::size_t(answer == platform::vbYes ? 1 : 0));
    const auto sent = Sent();
    if (reads) {
      QCOMPARE(fx_.msg->shown.back().text, Lang(2004));
      QVERIFY(!sent.empty());
    } else {
      QCOMPARE(fx_.msg->shown.size(), std::size_t(1));
      QVERIFY(sent.empty());
      QCOMPARE(Link::CommMode, 0);
      QVERIFY(ModPreFile::IsDataModified());
    }
  }

  void writeFromTheToolBarPutsThePackedBlocksIntoTheRadio() {
    codectest::Install(codectest::RandomConfiguration(11));
    ModMain::BandType = 3;
    for (int a = 0x10; a < 0x4000; ++a) radio_->memory[a] = static_cast<std::uint8_t>(0xA5 ^ (a >> 4));
    radio_->memory[0x004C] = 0x00;  // no password
    const auto before = radio_->memory;
    fx_.msg->answer(platform::vbOK);
    w_->ToolButton("TCommWrite")->trigger();
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText), Lang(2005)}));
    Sent();
    int written = 0;
    for (int b = 0; b < Mod_CommSpeed::BlockCount; ++b) {
      const bool marked = Mod_CommSpeed::BlockMap[static_cast<std::size_t>(b)] == 1;
      for (int i = 0; i < 16; ++i) {
        const int a = 16 * b + i;
        const std::uint8_t want = marked ? ModComm::CommData[static_cast<std::size_t>(a)] : before[a];
        if (radio_->memory[a] != want) QFAIL(qPrintable(QString("byte %1").arg(a, 4, 16)));
      }
      written += marked;
    }
    QVERIFY(written > 20);
  }

  void cancelledConfirmationSendsNothing() {
    fx_.msg->answer(platform::vbCancel);
    w_->MnuProWrite->trigger();
    QCOMPARE(Texts(), (std::vector<std::string>{ModMain::LangText(ModMain::WriteConfirmText)}));
    QCOMPARE(Link::CommMode, 0);
    QVERIFY(!Link::Port()->IsOpen());
    QVERIFY(Sent().empty());
  }

  void informationReadFromNodeN9KeepsTheRadioCommandsOffWhileItRuns() {
    for (int a = 0x0010; a < 0x0100; ++a) radio_->memory[a] = 0x20;
    radio_->memory[0x004C] = 0xFF;
    radio_->memory[0x0017] = 7;  // the band in the information area
    radio_->faults.pauseAfterReplyBytes = 0;
    radio_->faults.replyPauseUs = 20'000;  // a slower radio, so the session can be watched
    bool offWhileRunning = false;
    int shown = 0;
    QString model, band;
    auto watch = DialogWatcher::Watch<FrmEMG>([&](FrmEMG* d) {
      ++shown;
      model = d->Combo1[0]->currentText();
      band = d->Combo1[1]->currentText();
      d->CommandClose->click();
    });
    ClickNode(w_, "N9");
    QVERIFY(Link::CommMode == Link::ModeInfoRead);  // the handler returned at once
    offWhileRunning = !w_->mnuProRead->isEnabled() && !w_->MnuProWrite->isEnabled() &&
                      !w_->MnuEMg->isEnabled() && !w_->MnuSetCom->isEnabled() &&
                      !w_->ToolButton("TCommRead")->isEnabled() &&
                      !w_->ToolButton("TCommPort")->isEnabled() && w_->NodeByKey("N9")->isDisabled();
    // a Read asked for meanwhile does nothing
    w_->mnuProRead_Click();
    QVERIFY(fx_.msg->shown.empty());
    QVERIFY(SpinUntil([] { return Link::CommMode == 0; }, 20000));
    QVERIFY(SpinUntil([&] { return shown > 0; }, 2000));
    watch.reset();
    QVERIFY(offWhileRunning);
    QCOMPARE(shown, 1);
    QCOMPARE(model, QString("VQ-MB72"));
    QCOMPARE(band, EmgBandTexts()[7]);
    QVERIFY(fx_.msg->shown.empty());  // no question, no message
    QVERIFY(w_->mnuProRead->isEnabled() && w_->MnuEMg->isEnabled() && !w_->NodeByKey("N9")->isDisabled());
    platform::Bytes wire = {'P', 'R', 'O', 'G', 'R', 'A', 'M', 0x02, 0x52, 0x00, 0x40, 0x10};
    for (int a = 0x0010; a <= 0x00F0; a += 16)
      wire.insert(wire.end(), {0x52, 0x00, static_cast<std::uint8_t>(a), 0x10});
    wire.insert(wire.end(), {'E', 'N', 'D'});
    QCOMPARE(Sent(wire), wire);
  }

  void featureFlagsOfTheRadioShowTheirViewItemsAndNodes() {
    radio_->MarkAllUnused();
    radio_->memory[0x004C] = 0xFF;
    radio_->featureByte = 0x40;  // two-tone
    QVERIFY(!w_->MnuView2Tone->isVisible() && !w_->NodeByKey("N6"));
    w_->MnuEMg->trigger();
    auto close = DialogWatcher::Watch<FrmEMG>([](FrmEMG* d) { d->CommandClose->click(); });
    QVERIFY(SpinUntil([] { return Link::CommMode == 0; }, 20000));
    QVERIFY(w_->MnuView2Tone->isVisible());
    QVERIFY(w_->NodeByKey("N6"));
    QVERIFY(!w_->MnuView5Tone->isVisible());
  }

  void wrongRadioPasswordTypedInTheDialogEndsTheRead() {
    radio_->SetPassword({'K', 'E', 'Y', 0xFF});
    bool masked = false;
    auto watch = DialogWatcher::Watch<FrmPassWord>([&](FrmPassWord* d) {
      masked = d->Text1->echoMode() == QLineEdit::Password;
      d->Text1->setText("key");  // another letter case
      d->CommandOK->click();
    });
    fx_.msg->answer(platform::vbOK);
    w_->mnuProRead->trigger();
    watch.reset();
    QVERIFY(masked);
    QCOMPARE(fx_.msg->shown.back().text, Lang(2006));
    QCOMPARE(::ModPassWord::EnteredPassWord, std::string("key"));
    platform::Bytes wire = {'P', 'R', 'O', 'G', 'R', 'A', 'M', 0x02, 0x52, 0x00, 0x40, 0x10};
    QCOMPARE(Sent(wire), wire);
  }

  void portThatCannotOpenShowsText2002() {
    ModSetComm2::SetSystemPortSource([] { return std::vector<std::string>{}; });
    ::ModGlobeV::ComPortNo = 5;
    w_->mnuProRead->trigger();
    QCOMPARE(Texts(), (std::vector<std::string>{Lang(2002)}));
    QCOMPARE(Link::CommMode, 0);
    QVERIFY(Sent().empty());
  }

  void factoryWriteSendsTheCalibrationBlockOnlyOnceItIsSet() {
    // the program started again with the bench's marker file: factory mode
    fx_.CloseMain();
    fx_.dir->write("TestData.ini", "KPWX20_7731_Bench_CalibrationSet");
    w_ = fx_.Start();
    QVERIFY(w_ && ModTestData::FactoryMode);
    ticks_ = sim::CountTicks(*Link::WaitTimer());
    radio_->MarkAllUnused();
    radio_->memory[0x004C] = 0xFF;
    for (int i = 0; i < 16; ++i) radio_->calibration[i] = static_cast<std::uint8_t>(0xC0 + i);

    // nothing has set the calibration bytes since the start: an ordinary write
    fx_.msg->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    QCOMPARE(fx_.msg->shown.back().text, Lang(2005));
    const platform::Bytes opening = Word("PROGRAM\x02");
    platform::Bytes first;
    std::array<std::uint8_t, 32> held{};
    pty_->Locked([&](sim::SimRadio& r) {
      first = sim::SentWithoutTimeOutRepeats(r, *ticks_, opening);
      held = r.calibration;
    });
    QVERIFY(StartsWith(first, opening));
    for (int i = 0; i < 16; ++i) QCOMPARE(int(held[i]), 0xC0 + i);

    // the calibration dialog's OK sets them; the next write opens with the factory word
    auto edit = DialogWatcher::Watch<FrmTestData>([](FrmTestData* d) {
      d->Text1[2]->setText("5A");
      d->CommandOK->click();
    });
    w_->mnuTestData->trigger();
    edit.reset();
    QVERIFY(ModTestData::TestDataSet);
    fx_.msg->answer(platform::vbOK);
    w_->MnuProWrite->trigger();
    QCOMPARE(fx_.msg->shown.back().text, Lang(2005));
    const auto sent = Sent();
    const std::string factory = std::string(::LinkConstants::DefaultFactoryWakeUpWord) + "\x02";
    const auto at = std::search(sent.begin(), sent.end(), factory.begin(), factory.end());
    QVERIFY(at != sent.end());
    QCOMPARE(int(radio_->calibration[2]), 0x5A);
    QCOMPARE(int(radio_->calibration[0]), 0xC0);  // the radio's own
    QCOMPARE(int(radio_->calibration[15]), 0xCF);
  }

 private:
  // Other data in the program than the radio holds, saved.
  void UseDifferentData() {
    codectest::Install(codectest::RandomConfiguration(99));
    ModMain::BandType = 3;
    ModGlobeV::DataFileName = "old.dat";
    ModGlobeV::FileUntitled = false;
    ModPreFile::SaveWorkToFileCopy();  // saved: no save prompt
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::RadioCommandsTest)
#include "RadioCommandsTest.moc"
