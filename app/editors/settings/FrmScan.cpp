/*
 * Edits a scan record through a Profile of callbacks. ReadScan and WriteScan move the record, and
 * ChannelEntries gives the channel numbers offered for the priority lists. ChannelTextOffset
 * converts between a stored channel and its shown number, and ShowStoresRevert decides whether the
 * shown revert entry is taken at load. Form_Load fills the lists, reads the record into ScanCopy
 * and shows it with loading_ set, so change signals store nothing meanwhile. The revert list
 * offers a subset of Combo2's eight texts, chosen by priority mode, and the copy stores revert as
 * a Combo2 index. OK reads every control into the copy and writes it through the profile.
 */
#include "app/editors/settings/FrmScan.h"

#include "app/editors/settings/ModOptionKeys.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

using Module1::LangId;

namespace {

constexpr double kLabelGap = 100;  // twips between a label and its list
constexpr double kOutside = 7600;  // left edge of the lists kept outside the client area

QString Text(int id) { return kit::LangText(id); }

// Time lists: i x 0.1 with one decimal, "." as separator.
QStringList Tenths(int from, int to) {
  QStringList l;
  for (int i = from; i <= to; ++i) l << QString("%1.%2").arg(i / 10).arg(i % 10);
  return l;
}

void Select(QComboBox* list, int position) { ModPubFun::SelectComboItem(*list, position); }

// This returns the list's position as a Byte, the form the scan record's fields take.
Byte Index(const QComboBox* list) { return static_cast<Byte>(ModPubFun::ComboPosition(*list)); }

}  // namespace

// The first model reads and writes WorkingRadioData.Signal.Scan and offers the used channel
// numbers. With an offset of 1, a stored channel 0 shows as "1".
FrmScan::Profile FrmScan::FirstModel() {
  Profile p;
  p.ReadScan = [] { return ModGlobeV::WorkingRadioData.Signal.Scan; };
  p.WriteScan = [](const ScanRecord& r) { ModGlobeV::WorkingRadioData.Signal.Scan = r; };
  p.ChannelEntries = [] {
    return ModDataDefine::UsedChannelNumbers(ModDataDefine::WorkingChannels,
                                             ModGlobeV::WorkingRadioData.ChannelCount);
  };
  p.ChannelTextOffset = 1;
  return p;
}

FrmScan::FrmScan(QWidget* parent) : FrmScan(FirstModel(), parent) {}

FrmScan::FrmScan(Profile profile, QWidget* parent)
    : KitDialog(parent), profile_(std::move(profile)) {
  Build();
}

void FrmScan::Build() {
  setObjectName("FrmScan");
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(kit::Twips(7110), kit::Twips(5175));

  for (int i = 0; i < 13; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
  }
  // one column, in tab order; the priority mode and revert lists are wider
  const int column[] = {0, 1, 2, 4, 6, 7, 8, 9, 10};
  int row = 0;
  for (int i : column) {
    Combo1[i] = new QComboBox(this);
    // The priority-mode list (1) and the revert list (6) are wider than the other lists.
    kit::Place(Combo1[i], 3000, 240 + 360 * row++, i == 1 || i == 6 ? 3855 : 1800, 315);
  }
  // hidden: 3 and 5 beside the priority-channel lists, 11 and 12 outside the client area
  Combo1[3] = new QComboBox(this);
  kit::Place(Combo1[3], 4920, 600, 600, 315);
  Combo1[5] = new QComboBox(this);
  kit::Place(Combo1[5], 4920, 960, 600, 315);
  Combo1[11] = new QComboBox(this);
  kit::Place(Combo1[11], kOutside, 240, 1800, 315);
  Combo1[12] = new QComboBox(this);
  kit::Place(Combo1[12], kOutside, 600, 1800, 315);
  // Every list gets a name and a change handler, including the hidden ones created after the
  // column.
  for (int i = 0; i < 13; ++i) {
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    ModOptionKeys::SetEnterMovesOn(Combo1[i]);
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  }
  for (int i : {3, 5, 11, 12}) {
    Combo1[i]->hide();
    Label1[i]->hide();
  }

  Check1 = new QCheckBox(this);
  Check1->setObjectName("Check1");
  // The nine lists fill rows 0-8, so the beep switch sits on row 9.
  kit::Place(Check1, 3000, 240 + 360 * row, 3855, 315);
  ModOptionKeys::SetEnterMovesOn(Check1);

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 1800, 4560, 1335, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 3960, 4560, 1335, 375);
  connect(CommandOK, &QPushButton::clicked, this, &FrmScan::CommandOK_Click);
  ModOptionKeys::SetCancel(this, CommandCancel);

  // the revert texts, as wide as the revert list that shows them
  Combo2 = new QComboBox(this);
  Combo2->setObjectName("Combo2");
  // Combo2 holds all eight revert texts. Its index is the value ScanCopy.Revert stores, and the
  // revert list is matched against it by text.
  kit::Place(Combo2, kOutside, 960, 3855, 315);
  Combo2->hide();
}

