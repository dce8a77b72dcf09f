// The batch channel editor on real widgets (band type 0, a temporary program folder): the item
// file and the item boxes, the lists and the opening state, the input rules typed through real
// keys, the dependent choices, and Apply item by item.
#include "app/editors/channel/FrmCHBatch.h"
#include "app/editors/channel/ModBatch.h"
#include "app/editors/settings/tests/SettingsTestData.h"
#include "app/kit/Kit.h"
#include "app/kit/FlexGrid.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/LookCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <memory>

using settingstest::Items;
using namespace ModBatch;

namespace {

// The working channel table and the working radio data's channel count; only the first Count()
// records of the table are in use.
ChannelTable& Table() { return ModDataDefine::WorkingChannels; }
int Count() { return ModGlobeV::WorkingRadioData.ChannelCount; }

// Linear search over the records in use, returning the first whose number matches, or nullptr when
// none does; with two channels numbered 1 in the table, Channel(1) gives the earlier one.
ChannelRecord* Channel(int no) {
  for (int i = 0; i < Count(); ++i)
    if (Table()[i].ChannelNo == no) return &Table()[i];
  return nullptr;
}

// Channel numbers in table order, so a check can see where Apply appended new channels (1 and 4
// stored, then 2 and 3 added gives {1, 4, 2, 3}).
QList<int> Numbers() {
  QList<int> l;
  for (int i = 0; i < Count(); ++i) l << Table()[i].ChannelNo;
  return l;
}

// The raw bytes of the batch item file as they are on disk at this moment.
std::vector<std::uint8_t> FileBytes() { return testenv::ReadBytes(BatchFilePath()); }

// Each int is narrowed to one byte, so expected file contents can be written as short literals.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> b) {
  return std::vector<std::uint8_t>(b.begin(), b.end());
}

// Only these items chosen.
void Choose(std::initializer_list<BatchItem> items) {
  // Sets the flags in memory only; the item file is not touched, so the file checks elsewhere are
  // unaffected.
  BatchItemFlags.fill(0);
  for (BatchItem b : items) BatchItemFlags[b] = 1;
}

// Values in [0, 1) from a list, then 0.
class FixedRandom : public RandomSource {
 public:
  // Draws are handed out front to back; once the list is used up each draw is 0.
  explicit FixedRandom(std::deque<double> v) : values(std::move(v)) {}
  // Counts the seeds so a check can see one new seed per Apply.
  void Seed() override { ++seeds; }
  double Next() override {
    if (values.empty()) return 0;
    const double v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<double> values;
  int seeds = 0;
};

// The left button is pressed 4 pixels in from the left edge at half the height with no modifiers,
// so the press goes through the button's own mouse handling as a person's click does.
void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }

}  // namespace

// data_ holds the settings fixture for one test function, d_ the dialog under test, and redraws_
// how often the list redraw hook has run.
class FrmCHBatchTest : public QObject {
  Q_OBJECT
  std::unique_ptr<settingstest::Data> data_;
  std::unique_ptr<FrmCHBatch> d_;
  int redraws_ = 0;

  // Each call builds a fresh dialog, replacing and destroying the one before, and loads it before
  // showing it.
  FrmCHBatch* Open() {
    d_ = std::make_unique<FrmCHBatch>();
    d_->Load();
    d_->show();
    QApplication::setActiveWindow(d_.get());
    // A window that never becomes active gives nullptr, which the caption checks catch with
    // QVERIFY.
    if (!QTest::qWaitForWindowActive(d_.get())) return nullptr;
    return d_.get();
  }

  // Types text into the box as a person does (click in, select all, keys) and leaves it with Tab.
  void Type(QLineEdit* box, const QString& text, bool leave = true) {
    // A failed check here records the failure and returns from this helper only; the calling test
    // function goes on.
    QVERIFY(box->isEnabled());
    // Focus is given with the mouse reason, so any focus-in behaviour keyed to that reason runs as
    // for a click.
    box->setFocus(Qt::MouseFocusReason);
    testenv::TypeOver(box, text);
    // Tab leaves the box so its leave-time rule runs; with leave false the raw typed text stays,
    // as "150" does in the step box.
    if (leave) QTest::keyClick(box, Qt::Key_Tab);
  }

  // The second range option enables the two range boxes, which are then typed into and left in
  // turn.
  void Range(int from, int to) {
    Click(d_->Option1[1]);
    Type(d_->Text1[0], QString::number(from));
    Type(d_->Text1[1], QString::number(to));
  }

  void Apply() { Click(d_->CommandApply); }

  // the visible item boxes that are ticked
  int TickedItems() const {
    // isHidden reads the box's own hidden flag, so boxes never shown (Check2[18] and Check2[19])
    // are left out even while the panel is not on screen.
    int n = 0;
    for (QCheckBox* c : d_->Check2) n += !c->isHidden() && c->isChecked();
    return n;
  }

 private slots:
  // Every test function starts from fresh settings data, an empty channel table, a zero redraw
  // count and no item chosen.
  void init() {
    data_ = std::make_unique<settingstest::Data>();
    settingstest::Data::SetChannels({});
    redraws_ = 0;
    // Each call of the list redraw hook is counted, so a check can see one redraw per Apply.
    ModShowFreFun::ReShowListByData = [this] { ++redraws_; };
    BatchItemFlags.fill(0);
  }
  // The dialog goes first, while the hook and data it may use still exist; then the hook is
  // removed and the random source reset to the default.
  void cleanup() {
    d_.reset();
    ModShowFreFun::ReShowListByData = nullptr;
    SetRandomSource(nullptr);
    data_.reset();
  }

  // ------------------------------------------------------------------ the item file

  void firstStartCreatesTheFileAndEveryClickRewritesIt() {
    // With no item file yet, loading writes 21 bytes: 1 for every item except the last, SM/AM
    // Auto, which is 0.
    LoadBatchItems();
    std::vector<std::uint8_t> defaults(21, 1);
    defaults[20] = 0;
    QCOMPARE(FileBytes(), defaults);
    Open();
    // Nineteen of the shown item boxes come up ticked from these defaults.
    QCOMPARE(TickedItems(), 19);
    QVERIFY(!d_->Text2[0]->isHidden() && !d_->Combo1[9]->isHidden() && !d_->Text3->isHidden());
    // This button switches to the item panel, where the Check2 boxes can be clicked.
    Click(d_->CommandFun);
    // The Check2 index and the file byte differ, so each click names the byte it changes.
    Click(d_->Check2[12]);  // scrambler: byte 11
    std::vector<std::uint8_t> expected = defaults;
    expected[11] = 0;
    QCOMPARE(FileBytes(), expected);
    Click(d_->Check2[20]);  // custom CTCSS: byte 14
    expected[14] = 0;
    QCOMPARE(FileBytes(), expected);
    // Unticking the custom CTCSS item hides its list, caption, text box and label at once.
    QVERIFY(d_->Combo1[9]->isHidden() && d_->Label3[13]->isHidden());
    QVERIFY(d_->Text3->isHidden() && d_->Label5->isHidden());
    Click(d_->Check2[11]);  // FM/AM: byte 13
    expected[13] = 0;
    QCOMPARE(FileBytes(), expected);
  }

