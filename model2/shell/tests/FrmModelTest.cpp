// The second program's band dialog, offscreen, with message boxes answered by a script.
#include "app/kit/Kit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/shell/FrmModel.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace M = Model2;

// Each test gets a new temporary program folder and scripted message boxes from init, and starts
// with band 3 in force, so no test sees state left by another.
class FrmModelTest : public QObject {
  Q_OBJECT
  std::unique_ptr<testenv::TempProgramDir> dir_;
  // Records every message box the dialog shows and answers it with the reply last set by answer().
  std::unique_ptr<testenv::ScriptedMsgBox> msg_;
  // Counts calls to the list redraw hook set in init, so a test can tell whether the dialog asked
  // for the list to be shown again.
  int redraws_ = 0;

  // Band in force and new data of it; the second entry of the table is marked so that a test can
  // tell whether the data were replaced.
  void UseBand(int code) {
    // Code, text and limits are set together so the dialog opens on one band, and new data are
    // made for that band.
    M::ModMain::BandType = static_cast<Integer>(code);
    M::ModMain::BandText = M::ModPreFile::GetBandText(code);
    M::ModMain::ParseBandLimits();
    M::ModDataDefine::InitRadioData();
    // The mark is written after InitRadioData, so only data made again by the dialog can remove
    // it.
    M::ModDataDefine::WorkingChannels[1].Name = "MARK";
    // Clearing the log and the counter here means a test counts only what the dialog did after
    // UseBand.
    msg_->shown.clear();
    redraws_ = 0;
  }
  // True while entry 1 still holds the mark UseBand wrote, that is, the data were not replaced
  // since.
  static bool DataKept() { return M::ModDataDefine::WorkingChannels[1].Name.text() == "MARK"; }

 private slots:
  void init() {
    dir_ = std::make_unique<testenv::TempProgramDir>(true, "model2");
    msg_ = std::make_unique<testenv::ScriptedMsgBox>();
    M::ModMain::InitMessageTexts();
    M::ModMain::RadioModel = "VQMB72";
    M::ModGlobeV::SkipFirstRunInit = true;
    // The hook captures this; cleanup sets it back to nullptr so it never outlives the test
    // object.
    M::ModShowFreFun::ReShowListByData = [this] { ++redraws_; };
    // Band 3 is item 1 of the band list, which holds bands 2 to 6.
    UseBand(3);
  }
  void cleanup() {
    M::ModShowFreFun::ReShowListByData = nullptr;
    M::ModGlobeV::SkipFirstRunInit = false;
    msg_.reset();
    dir_.reset();
  }

  void captionsListsAndLayout() {
    M::FrmModel dlg;
    dlg.Load();
    QCOMPARE(dlg.windowTitle(), QString("Model"));
    QCOMPARE(dlg.Label1[0]->text(), QString("Model:"));
    QCOMPARE(dlg.Label1[1]->text(), QString("Band:"));
    QVERIFY(!dlg.CommandOK->text().isEmpty());
    QVERIFY(!dlg.CommandCancel->text().isEmpty());
    // The model list holds this program's model and nothing else.
    QCOMPARE(dlg.Combo1[0]->count(), 1);
    QCOMPARE(dlg.Combo1[0]->currentText(), QString("VQ-MB72"));
    QCOMPARE(dlg.Combo1[1]->count(), 5);
    // Item i is band i + 2: item 0 is band 2, item 4 is band 6.
    for (int i = 0; i < 5; ++i)
      QCOMPARE(dlg.Combo1[1]->itemText(i), QString::fromStdString(M::ModPreFile::GetBandText(i + 2)));
    QCOMPARE(dlg.Combo1[1]->currentIndex(), 1);  // band 3
    for (int i = 0; i < 2; ++i) {
      // QRect::right() is the last pixel inside, hence the minus 1: a label ending at pixel 99 and
      // a combo starting at 110 give a gap of 10 pixels.
      const int gap = dlg.Combo1[i]->geometry().left() - dlg.Label1[i]->geometry().right() - 1;
      QCOMPARE(gap, kit::Twips(50));
      // Label and combo share a centre line, allowing one pixel of rounding.
      QVERIFY(qAbs(dlg.Label1[i]->geometry().center().y() - dlg.Combo1[i]->geometry().center().y()) <= 1);
    }
  }

