// The production export dialog, headless: its fixed texts and boxes, export mode while it is
// loaded, Export with the selections, Cancel in the file dialog, a packing unit that fails and a
// file that cannot be written.
#include "model2/factory/Frm_AutoTest.h"

#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace Model2 {

namespace {

std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// The line count of an export file, and its first line.
std::pair<std::size_t, std::string> Shape(const std::string& path) {
  const std::string t = Text(testenv::ReadBytes(path));
  std::size_t n = 0;
  for (std::size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos; at += 2) ++n;
  return {n, t.substr(0, t.find("\r\n"))};
}

// Clicks the box's indicator.
void Click(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

ChannelRecord& Add(int no) {
  auto& t = ModDataDefine::WorkingChannels;
  auto& c = t[static_cast<std::size_t>(ModGlobeV::WorkingRadioData.ChannelCount++)];
  c = ModDataDefine::DefaultChannel(no);
  c.RxFreq = "014500000";
  return c;
}

}  // namespace

class Frm_AutoTestTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testenv::TempProgramDir> dir;
  std::unique_ptr<testenv::ScriptedMsgBox> box;
  std::unique_ptr<testenv::ScriptedFileDialog> files;

  // Shows the dialog without its modal loop, as the main window's command does.
  static std::unique_ptr<Frm_AutoTest> Open() {
    auto f = std::make_unique<Frm_AutoTest>();
    f->Load();
    f->show();
    return f;
  }
  static bool ExportMode() {
    return !Mod_CommSpeed::PackForRadio && Mod_AutoTest::ExportDialogOpen;
  }
  static bool RadioMode() {
    return Mod_CommSpeed::PackForRadio && !Mod_AutoTest::ExportDialogOpen;
  }

 private slots:
  void init() {
    dir = std::make_unique<testenv::TempProgramDir>();
    box = std::make_unique<testenv::ScriptedMsgBox>();
    files = std::make_unique<testenv::ScriptedFileDialog>();
    codectest::ResetModel();
    Mod_AutoTest::InitAutoTestItems();
    Add(2);
    Add(PAChannelNo);
  }
  void cleanup() {
    files.reset();
    box.reset();
    dir.reset();
    codectest::ResetModel();
  }

  void fixedTextsAndBoxes() {
    auto f = Open();
    QCOMPARE(f->windowTitle(), QString("电调生产频设置"));
    QCOMPARE(f->Command1->text(), QString("导出"));
    QCOMPARE(f->Command2->text(), QString("取消"));
    QCOMPARE(f->Check1[11]->text(), QString("信道扫描信息"));
    QCOMPARE(f->Check1[4]->text(), QString("整机功能"));
    // one column from the top: 0, 4, 6, 7, 8, 11, 9, 10; 1, 2, 3 and 5 are not shown
    const int order[] = {0, 4, 6, 7, 8, 11, 9, 10};
    for (int k = 1; k < 8; ++k) {
      QVERIFY(f->Check1[order[k]]->isVisible());
      QCOMPARE(f->Check1[order[k]]->x(), f->Check1[0]->x());
      QVERIFY(f->Check1[order[k]]->y() > f->Check1[order[k - 1]]->y());
    }
    for (int i : {1, 2, 3, 5}) QVERIFY(!f->Check1[i]->isVisible());
    // the channels are always exported
    QVERIFY(f->Check1[0]->isChecked());
    Click(f->Check1[0]);
    QVERIFY(f->Check1[0]->isChecked());
    QCOMPARE(files->shown.size(), size_t(0));
  }