  void storedFilesAtStartAndAtOpening_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("inMemory");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QByteArray>("afterOpening");
    const QByteArray ones(21, 1);
    // byte 20 set: cleared in memory; byte 19 clear: the talk-around box stays unticked; a flag
    // of 7 counts as chosen and becomes 1 at the first opening
    QByteArray smAm = ones;
    smAm[19] = 0;
    // Any nonzero flag counts as chosen in memory.
    smAm[3] = 7;
    QByteArray smAmRead = smAm;
    smAmRead[20] = 0;
    QByteArray smAmStored = smAmRead;
    smAmStored[3] = 1;
    QTest::newRow("SM/AM set") << smAm << smAmRead << 19 << smAmStored;
    // nothing chosen: no input shown and the file (with a tail) left as it is
    const QByteArray zeros = QByteArray(21, 0) + "tail";
    // Only the first 21 bytes are read; the four bytes after them stay on disk.
    QTest::newRow("nothing chosen") << zeros << QByteArray(21, 0) << 0 << zeros;
    // a short file: the missing bytes are 0
    QByteArray shortRead = QByteArray(15, 1) + QByteArray(6, 0);
    // The missing six flags read as 0, and opening writes the full 21 bytes, so the 15-byte file
    // becomes 21 bytes long.
    QTest::newRow("15 bytes") << QByteArray(15, 1) << shortRead << 15 << shortRead;
  }
  // The file is written raw, then loaded, so memory and disk can be compared before and after the
  // dialog opens.
  void storedFilesAtStartAndAtOpening() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, inMemory);
    QFETCH(int, ticked);
    QFETCH(QByteArray, afterOpening);
    QFile f(QString::fromStdString(BatchFilePath()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    LoadBatchItems();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(BatchItemFlags.data()), 21), inMemory);
    // Loading alone leaves the file exactly as written.
    QCOMPARE(FileBytes(), std::vector<std::uint8_t>(file.begin(), file.end()));
    Open();
    QCOMPARE(TickedItems(), ticked);
    // The talk-around box may be ticked only when its byte 19 is nonzero.
    QVERIFY(!d_->Check2[18]->isChecked() || inMemory[19] != 0);
    // These two item boxes stay hidden whatever the file holds.
    QVERIFY(d_->Check2[18]->isHidden() && d_->Check2[19]->isHidden());
    QCOMPARE(FileBytes(), std::vector<std::uint8_t>(afterOpening.begin(), afterOpening.end()));
    if (ticked == 0) {
      for (QWidget* w : std::initializer_list<QWidget*>{d_->Text2[0], d_->Option3[0], d_->Combo1[0],
                                                        d_->Text2[7], d_->Combo1[2], d_->Combo1[11],
                                                        d_->Check1[0], d_->Text3, d_->Label3[15]})
        QVERIFY(w->isHidden());
    }
  }

  // A file that cannot be written changes nothing on screen and says nothing.
  void unwritableFileIsSilent() {
    // A folder at the file's path makes every write of the item file fail.
    QVERIFY(QDir().mkpath(QString::fromStdString(BatchFilePath())));  // a folder in its place
    LoadBatchItems();
    std::vector<std::uint8_t> defaults(21, 1);
    defaults[20] = 0;
    // With no file to read, the in-memory defaults are the same as on a first start.
    QCOMPARE(std::vector<std::uint8_t>(BatchItemFlags.begin(), BatchItemFlags.end()), defaults);
    Open();
    Click(d_->CommandFun);
    Click(d_->Check2[0]);
    // The flag still clears in memory and the receive frequency box hides, though nothing could be
    // written.
    QCOMPARE(int(BatchItemFlags[UseRxFreq]), 0);
    QVERIFY(d_->Text2[0]->isHidden());
    QVERIFY(data_->Messages().empty());
  }

  // Select none and Select all act on the boxes that are shown, each change rewriting the file.
  void selectAllAndNoneAndThePanelButton() {
    // Every item chosen except SM/AM Auto.
    BatchItemFlags.fill(1);
    BatchItemFlags[UseSMAMAuto] = 0;
    Open();
    QVERIFY(d_->Frame1->isVisible() && !d_->Frame2->isVisible());
    QCOMPARE(d_->CommandFun->text(), kit::LangText(4005));
    Click(d_->CommandFun);
    QVERIFY(!d_->Frame1->isVisible() && d_->Frame2->isVisible() && d_->SelectingItems);
    QCOMPARE(d_->CommandFun->text(), kit::LangText(4006));
    Click(d_->CommandSelNone);
    QCOMPARE(TickedItems(), 0);
    // Select none touches only shown boxes, so this hidden one and its byte 19 stay 1 in the file
    // below.
    QVERIFY(d_->Check2[18]->isChecked());  // never shown: kept
    QCOMPARE(FileBytes(), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    Click(d_->CommandSelAll);
    QCOMPARE(TickedItems(), 19);
    // Select all leaves byte 20 at 0 while setting bytes 0 to 19.
    QCOMPARE(FileBytes(), Bytes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    Click(d_->CommandFun);
    QVERIFY(d_->Frame1->isVisible() && !d_->Frame2->isVisible() && !d_->SelectingItems);
    QCOMPARE(d_->CommandFun->text(), kit::LangText(4005));
  }

  // ------------------------------------------------------------------ lists and opening state

  void listsCaptionsAndOpeningState() {
    // DTMF memories 3 and 7 are in use (indices 2 and 6), two-tone codes 0 and 23, and no
    // five-tone code, which shapes the three code lists checked below.
    auto& sig = ModGlobeV::WorkingRadioData.Signal;
    for (auto& m : sig.DTMF.Memories) m.CodeLen = 0;
    sig.DTMF.Memories[2].CodeLen = 3;
    sig.DTMF.Memories[6].CodeLen = 1;
    for (auto& e : sig.TwoTone.Entries) e.IsEmpty = 1;
    sig.TwoTone.Entries[0].IsEmpty = 0;
    sig.TwoTone.Entries[23].IsEmpty = 0;
    for (auto& e : sig.FiveTone.Entries) e.IsEmpty = 1;
    BatchItemFlags.fill(1);
    Open();
    QCOMPARE(d_->windowTitle(), QString("Batch Channel Edit"));
    const QComboBox* tones = d_->Combo1[0];
    // 1077 entries: "None", 51 CTCSS tones, the custom-tone entry at 52, the 512 normal DCS codes
    // from 53 and the 512 inverted codes from 565; entry 53 + i is DCS i in three octal digits, so
    // entry 83 is code 30, "D036N".
    QCOMPARE(tones->count(), 1077);
    QCOMPARE(Items(d_->Combo1[1]), Items(tones));
    QCOMPARE(tones->itemText(0), QString("None"));
    QCOMPARE(tones->itemText(1), QString("62.5"));
    QCOMPARE(tones->itemText(51), QString("254.1"));
    QCOMPARE(tones->itemText(52), kit::LangText(4030));
    QCOMPARE(tones->itemText(53), QString("D000N"));
    QCOMPARE(tones->itemText(83), QString("D036N"));
    QCOMPARE(tones->itemText(564), QString("D777N"));
    QCOMPARE(tones->itemText(565), QString("D000I"));
    QCOMPARE(tones->itemText(1076), QString("D777I"));
    QCOMPARE(d_->Combo1[2]->count(), 10);
    QCOMPARE(Items(d_->Combo1[4]), QStringList({"High", "Mid1", "Mid2", "Low"}));
    QCOMPARE(Items(d_->Combo1[5]), QStringList({"None", "DTMF", "2Tone", "5Tone"}));
    QCOMPARE(d_->Combo1[6]->count(), 5);
    QCOMPARE(d_->Combo1[9]->count(), 12);
    QCOMPARE(d_->Combo1[9]->itemText(11), QString("Custom2"));
    QCOMPARE(Items(d_->Combo1[10]), QStringList({"Off", "Repeater", "Busy"}));
    QCOMPARE(Items(d_->Combo1[11]), QStringList({"M3", "M7"}));
    QCOMPARE(Items(d_->Combo1[12]), QStringList({"0", "23"}));
    // With no five-tone code in use that list is empty and nothing is selected.
    QCOMPARE(d_->Combo1[13]->count(), 0);
    QCOMPARE(d_->Combo1[13]->currentIndex(), -1);
    QCOMPARE(Items(d_->Combo1[14]), QStringList({"Off", "Skip", "P Scan"}));
    // Every list from 0 to 12 opens at its first entry.
    for (int i = 0; i <= 12; ++i) QCOMPARE(d_->Combo1[i]->currentIndex(), 0);

    // the opening state
    QCOMPARE(d_->Text2[0]->text(), QString("108.00000"));
    QCOMPARE(d_->Text2[3]->text(),
             QString::fromStdString(freq::FormatMHz(ModGlobeV::TxLowLimit[0], 1, 5)));
    QCOMPARE(d_->Text2[2]->text(), QString("0.00000"));
    QCOMPARE(d_->Text2[7]->text(), QString());
    QCOMPARE(d_->Text2[10]->text(), QString("000"));
    QCOMPARE(d_->Text3->text(), QString("151.1"));
    // The first range option is chosen, so both range boxes are disabled until the second is
    // clicked.
    QVERIFY(d_->Option1[0]->isChecked() && !d_->Text1[0]->isEnabled() && !d_->Text1[1]->isEnabled());
    QVERIFY(d_->Option3[0]->isChecked() && !d_->Text2[2]->isEnabled() && !d_->Text2[3]->isEnabled());
    QVERIFY(!d_->Text2[4]->isEnabled() && !d_->Option4[0]->isEnabled() && !d_->Option5[1]->isEnabled());
    QVERIFY(d_->Combo1[0]->isEnabled() && d_->Check3[2]->isChecked());
    QVERIFY(!d_->Combo1[1]->isEnabled() && !d_->Check3[1]->isEnabled() && !d_->Text2[6]->isEnabled());
    QVERIFY(d_->Option6[0]->isChecked() && d_->Text2[7]->isEnabled() && !d_->Text2[8]->isEnabled());
    QVERIFY(!d_->Combo1[11]->isEnabled() && !d_->Combo1[12]->isEnabled() && !d_->Combo1[13]->isEnabled());
    QVERIFY(!d_->Combo1[11]->isHidden());
    // The two SM/AM related boxes and Text2[10] are not visible at opening.
    QVERIFY(!d_->Check1[4]->isVisible() && !d_->Check1[5]->isVisible() && !d_->Text2[10]->isVisible());
    QCOMPARE(d_->Check1[5]->text(), QString("SM/AM Auto"));
    // every caption has its text in the language file
    for (QLabel* l : d_->Label3) QVERIFY(!l->text().isEmpty());
    for (QCheckBox* c : d_->Check1) QVERIFY(!c->text().isEmpty());
    for (QCheckBox* c : d_->Check2) QVERIFY(!c->text().isEmpty());
    for (int i = 0; i < 15; ++i)
      for (const QString& item : Items(d_->Combo1[i])) QVERIFY(!item.isEmpty());
    QCOMPARE(d_->Check2[14]->text(), QString("Tx Inhibit"));
    QCOMPARE(d_->Check2[17]->text(), QString("Reverse"));

    // captions end 100 twips before their inputs
    const std::pair<QLabel*, QWidget*> aligned[] = {{d_->Label4[0], d_->Text2[0]},
                                                    {d_->Label4[2], d_->Text2[4]},
                                                    {d_->Label4[3], d_->Combo1[0]},
                                                    {d_->Label4[7], d_->Text2[9]}};
    // kit::Twips converts twips to pixels, so each caption's right edge lies that far left of its
    // input's left edge.
    for (const auto& [label, input] : aligned) {
      QVERIFY(!label->text().isEmpty());
      QCOMPARE(label->x() + label->width() + kit::Twips(100), input->x());
    }
  }

  // The dialog reads the code lists afresh at every opening.
  void reopeningShowsNewCodeLists() {
    // With no DTMF memory in use the memory list opens empty; memory 16 set after closing shows up
    // at the next opening.
    auto& sig = ModGlobeV::WorkingRadioData.Signal;
    for (auto& m : sig.DTMF.Memories) m.CodeLen = 0;
    Open();
    QCOMPARE(d_->Combo1[11]->count(), 0);
    Click(d_->CommandClose);
    QVERIFY(!d_->isVisible());
    sig.DTMF.Memories[15].CodeLen = 2;
    Open();
    QCOMPARE(Items(d_->Combo1[11]), QStringList({"M16"}));
  }

  // ------------------------------------------------------------------ input rules

  void inputRulesThroughKeys() {
    // Every item is chosen, so every input of the main panel is shown and can be typed into.
    BatchItemFlags.fill(1);
    Open();
    // range boxes
    Click(d_->Option1[1]);
    QVERIFY(d_->Text1[0]->isEnabled());
    // Focus and selection are set by hand rather than through Type, so no leave-time rule runs
    // between keys.
    d_->Text1[1]->setFocus(Qt::MouseFocusReason);
    d_->Text1[1]->selectAll();
    QTest::keyClicks(d_->Text1[1], "99");
    QCOMPARE(d_->Text1[1]->text(), QString("99"));
    // A third 9 makes 999, which is past the top of the range; the box shows 758 instead.
    QTest::keyClick(d_->Text1[1], Qt::Key_9);
    QCOMPARE(d_->Text1[1]->text(), QString("758"));
    d_->Text1[1]->selectAll();
    QTest::keyClick(d_->Text1[1], Qt::Key_Backspace);
    // An emptied range box shows "0".
    QCOMPARE(d_->Text1[1]->text(), QString("0"));
    QTest::keyClick(d_->Text1[1], Qt::Key_End);
    QTest::keyClick(d_->Text1[1], Qt::Key_0);
    // A 0 typed after "0" leaves "0"; a 5 then replaces the leading zero instead of following it.
    QCOMPARE(d_->Text1[1]->text(), QString("0"));
    QTest::keyClick(d_->Text1[1], Qt::Key_5);
    QCOMPARE(d_->Text1[1]->text(), QString("5"));
    QTest::keyClicks(d_->Text1[1], "x.");
    // Letters and "." are refused in the range boxes.
    QCOMPARE(d_->Text1[1]->text(), QString("5"));

    // receive step
    const std::pair<const char*, const char*> steps[] = {
        {"7", "5"}, {"8", "7.5"}, {"6.25", "6.25"}, {"12.5", "12.5"}, {"", "0"}};
    // On leaving, the step is snapped: 7 becomes 5, 8 becomes 7.5, steps already on the grid stay,
    // and an empty box gives 0.
    for (const auto& [typed, shown] : steps) {
      Type(d_->Text2[1], typed);
      QCOMPARE(d_->Text2[1]->text(), QString(shown));
    }
    // Without leaving, the typed text is kept as it is, and a further digit makes "1000"; the snap
    // waits until the box is left.
    Type(d_->Text2[1], "150", false);
    QCOMPARE(d_->Text2[1]->text(), QString("150"));
    QTest::keyClick(d_->Text2[1], Qt::Key_0);
    QCOMPARE(d_->Text2[1]->text(), QString("1000"));

    // receive start frequency
    const std::pair<const char*, const char*> starts[] = {
        {"145.0037", "145.00250"}, {"145.00625", "145.00625"}, {"600", "523.00000"},
        {"", "108.00000"}};
    // On leaving, a start 3.7 kHz above 145 MHz drops to 2.5 kHz above it, one on the 6.25 kHz
    // grid stays, and an out-of-band or empty entry is replaced by a fixed frequency.
    for (const auto& [typed, shown] : starts) {
      Type(d_->Text2[0], typed);
      QCOMPARE(d_->Text2[0]->text(), QString(shown));
    }

    // offset: Enter normalises and moves on
    Click(d_->Option3[1]);
    QVERIFY(d_->Text2[2]->isEnabled() && !d_->Text2[3]->isEnabled());
    Type(d_->Text2[2], "0.0037", false);
    QTest::keyClick(d_->Text2[2], Qt::Key_Return);
    QCOMPARE(d_->Text2[2]->text(), QString("0.00250"));
    // Enter applies the same normalising as Tab and moves the focus away.
    QVERIFY(!d_->Text2[2]->hasFocus());
    Type(d_->Text2[2], "0.6");
    // Offsets are shown with five decimals of MHz.
    QCOMPARE(d_->Text2[2]->text(), QString("0.60000"));
    Type(d_->Text2[2], "");
    QCOMPARE(d_->Text2[2]->text(), QString("0.00000"));

    // paste: the keys do nothing, the context menu's Paste passes the box's own filter
    QApplication::clipboard()->setText("14a5.5");
    d_->Text2[0]->setFocus(Qt::MouseFocusReason);
    d_->Text2[0]->selectAll();
    QTest::keyClick(d_->Text2[0], Qt::Key_Backspace);
    // Ctrl+V does nothing, so the emptied box stays empty.
    QTest::keyClick(d_->Text2[0], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d_->Text2[0]->text(), QString());
    QVERIFY(settingstest::PasteFromMenu(d_->Text2[0]));
    QCOMPARE(d_->Text2[0]->text(), QString("145.5"));

    // name prefix: letters and digits only; counter interval cut to the start's length
    Type(d_->Text2[7], "ab-C1!x", false);
    QCOMPARE(d_->Text2[7]->text(), QString("abC1x"));
    Click(d_->Option6[1]);
    QVERIFY(d_->Text2[8]->isEnabled() && d_->Option7[1]->isEnabled());
    // A counter start of three digits limits the interval box to three characters, so "12345" is
    // cut to "123".
    Type(d_->Text2[8], "001");
    Type(d_->Text2[9], "12345");
    QCOMPARE(d_->Text2[9]->text(), QString("123"));
    // The tone interval box shows "0" when left empty and takes at most two characters.
    Type(d_->Text2[5], "");
    QCOMPARE(d_->Text2[5]->text(), QString("0"));
    Type(d_->Text2[5], "123", false);
    QCOMPARE(d_->Text2[5]->text(), QString("12"));

    // custom CTCSS tone
    const std::pair<const char*, const char*> customs[] = {{"60", "151.1"}, {"300", "151.1"},
                                                           {"100", "100.0"}};
    // Tones of 60 and 300 Hz are refused and the box shows 151.1 again; 100 is accepted and shown
    // with one decimal.
    for (const auto& [typed, shown] : customs) {
      Type(d_->Text3, typed);
      QCOMPARE(d_->Text3->text(), QString(shown));
    }
    // None of the refused entries raised a message.
    QVERIFY(data_->Messages().empty());
  }

  void snappingRules() {
    // Step texts are in kHz: 2.505 kHz is 250.5 in tens of hertz, rounded half to even to 250,
    // that is 2.5 kHz.
    QCOMPARE(FrmCHBatch::StepData("2.505"), QString("2.5"));   // 250.5 -> 250 (half to even)
    QCOMPARE(FrmCHBatch::StepData("3.7"), QString("2.5"));
    QCOMPARE(FrmCHBatch::StepData("18.75"), QString("18.75"));  // on the 6.25 kHz grid
    QCOMPARE(FrmCHBatch::StepDataFree("1.2"), QString("1.20000"));
    QCOMPARE(FrmCHBatch::StepDataFree("x"), QString("0.00000"));
    // MHz(145) + 370 is 3.7 kHz above 145 MHz, snapped down to 2.5 kHz above it.
    QCOMPARE(FrmCHBatch::StepDataFre(MHz(145) + 370, true), MHz(145) + 250);
    // A frequency out of band gives the receive or the transmit lower limit, chosen by the flag.
    QCOMPARE(FrmCHBatch::StepDataFre(MHz(600), true), ModGlobeV::RxLowLimit[0]);
    QCOMPARE(FrmCHBatch::StepDataFre(MHz(600), false), ModGlobeV::TxLowLimit[0]);
  }

  // ------------------------------------------------------------------ dependent choices

  void dependentChoices() {
    BatchItemFlags.fill(1);
    auto& sig = ModGlobeV::WorkingRadioData.Signal;
    // Five-tone code 4 in use makes the five-tone code list non-empty.
    sig.FiveTone.Entries[4].IsEmpty = 0;
    Open();
    // Signalling index 3 (5Tone) enables only the five-tone code list; index 0 disables all three
    // lists.
    d_->Combo1[5]->setCurrentIndex(3);
    QVERIFY(!d_->Combo1[11]->isEnabled() && !d_->Combo1[12]->isEnabled() && d_->Combo1[13]->isEnabled());
    d_->Combo1[5]->setCurrentIndex(0);
    QVERIFY(!d_->Combo1[11]->isEnabled() && !d_->Combo1[12]->isEnabled() && !d_->Combo1[13]->isEnabled());

    // Combo1[8] at 1 (AM) and Combo1[7] at 2 exclude each other: choosing one puts the other back
    // to its first entry.
    d_->Combo1[8]->setCurrentIndex(1);  // AM
    d_->Combo1[7]->setCurrentIndex(2);
    QCOMPARE(d_->Combo1[8]->currentIndex(), 0);
    d_->Combo1[8]->setCurrentIndex(1);
    QCOMPARE(d_->Combo1[7]->currentIndex(), 0);

    // Ticking Check3[0] disables the decode tone list, the tone interval box and Option9[1];
    // unticking enables them again.
    Click(d_->Check3[0]);
    QVERIFY(!d_->Combo1[0]->isEnabled() && !d_->Text2[5]->isEnabled() && !d_->Option9[1]->isEnabled());
    Click(d_->Check3[0]);
    QVERIFY(d_->Combo1[0]->isEnabled() && d_->Text2[5]->isEnabled());
    Click(d_->Check3[2]);  // encode no longer follows decode
    QVERIFY(d_->Check3[1]->isEnabled() && d_->Combo1[1]->isEnabled() && d_->Option10[0]->isEnabled());
    // With encode on its own, Check3[1] disables the encode tone list and its interval box.
    Click(d_->Check3[1]);
    QVERIFY(!d_->Combo1[1]->isEnabled() && !d_->Text2[6]->isEnabled());
    Click(d_->Check3[2]);
    QVERIFY(!d_->Check3[1]->isEnabled() && !d_->Combo1[1]->isEnabled());
    Click(d_->Check3[2]);
    QVERIFY(d_->Check3[1]->isEnabled() && !d_->Combo1[1]->isEnabled() && !d_->Option10[1]->isEnabled());

    // The start-frequency option enables the transmit start box and its direction option, leaving
    // the offset box disabled.
    Click(d_->Option3[2]);
    QVERIFY(!d_->Text2[2]->isEnabled() && d_->Text2[3]->isEnabled() && d_->Option5[1]->isEnabled());
    Click(d_->Option3[0]);
    QVERIFY(!d_->Text2[3]->isEnabled() && !d_->Text2[2]->isEnabled());
  }

  // ------------------------------------------------------------------ Apply

  void rxFrequencyCreatesMissingChannels() {
    // Channels 1 and 4 exist, so Apply has to create 2 and 3 for the receive frequency item.
    settingstest::Data::SetChannels({1, 4});
    Choose({UseRxFreq});
    Open();
    Range(1, 4);
    Type(d_->Text2[0], "145.0");
    Type(d_->Text2[1], "12.5");
    Apply();
    QCOMPARE(Numbers(), QList<int>({1, 4, 2, 3}));
    // Frequencies are nine-digit fields in tens of hertz: each channel is one 12.5 kHz step above
    // the one before, so channel 2 holds 145.0125 MHz as "014501250".
    QCOMPARE(Channel(1)->RxFreq.text(), std::string("014500000"));
    QCOMPARE(Channel(2)->RxFreq.text(), std::string("014501250"));
    QCOMPARE(Channel(3)->RxFreq.text(), std::string("014502500"));
    QCOMPARE(Channel(4)->RxFreq.text(), std::string("014503750"));
    // Newly created channels are marked valid.
    QCOMPARE(Channel(3)->Valid, Integer(1));
    QCOMPARE(redraws_, 1);
    // Apply redraws the list once and leaves the dialog open.
    QVERIFY(d_->isVisible());  // the dialog stays open for further runs

    // a new channel keeps the 10 Hz digit
    settingstest::Data::SetChannels({1});
    Range(1, 2);
    Type(d_->Text2[1], "6.25");
    Apply();
    QCOMPARE(Channel(2)->RxFreq.text(), std::string("014500625"));
    QCOMPARE(redraws_, 2);
    QVERIFY(data_->Messages().empty());
  }

  // A range from 0: channel 0 is never made, the other channels count from 0.
  void rangeFromZero() {
    // Channel 0 is skipped but counts as the first step, so channel 1 gets 145.0125 MHz rather
    // than 145.0 MHz.
    Choose({UseRxFreq});
    Open();
    Range(0, 3);
    Type(d_->Text2[0], "145.0");
    Type(d_->Text2[1], "12.5");
    Apply();
    QCOMPARE(Numbers(), QList<int>({1, 2, 3}));
    QCOMPARE(Channel(1)->RxFreq.text(), std::string("014501250"));
  }

  // A full table takes no new channel, and the later items skip that number.
  void fullTableCreatesNothing() {
    // Every slot of the table is filled, with 1 stored twice, so the table is full and no channel
    // 758 exists.
    for (int i = 0; i < MaxChannels; ++i) {
      Table()[i] = ChannelRecord{};
      Table()[i].ChannelNo = static_cast<Integer>(i == 0 ? 1 : i);  // two channels 1, no 758
      Table()[i].RxFreq = "014500000";
      Table()[i].Valid = 1;
    }
    ModGlobeV::WorkingRadioData.ChannelCount = MaxChannels;
    Choose({UseRxFreq, UseStep});
    Open();
    // The range covers a number with a channel (757) and one without (758).
    Range(757, 758);
    d_->Combo1[2]->setCurrentIndex(4);
    Apply();
    // The full table takes no new channel, yet channel 757 still gets the step chosen.
    QCOMPARE(Count(), MaxChannels);
    QVERIFY(!Channel(758));
    QCOMPARE(Channel(757)->Step, Integer(4));
  }

  void rangeOrderAndClearingOutside() {
    // The channels are stored out of order, and the range is typed from high to low; all three
    // still get the step.
    settingstest::Data::SetChannels({758, 5, 1});
    Choose({UseStep});
    Open();
    Range(758, 1);
    d_->Combo1[2]->setCurrentIndex(7);
    Apply();
    for (int no : {758, 5, 1}) QCOMPARE(Channel(no)->Step, Integer(7));

    // all channels with clearing: nothing goes
    Click(d_->Check4);
    Click(d_->Option1[0]);
    Apply();
    QCOMPARE(Numbers(), QList<int>({758, 5, 1}));

    // 10 to 20: neighbours in the table go too
    settingstest::Data::SetChannels({5, 9, 10, 21, 30, 15, 2, 20, 25});
    Range(10, 20);
    Apply();
    QCOMPARE(Numbers(), QList<int>({10, 15, 20}));
    QCOMPARE(Count(), 3);
  }

  void transmitFrequency() {
    settingstest::Data::SetChannels({1, 2});
    Choose({UseTxFreq});
    Open();
    // The offset option with the default direction stores direction 2 and 0.6 MHz as "000060000"
    // in tens of hertz.
    Click(d_->Option3[1]);
    Type(d_->Text2[2], "0.6");
    Apply();
    QCOMPARE(Channel(1)->Direction, Integer(2));
    QCOMPARE(Channel(1)->Offset.text(), std::string("000060000"));
    // The minus option stores direction 1 with the same offset.
    Click(d_->Option4[1]);  // minus
    Apply();
    QCOMPARE(Channel(2)->Direction, Integer(1));
    QCOMPARE(Channel(2)->Offset.text(), std::string("000060000"));
    // The first option stores direction 0 and a zero offset.
    Click(d_->Option3[0]);
    Apply();
    QCOMPARE(Channel(1)->Direction, Integer(0));
    QCOMPARE(Channel(1)->Offset.text(), std::string("000000000"));

    // by start frequency: 146.0 up 25 kHz
    Click(d_->Option3[2]);
    Type(d_->Text2[3], "146");
    Type(d_->Text2[4], "25");
    Apply();
    QCOMPARE(Channel(1)->Direction, Integer(2));
    QCOMPARE(Channel(1)->Offset.text(), std::string("000100000"));
    QCOMPARE(Channel(2)->Offset.text(), std::string("000102500"));
  }

  // Names are six characters, padded with blanks: the counter keeps its width and wraps (99 to
  // 00), the prefix is cut so prefix and counter fit (ABCDEF with "001" gives "ABC001"), a
  // six-digit start leaves no room for the prefix, counting down wraps from 0 to 9, and with no
  // start every name is the prefix.
  void names_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("CH01") << "CH" << "01" << false << 3 << QStringList{"CH01  ", "CH02  ", "CH03  "};
    QTest::newRow("wraps") << "CH" << "98" << false << 4
                           << QStringList{"CH98  ", "CH99  ", "CH00  ", "CH01  "};
    QTest::newRow("prefix cut") << "ABCDEF" << "001" << false << 2 << QStringList{"ABC001", "ABC002"};
    QTest::newRow("digits only") << "AB" << "000009" << false << 2 << QStringList{"000009", "000010"};
    QTest::newRow("down") << "" << "2" << true << 5 << QStringList{"2     ", "1     ", "0     ", "9     ", "8     "};
    QTest::newRow("fixed") << "Rep" << "" << false << 2 << QStringList{"Rep   ", "Rep   "};
  }
  // Five channels exist, so every name row finds its channels; the counter option is used only
  // when a start is given, always with interval 1.
  void names() {
    QFETCH(QString, prefix);
    QFETCH(QString, start);
    QFETCH(bool, down);
    QFETCH(int, channels);
    QFETCH(QStringList, names);
    std::initializer_list<int> all = {1, 2, 3, 4, 5};
    settingstest::Data::SetChannels(all);
    Choose({UseName});
    Open();
    Range(1, channels);
    Type(d_->Text2[7], prefix);
    if (!start.isEmpty()) {
      Click(d_->Option6[1]);
      Type(d_->Text2[8], start);
      Type(d_->Text2[9], "1");
      if (down) Click(d_->Option7[1]);
    }
    Apply();
    QStringList got;
    for (int no = 1; no <= channels; ++no) got << QString::fromStdString(Channel(no)->Name.raw());
    QCOMPARE(got, names);
  }

  // Numbers without a channel still advance the counter.
  void counterCountsMissingNumbers() {
    // Channels 2 and 3 do not exist, yet channel 4 gets "4", and naming creates none.
    settingstest::Data::SetChannels({1, 4});
    Choose({UseName});
    Open();
    Range(1, 4);
    Click(d_->Option6[1]);
    Type(d_->Text2[8], "1");
    Type(d_->Text2[9], "1");
    Apply();
    QCOMPARE(Channel(1)->Name.text(), std::string("1"));
    QCOMPARE(Channel(4)->Name.text(), std::string("4"));
    QCOMPARE(Count(), 2);
  }

  // The entry used for a channel is (start ± (number − 1) × interval) taken modulo 1077, the list
  // size: channel 2 from 1076 counting up reaches 1077, which wraps to 0, "None"; from 0 counting
  // down it reaches −1, which wraps to 1076, D777I; channel 758 at interval 99 gives 757 × 99 =
  // 74943, which wraps to 630, the inverted code 630 − 565 = 65.
  void decodeTones_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ctcss");
    QTest::addColumn<int>("dcs");
    QTest::addColumn<int>("inverted");
    // untouched fields keep the marker -1
    QTest::newRow("+1 past the end") << 1076 << false << "1" << 2 << 0 << -1 << -1 << -1;
    QTest::newRow("-1 before the start") << 0 << true << "1" << 2 << 2 << -1 << 511 << 1;
    // Entry 72 is the normal DCS code 72 − 53 = 19, and entry 584 the inverted code 584 − 565 =
    // 19.
    QTest::newRow("D023N") << 72 << false << "0" << 1 << 2 << -1 << 19 << 0;
    QTest::newRow("D023I") << 584 << false << "0" << 1 << 2 << -1 << 19 << 1;
    // The custom-tone entry stores tone type 1 with CTCSS index 51.
    QTest::newRow("custom") << 52 << false << "0" << 1 << 1 << 51 << -1 << -1;
    // Channel 3 at interval 2 from entry 1 gives entry 5, CTCSS index 4.
    QTest::newRow("tone") << 1 << false << "2" << 3 << 1 << 4 << -1 << -1;
    QTest::newRow("interval 99") << 0 << false << "99" << 758 << 2 << -1 << 65 << 1;
  }
  void decodeTones() {
    QFETCH(int, start);
    QFETCH(bool, down);
    QFETCH(QString, interval);
    QFETCH(int, channel);
    QFETCH(int, type);
    QFETCH(int, ctcss);
    QFETCH(int, dcs);
    QFETCH(int, inverted);
    settingstest::Data::SetChannels({channel});
    ChannelRecord& ch = *Channel(channel);
    // Fields the chosen entry does not concern stay at -1, showing they were left alone.
    ch.RxToneType = ch.RxCTCSS = ch.RxDCS = ch.RxDCSInvert = -1;
    Choose({UseRxTone, UseTxTone});
    Open();
    d_->Combo1[0]->setCurrentIndex(start);
    Type(d_->Text2[5], interval);
    if (down) Click(d_->Option9[1]);
    Apply();
    QCOMPARE(int(ch.RxToneType), type);
    QCOMPARE(int(ch.RxCTCSS), ctcss);
    QCOMPARE(int(ch.RxDCS), dcs);
    QCOMPARE(int(ch.RxDCSInvert), inverted);
    // the encode tone follows the decode tone
    QCOMPARE(ch.TxToneType, ch.RxToneType);
    QCOMPARE(ch.TxDCS, ch.RxDCS);
    QCOMPARE(ch.TxDCSInvert, ch.RxDCSInvert);
  }

  // With every item chosen, each option and check box shows its whole caption in both languages.
  void captionsFitTheirButtons() {
    // Each language is set before opening, and the dialog is destroyed before the next one;
    // CutCaptions lists every caption that does not fit, so the joined text must be empty.
    for (int lang : {1, 2}) {
      ModMain::SetLanguage(lang);
      BatchItemFlags.fill(1);
      QVERIFY(Open());
      QCOMPARE(testenv::CutCaptions(d_.get()).join("; "), QString());
      d_.reset();
    }
  }

  // The two tone lists show their longest entry whole in both languages and stay clear of the
  // boxes on their rows.
  void toneListsShowTheirLongestEntry() {
    // TooWideItem names an entry wider than its list; each tone list must also end left of the
    // check box on its row.
    for (int lang : {1, 2}) {
      ModMain::SetLanguage(lang);
      BatchItemFlags.fill(1);
      QVERIFY(Open());
      for (int i : {0, 1}) QCOMPARE(testenv::TooWideItem(d_->Combo1[i]), QString());
      QVERIFY(d_->Combo1[0]->geometry().right() < d_->Check3[0]->geometry().left());
      QVERIFY(d_->Combo1[1]->geometry().right() < d_->Check3[2]->geometry().left());
      d_.reset();
    }
  }

  // The custom-tone entry carries a Chinese text in Chinese; it still means the custom tone.
  void customToneEntryInChinese() {
    // Language 2 labels entry 52 in Chinese; Apply still stores tone type 1 with CTCSS index 51 on
    // both sides.
    ModMain::SetLanguage(2);
    settingstest::Data::SetChannels({1});
    Choose({UseRxTone, UseTxTone});
    Open();
    QCOMPARE(d_->Combo1[0]->itemText(52), QString::fromUtf8("自定义亚音"));
    d_->Combo1[0]->setCurrentIndex(52);
    Apply();
    QCOMPARE(Channel(1)->RxToneType, Integer(1));
    QCOMPARE(Channel(1)->RxCTCSS, Integer(51));
    QCOMPARE(Channel(1)->TxToneType, Integer(1));
    QCOMPARE(Channel(1)->TxCTCSS, Integer(51));
  }

  // Random tones draw decode before encode for each channel, from one new seed per run.
  void randomTones() {
    // After the three clicks both sides are drawn: entry = draw × 1077 truncated, so 0.0 gives 0,
    // 0.5 gives 538 (normal DCS 485), 0.9999999 gives 1076 and 0.01 gives 10 (CTCSS index 9);
    // channel 1 takes the first two draws, channel 2 the last two.
    FixedRandom random({0.0, 0.5, 0.9999999, 0.01});
    SetRandomSource(&random);
    settingstest::Data::SetChannels({1, 2});
    Choose({UseRxTone, UseTxTone});
    Open();
    Click(d_->Check3[0]);
    Click(d_->Check3[2]);
    Click(d_->Check3[1]);
    Apply();
    QCOMPARE(random.seeds, 1);
    QCOMPARE(Channel(1)->RxToneType, Integer(0));    // 0.0 -> entry 0
    QCOMPARE(Channel(1)->TxToneType, Integer(2));    // 0.5 -> entry 538, D745N
    QCOMPARE(Channel(1)->TxDCS, Integer(485));
    QCOMPARE(Channel(1)->TxDCSInvert, Integer(0));
    QCOMPARE(Channel(2)->RxDCS, Integer(511));       // the last entry, D777I
    QCOMPARE(Channel(2)->RxDCSInvert, Integer(1));
    QCOMPARE(Channel(2)->TxToneType, Integer(1));    // 0.01 -> entry 10, "88.5"
    QCOMPARE(Channel(2)->TxCTCSS, Integer(9));
    // A second Apply seeds again.
    Apply();
    QCOMPARE(random.seeds, 2);
  }

  void plainItemsSignallingSquelchAndReverse() {
    // Channel 1 has no decode tone but has an encode tone, and both channels have talk-around set.
    settingstest::Data::SetChannels({1, 2});
    Channel(1)->RxToneType = 0;
    Channel(1)->TxToneType = 1;
    Channel(1)->TalkAround = 1;
    Channel(2)->TalkAround = 1;
    auto& sig = ModGlobeV::WorkingRadioData.Signal;
    for (auto& m : sig.DTMF.Memories) m.CodeLen = 0;
    Choose({UseStep, UseBandwidth, UseTxPower, UseSignalling, UseReverse, UseSquelch, UsePTTID,
            UseFMAM, UseScrambler, UseBusyLock, UseTxProhibit, UseCompander, UseScanSkip,
            UseCustomCTCSS});
    Open();
    Range(1, 1);
    // Each list's position is stored as the channel's value, so step index 3 becomes Step 3.
    d_->Combo1[2]->setCurrentIndex(3);
    d_->Combo1[3]->setCurrentIndex(2);
    d_->Combo1[4]->setCurrentIndex(1);
    // DTMF with no memory in use leaves the memory number at 0.
    d_->Combo1[5]->setCurrentIndex(1);  // DTMF, with no memory in use
    d_->Combo1[6]->setCurrentIndex(1);  // squelch by tone
    d_->Combo1[7]->setCurrentIndex(3);
    d_->Combo1[9]->setCurrentIndex(11);
    d_->Combo1[10]->setCurrentIndex(2);
    d_->Combo1[14]->setCurrentIndex(2);
    Click(d_->Check1[0]);
    Click(d_->Check1[1]);
    Click(d_->Check1[3]);
    // 88.55 Hz is stored as 886 tenths, rounded up, and the box then shows 88.6.
    Type(d_->Text3, "88.55", false);
    Apply();
    const ChannelRecord& c = *Channel(1);
    QCOMPARE(c.Step, Integer(3));
    QCOMPARE(c.Bandwidth, Integer(2));
    QCOMPARE(c.TxPower, Integer(1));
    QCOMPARE(c.Signalling, Integer(1));
    QCOMPARE(c.DTMFCodeNo, Integer(0));
    QCOMPARE(c.TwoToneNo, Integer(0));
    // Setting reverse clears talk-around; with reverse on the encode tone decides, and channel 1
    // has one, so squelch by tone is kept.
    QCOMPARE(c.Reverse, Integer(1));
    QCOMPARE(c.TalkAround, Integer(0));
    QCOMPARE(c.Squelch, Integer(1));  // reverse: the encode tone decides
    QCOMPARE(c.DTMFPTTID, Integer(3));
    QCOMPARE(c.Scrambler, Integer(11));
    QCOMPARE(c.BusyLock, Integer(2));
    QCOMPARE(c.TxProhibit, Integer(1));
    QCOMPARE(c.Compander, Integer(1));
    QCOMPARE(c.ScanSkip, Integer(2));
    QCOMPARE(c.CustomCTCSS, Integer(886));
    QCOMPARE(d_->Text3->text(), QString("88.6"));
    // Channel 2 lies outside the range 1 to 1 and keeps its step.
    QCOMPARE(Channel(2)->Step, Integer(0));  // outside the range

    // reverse off: talk-around stays, and the decode tone (none) decides the squelch mode
    Range(2, 2);
    // Unticking reverse leaves talk-around as it is, and channel 2 has no decode tone, so the
    // squelch falls back to 0.
    Click(d_->Check1[3]);
    Apply();
    QCOMPARE(Channel(2)->Reverse, Integer(0));
    QCOMPARE(Channel(2)->TalkAround, Integer(1));
    QCOMPARE(Channel(2)->Squelch, Integer(0));
  }

  // ------------------------------------------------------------------ the main window

  void menuOpensTheDialogAndApplyRedrawsTheList() {
    // Settings are written under a temporary folder so the start-up reads and writes none outside
    // it.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    platform::SetAppTitle("VQ_471");
    testenv::TempProgramDir dir(true);
    // The setup file marks the run as not the first one, so start-up goes straight to the main
    // window.
    dir.write("language/mysetup.ini",
              "[language]\nIsFirstRun=0\ncomPort=1\nHandshaking=0\nStopBit=1\nFactoryFres=0\n");
    QVERIFY(ModMain::Main());
    frmMain* w = frmMain::Instance();
    QVERIFY(w);
    // Start-up creates the 21-byte item file.
    QCOMPARE(FileBytes().size(), std::size_t(21));  // start-up made the item file
    Choose({UseRxFreq});
    QString opened;
    // The menu opens the dialog modally, so this lambda runs inside its event loop: it fills the
    // boxes through setText, applies, and closes, which lets the menu trigger return.
    QTimer::singleShot(0, [&opened] {
      auto* d = qobject_cast<FrmCHBatch*>(QApplication::activeModalWidget());
      if (!d) return;
      opened = d->objectName();
      d->Option1[1]->setChecked(true);
      d->Text1[0]->setText("30");
      d->Text1[1]->setText("30");
      d->Text2[0]->setText("146.5");
      d->CommandApply->click();
      d->CommandClose->click();
    });
    w->MnuCHBatch->trigger();
    QCOMPARE(opened, QString("FrmCHBatch"));
    // Row 30, column 1 of the grid shows the frequency applied to channel 30.
    QVERIFY(w->MSFlexGrid1[0]->TextMatrix(30, 1).contains("146.5"));
    ModGlobeV::WorkingRadioData = ModGlobeV::SavedRadioData;  // no save prompt on close
    ModDataDefine::WorkingChannels = ModDataDefine::SavedChannels;
    w->close();
    // Deferred deletions are run, so the closed window is destroyed before this test function
    // ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The test main creates the application object and runs the private slots in declared order, with
// init before and cleanup after each.
QTEST_MAIN(FrmCHBatchTest)
#include "FrmCHBatchTest.moc"