  void okOnTheBandInForceChangesNothing() {
    M::FrmModel dlg;
    dlg.Load();
    dlg.show();
    // OK on the band already shown asks nothing, keeps the marked data, redraws nothing and
    // accepts the dialog.
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    QVERIFY(msg_->shown.empty());
    QVERIFY(DataKept());
    QCOMPARE(redraws_, 0);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
  }

  void cancelInTheWarningChangesNothing() {
    M::FrmModel dlg;
    dlg.Load();
    dlg.show();
    // Item 0 is band 2, not the band in force, so OK warns that the data will be cleared.
    dlg.Combo1[1]->setCurrentIndex(0);  // band 2
    // The next message box is answered with Cancel.
    msg_->answer(platform::vbCancel);
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    QCOMPARE(msg_->shown.size(), std::size_t(1));
    QCOMPARE(msg_->shown[0].text, std::string("Frequency data will be cleared."));
    QCOMPARE(msg_->shown[0].title, std::string("Warning"));
    QCOMPARE(msg_->shown[0].style, platform::vbOKCancel | platform::vbExclamation);
    QCOMPARE(int(M::ModMain::BandType), 3);
    QVERIFY(DataKept());
    // After Cancel in the warning the dialog still closes, with band and data as they were.
    QVERIFY(!dlg.isVisible());
  }

  void okOnAnotherBandMakesNewDataOfIt() {
    M::FrmModel dlg;
    dlg.Load();
    dlg.show();
    dlg.Combo1[1]->setCurrentIndex(0);  // band 2
    // With OK in the warning the band, its text and limits follow band 2, the mark is gone and the
    // list is redrawn exactly once.
    msg_->answer(platform::vbOK);
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    QCOMPARE(int(M::ModMain::BandType), 2);
    QCOMPARE(M::ModMain::BandText, M::ModPreFile::GetBandText(2));
    QCOMPARE(M::ModGlobeV::TxHighLimit, Freq10(14599750));
    QVERIFY(!DataKept());
    QCOMPARE(M::ModDataDefine::WorkingChannels[1].ChannelNo, Integer(203));
    QCOMPARE(redraws_, 1);
  }

  void cancelButtonChangesNothing() {
    M::FrmModel dlg;
    dlg.Load();
    dlg.show();
    dlg.Combo1[1]->setCurrentIndex(4);
    // The Cancel button drops the choice of item 4 without any message box.
    QTest::mouseClick(dlg.CommandCancel, Qt::LeftButton);
    QVERIFY(msg_->shown.empty());
    QCOMPARE(int(M::ModMain::BandType), 3);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
  }

  void bandOrModelOutsideTheLists() {
    // A band the list does not hold (from a radio or a file) shows the first band.
    UseBand(50);
    {
      M::FrmModel dlg;
      dlg.Load();
      QCOMPARE(dlg.Combo1[1]->currentIndex(), 0);
    }
    // A model text a radio reported that is not this model shows the model list's first item.
    UseBand(3);
    // The model list still shows its only model, and the band list is unaffected by the model
    // text.
    M::ModMain::RadioModel = "VQMB99";
    M::FrmModel dlg;
    dlg.Load();
    QCOMPARE(dlg.Combo1[0]->currentText(), QString("VQ-MB72"));
    QCOMPARE(dlg.Combo1[1]->count(), 5);
    QCOMPARE(dlg.Combo1[1]->currentIndex(), 1);
    M::ModMain::RadioModel = "VQMB72";
  }
};

// QTEST_MAIN creates the application and runs each private slot, with init before and cleanup
// after each one.
QTEST_MAIN(FrmModelTest)
#include "FrmModelTest.moc"