void FrmScan::Form_Load() {
  loading_ = true;
  SetCaptions();
  InitComboLists();
  // The record is read only after the lists are filled, so ShowScanData can select entries in
  // them.
  ScanCopy = profile_.ReadScan();
  ShowScanData();
  loading_ = false;
}

void FrmScan::SetCaptions() {
  setWindowTitle(Text(LangId(2400)));
  const std::pair<int, int> labels[] = {{0, LangId(2402)},  {1, LangId(2403)},  {2, LangId(2404)},
                                        {4, LangId(2405)},  {6, LangId(2406)},  {7, LangId(2407)},
                                        {8, LangId(2408)},  {9, LangId(2409)},  {10, LangId(2410)},
                                        {11, LangId(2411)}, {12, LangId(2412)}};
  for (const auto& [i, id] : labels) Label1[i]->setText(Text(id));
  Label1[3]->setText("-");
  Label1[5]->setText("-");
  for (int i = 0; i < 13; ++i)
    if (i != 3 && i != 5) kit::AlignLabel(Label1[i], Combo1[i], kLabelGap);
  Check1->setText(Text(LangId(2413)));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmScan::InitComboLists() {
  const auto fill = ModOptionKeys::Fill;
  const QString off = Text(LangId(2430));
  const QString priority = Text(LangId(2403));
  const QString back = Text(LangId(2433));
  fill(Combo1[0], {off, Text(LangId(2431))});
  fill(Combo1[1], {off, priority + "1", priority + "2", priority + "1" + " + " + priority + "2"});

  QStringList channels;
  // Priority channels are shown as numbers and selected by text, so the list position need not
  // equal the channel.
  for (int n : profile_.ChannelEntries()) channels << QString::number(n);
  fill(Combo1[2], channels);
  fill(Combo1[4], channels);

  const QString selected = Text(LangId(2432));
  fill(Combo2, {selected, selected + " + " + back, priority + "1", priority + "2",
                Text(LangId(2434)), Text(LangId(2435)), priority + "1" + " + " + back,
                priority + "2" + " + " + back});
  // Tenths(5, 50) gives 46 entries, "0.5" to "5.0", so position 0 stands for 0.5.
  fill(Combo1[7], Tenths(5, 50));
  fill(Combo1[8], Tenths(5, 50));
  fill(Combo1[9], Tenths(1, 50));
  fill(Combo1[10], Tenths(1, 50));
  fill(Combo1[11],
       {Text(LangId(2436)), Text(LangId(2437)), Text(LangId(2438)), Text(LangId(2439))});
  QStringList wait;
  // The wait list runs "50" to "6375" in steps of 25. A position is WaitTime - 2.
  for (int i = 2; i <= 255; ++i) wait << QString::number(25 * i);
  fill(Combo1[12], wait);
}

QString FrmScan::ChannelText(int field) const {
  return QString::number(field + profile_.ChannelTextOffset);
}

void FrmScan::InitRevertList() {
  QComboBox* revert = Combo1[6];
  // Blocking signals keeps the clear and refill from reaching Combo1_Click(6), which would take an
  // entry while the list is half built.
  const QSignalBlocker quiet(revert);
  revert->clear();
  std::vector<int> offered;
  // Each priority mode drops the revert entries that name an unused priority channel. Priority 1
  // alone, for example, loses entries 3 and 7. The same switch enables the priority lists the mode
  // uses.
  switch (Combo1[1]->currentIndex()) {
    case 0:
      offered = {0, 1, 4, 5};
      break;
    case 1:
      Combo1[2]->setEnabled(true);
      Combo1[3]->setEnabled(true);
      offered = {0, 1, 2, 4, 5, 6};
      break;
    case 2:
      Combo1[4]->setEnabled(true);
      Combo1[5]->setEnabled(true);
      offered = {0, 1, 3, 4, 5, 7};
      break;
    case 3:
      for (int i = 2; i <= 5; ++i) Combo1[i]->setEnabled(true);
      offered = {0, 1, 2, 3, 4, 5, 6, 7};
      break;
    default:
      break;
  }
  for (int m : offered) revert->addItem(Combo2->itemText(m));
  // Nothing is selected here. Callers select the stored revert by its text afterwards.
  revert->setCurrentIndex(-1);
}

void FrmScan::UpdateScanEnables() {
  const int mode = Combo1[0]->currentIndex();
  // Mode 0 disables every list. Mode 1 enables them all, then disables the priority lists the
  // priority mode does not use. Any other mode leaves the enables as they are.
  if (mode == 0) {
    for (int i = 1; i <= 12; ++i) Combo1[i]->setEnabled(false);
    Check1->setEnabled(false);
  } else if (mode == 1) {
    for (int i = 1; i <= 12; ++i) Combo1[i]->setEnabled(true);
    Check1->setEnabled(true);
    switch (Combo1[1]->currentIndex()) {
      case 0:
        for (int i = 2; i <= 5; ++i) Combo1[i]->setEnabled(false);
        break;
      case 1:
        Combo1[4]->setEnabled(false);
        Combo1[5]->setEnabled(false);
        break;
      case 2:
        Combo1[2]->setEnabled(false);
        Combo1[3]->setEnabled(false);
        break;
      default:
        break;
    }
  }
}

void FrmScan::ShowScanData() {
  ScanRecord& s = ScanCopy;
  Select(Combo1[0], s.Mode);
  Select(Combo1[1], s.PriorityMode);
  ModPubFun::SelectComboText(*Combo1[2], ChannelText(s.Priority1));
  ModPubFun::SelectComboText(*Combo1[4], ChannelText(s.Priority2));
  // The priority lists start disabled, and InitRevertList then enables those the priority mode
  // uses.
  for (int i = 2; i <= 5; ++i) Combo1[i]->setEnabled(false);
  InitRevertList();
  // A stored entry this priority mode does not offer shows the first one offered; the copy
  // keeps the stored value until OK or a change of the priority mode, unless the model takes
  // the shown entry at once.
  ModPubFun::SelectComboText(*Combo1[6], ModPubFun::GetComboItem(*Combo2, s.Revert));
  if (profile_.ShowStoresRevert) TakeShownRevert();
  Select(Combo1[7], s.ResumeA);
  Select(Combo1[8], s.ResumeB);
  Select(Combo1[9], s.RxDelay);
  Select(Combo1[10], s.TxDelay);
  Select(Combo1[11], s.ScanType);
  // A stored WaitTime of 2 selects position 0, "50".
  Select(Combo1[12], s.WaitTime - 2);
  // A Beep above 1 is reset to 0 in the copy, so the switch shows off.
  if (s.Beep > 1) s.Beep = 0;
  kit::SetCheck(Check1, s.Beep);
  UpdateScanEnables();
  // The loaded copy is written back at once, with Beep normalised and possibly the shown revert
  // taken, even if the dialog is later cancelled.
  profile_.WriteScan(ScanCopy);
}

void FrmScan::TakeShownRevert() {
  ScanCopy.Revert =
      static_cast<Byte>(ModPubFun::GetComboIndex(*Combo2, Combo1[6]->currentText(), 0));
}

void FrmScan::Combo1_Click(int index) {
  if (loading_) return;
  switch (index) {
    case 0:
      UpdateScanEnables();
      break;
    case 1: {
      // The revert list is rebuilt for the new mode and the stored revert is reselected quietly.
      // The shown entry is then taken, so a revert the new mode does not offer is replaced by the
      // entry shown.
      InitRevertList();
      UpdateScanEnables();
      {
        const QSignalBlocker quiet(Combo1[6]);
        ModPubFun::SelectComboText(*Combo1[6], ModPubFun::GetComboItem(*Combo2, ScanCopy.Revert));
      }
      TakeShownRevert();
      break;
    }
    case 6:
      TakeShownRevert();
      break;
    default:
      break;
  }
}

void FrmScan::CommandOK_Click() {
  ScanRecord& s = ScanCopy;
  s.Mode = Index(Combo1[0]);
  s.PriorityMode = Index(Combo1[1]);
  const int offset = profile_.ChannelTextOffset;
  // Parsing falls back to the offset, so an empty or non-numeric text stores channel 0.
  s.Priority1 = static_cast<Integer>(
      ModPubFun::TextToLongOr(Combo1[2]->currentText().toStdString(), offset) - offset);
  s.Priority2 = static_cast<Integer>(
      ModPubFun::TextToLongOr(Combo1[4]->currentText().toStdString(), offset) - offset);
  // The revert is taken again, since a list never touched after load may still show an entry that
  // differs from the stored value.
  TakeShownRevert();
  s.ResumeA = Index(Combo1[7]);
  s.ResumeB = Index(Combo1[8]);
  s.RxDelay = Index(Combo1[9]);
  s.TxDelay = Index(Combo1[10]);
  s.ScanType = Index(Combo1[11]);
  // Adding 2 undoes the offset used when showing, so position 0 is stored as 2.
  s.WaitTime = static_cast<Byte>(Index(Combo1[12]) + 2);
  s.Beep = static_cast<Byte>(kit::CheckValue(Check1));
  profile_.WriteScan(ScanCopy);
  accept();
}

void FrmScan::CommandCancel_Click() { reject(); }
