// The channel editor on real widgets, offscreen, band type 0, with scripted message boxes: what
// it shows for each list kind, the rules between its choices, the keys of its boxes, and what OK
// stores.
#include "app/editors/channel/FrmCHEdit.h"
#include "app/kit/Kit.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModSelfKillStun.h"
#include "platform/MsgBox.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using testenv::ScriptedMsgBox;
using testenv::TempProgramDir;

namespace {

QStringList Items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

}  // namespace

class FrmCHEditTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempProgramDir> dir_;
  std::unique_ptr<ScriptedMsgBox> msg_;

 private slots:
  void initTestCase() { platform::SetAppTitle("VQ_471"); }

  void init() {
    dir_ = std::make_unique<TempProgramDir>(true);
    msg_ = std::make_unique<ScriptedMsgBox>();
    ModGlobeV::LangIndex = 1;
    ModMain::BandType = 0;
    ModPreFile::ApplyBandType(0);
    ModGlobeV::ChannelListKind = 0;
    ModGlobeV::WorkingRadioData = RadioDataRecord{};
    ModDataDefine::WorkingChannels = ChannelTable{};
    ModGlobeV::SkipFirstRunInit = true;
    ModDataDefine::InitRadioData();
    msg_->shown.clear();
  }

  void cleanup() {
    msg_.reset();
    dir_.reset();
    ModGlobeV::ChannelListKind = 0;
    ModGlobeV::SkipFirstRunInit = false;
  }

  // Printing loads the dialog without showing it and reads captions and list entries; the load
  // changes no data, not even the channel number it settles on.
  void hiddenLoadGivesCaptionsAndListsAndKeepsTheData() {
    ModGlobeV::ChannelListKind = 1;
    ModGlobeV::EditChannelNo = 11;
    ModGlobeV::EditChannel = ModFreDataFun::NewEmptyChannel(42);
    const RadioDataRecord data = ModGlobeV::WorkingRadioData;
    const ChannelTable channels = ModDataDefine::WorkingChannels;
    const ChannelRecord shown = ModGlobeV::EditChannel;

    FrmCHEdit d;
    d.Load();
    QVERIFY(d.Loaded());
    QVERIFY(!d.isVisible());
    for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());

    QCOMPARE(d.windowTitle(), QString("Channel Edit"));
    QCOMPARE(d.Label1[2]->text(), QString("Name"));
    QCOMPARE(d.Check1->text(), QString("Tx Inhibit"));
    QCOMPARE(d.Check5->text(), QString("Compander"));
    QCOMPARE(d.Check4[0]->text(), QString("Reverse"));
    QCOMPARE(d.Check4[1]->text(), QString("Talk Around"));
    QCOMPARE(d.Label2[3]->text(), d.Check4[1]->text());
    QCOMPARE(d.Label2[5]->text(), QString("CTCSS/DCS Decode"));
    QCOMPARE(d.Label2[16]->text(), QString("Scan"));
    QCOMPARE(d.Label2[15]->text(), d.Label2[8]->text());
    QCOMPARE(d.CommandOK->text(), QString("OK"));
    QCOMPARE(Items(d.Combo2), QStringList({"Simplex", "-", "+"}));
    QCOMPARE(Items(d.Combo1[0]).size(), 10);
    QCOMPARE(Items(d.Combo1[2]), QStringList({"High", "Mid1", "Mid2", "Low"}));
    QCOMPARE(Items(d.Combo1[4]), QStringList({"Off", "DTMF", "2Tone", "5Tone"}));
    QCOMPARE(Items(d.Combo1[6]).size(), 12);
    QCOMPARE(d.Combo1[6]->itemText(10), QString("Custom1"));
    QCOMPARE(d.Combo1[6]->itemText(11), QString("Custom2"));
    QCOMPARE(Items(d.Combo1[11]), QStringList({"Carrier", "CTCSS/DCS", "Signalling",
                                               "CTCSS/DCS and Signalling",
                                               "CTCSS/DCS or Signalling"}));
    QCOMPARE(Items(d.Combo1[16]), QStringList({"Off", "Skip", "P Scan"}));
    QCOMPARE(Items(d.Combo1[12]).size(), 10);
    for (int k : {0, 1}) {
      QCOMPARE(d.Combo3[k]->count(), 52);
      QCOMPARE(d.Combo3[k]->itemText(0), QString("62.5"));
      QCOMPARE(d.Combo3[k]->itemText(51), QString("Custom"));
    }
    for (int k : {2, 3}) {
      QCOMPARE(d.Combo3[k]->count(), 512);
      QCOMPARE(d.Combo3[k]->itemText(8), QString("010"));
      QCOMPARE(d.Combo3[k]->itemText(83), QString("123"));
      QCOMPARE(d.Combo3[k]->itemText(511), QString("777"));
    }
    QCOMPARE(Items(d.Combo4[0]).size(), 16);
    QCOMPARE(d.Combo4[0]->itemText(15), QString("M16"));
    // the alternative lists lie on one another
    QCOMPARE(d.Combo3[2]->geometry(), d.Combo3[0]->geometry());
    QCOMPARE(d.Combo3[3]->geometry(), d.Combo3[1]->geometry());
    QCOMPARE(d.Combo4[2]->pos(), d.Combo4[0]->pos());
    // labels end 100 twips before their control
    QCOMPARE(d.Label1[0]->geometry().right() + 1, d.Text1[0]->x() - kit::Twips(100));
    QCOMPARE(d.Label2[13]->geometry().right() + 1, d.Combo1[13]->x() - kit::Twips(100));

    // limit number 11 is limit channel 1, but only for the dialog
    QCOMPARE(d.EditNo(), 1);
    QCOMPARE(ModGlobeV::EditChannelNo, 11);
    QVERIFY(ModGlobeV::EditChannel == shown);
    QVERIFY(ModGlobeV::WorkingRadioData == data);
    QVERIFY(ModDataDefine::WorkingChannels == channels);
    QVERIFY(msg_->shown.empty());
  }
};

QTEST_MAIN(FrmCHEditTest)
#include "FrmCHEditTest.moc"