  void exportModeLastsWhileTheDialogIsLoaded() {
    QVERIFY(RadioMode());
    {
      auto f = Open();
      QVERIFY(ExportMode());
      Click(f->Check1[6]);
      QVERIFY(f->Check1[6]->isChecked());
      f->Command2->click();
      QVERIFY(!f->isVisible());
      QVERIFY(RadioMode());
    }
    {
      // closed by its frame or by Escape: the same
      auto f = Open();
      QVERIFY(ExportMode());
      QVERIFY(!f->Check1[6]->isChecked());  // every opening starts unchecked
      f->close();
      QVERIFY(RadioMode());
      auto g = Open();
      QTest::keyClick(g.get(), Qt::Key_Escape);
      QVERIFY(!g->isVisible());
      QVERIFY(RadioMode());
    }
    // a dialog that goes while loaded leaves export mode too
    Open().reset();
    QVERIFY(RadioMode());
  }

  void exportWritesTheSelectedPartsAndCloses() {
    auto f = Open();
    Click(f->Check1[11]);
    const std::string path = dir->file("line.EPM");
    files->answer(path);
    f->Command1->click();
    QCOMPARE(files->shown.size(), size_t(1));
    QVERIFY(files->shown[0].save);
    QCOMPARE(files->shown[0].filter, std::string("电调生产频 (*.EPM)|*.EPM"));
    QCOMPARE(files->shown[0].defaultExt, std::string());  // no extension is added
    QVERIFY(!f->isVisible());
    QVERIFY(RadioMode());
    QVERIFY(box->shown.empty());

    const std::vector<Integer> fields(Mod_AutoTest::ExportFields.begin(), Mod_AutoTest::ExportFields.end());
    QCOMPARE(fields, (std::vector<Integer>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    const auto [lines, first] = Shape(path);
    QCOMPARE(lines, size_t(1 + 9 + 1024 + 16384));
    QCOMPARE(first, std::string("1,9"));
    QCOMPARE(Mod_AutoTest::ExportBlockMap[0x03B0 / 16], std::uint8_t(1));
    QCOMPARE(Mod_AutoTest::ExportBlockMap[0x2020 / 16], std::uint8_t(1));   // channel 2
    QCOMPARE(Mod_AutoTest::ExportBlockMap[0x03A0 / 16], std::uint8_t(0));   // alarm not chosen
    QCOMPARE(testenv::ReadBytes(path), Mod_AutoTest::EPMFileBytes());

    // the file dialog offers the name chosen last
    auto g = Open();
    files->answer("");
    g->Command1->click();
    QCOMPARE(files->shown.back().fileName, path);
  }

  void cancelledFileDialogExportsNothing() {
    auto f = Open();
    Mod_AutoTest::ExportRowCount = 7;
    files->answer("");
    f->Command1->click();
    QVERIFY(f->isVisible());
    QVERIFY(ExportMode());
    QCOMPARE(Mod_AutoTest::ExportRowCount, 7);  // nothing packed
    QVERIFY(box->shown.empty());
  }

  void failingPackingUnitWritesNothing() {
    ModDataDefine::WorkingChannels[0].Step = 300;  // does not fit its byte
    auto f = Open();
    const std::string path = dir->file("bad.EPM");
    files->answer(path);
    f->Command1->click();
    QCOMPARE(box->shown.size(), size_t(1));
    QCOMPARE(box->shown[0].text, std::string("SetCommDataByFrequencyError"));
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
    QVERIFY(f->isVisible());
    QVERIFY(ExportMode());

    // put right, the same dialog exports
    ModDataDefine::WorkingChannels[0].Step = 0;
    files->answer(path);
    f->Command1->click();
    QVERIFY(QFile::exists(QString::fromStdString(path)));
    QVERIFY(!f->isVisible());
  }

  void fileErrorSaysSoAndCloses() {
    auto f = Open();
    files->answer(dir->file("no/such/folder.EPM"));
    f->Command1->click();
    QCOMPARE(box->shown.size(), size_t(1));
    QCOMPARE(box->shown[0].text, std::string("错误！文件无法操作！"));
    QVERIFY(!f->isVisible());
    QVERIFY(RadioMode());
  }
};

}  // namespace Model2

QTEST_MAIN(Model2::Frm_AutoTestTest)
#include "Frm_AutoTestTest.moc"
