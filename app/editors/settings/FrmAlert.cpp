/*
 * Builds the alert settings dialog and moves one AlertRecord between its controls and the data
 * through a Profile of callbacks. FirstModel supplies the record's read and write, the used
 * channel numbers, the coded DTMF memories and the five-tone codes in use. Build creates and
 * places the widgets once, and Form_Load captions them, fills the lists, copies the record into
 * AlertCopy and shows it. While loading_ is set, the change handlers do nothing and ShowAlertData
 * applies the enable rules itself. OK reads every control back into AlertCopy and passes it to
 * WriteAlert.
 */
#include "app/editors/settings/FrmAlert.h"

#include "app/editors/settings/ModOptionKeys.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPubFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>


using Module1::LangId;

namespace {

constexpr double kLabelGap = 100;  // twips between a label and its list

QString Text(int id) { return kit::LangText(id); }

using ModOptionKeys::Numbers;

// Selects by position, so stored bytes that equal positions map directly to entries.
void Select(QComboBox* list, int position) { ModPubFun::SelectComboItem(*list, position); }

// Current position as a byte; with Select it forms the pair used on show and on OK.
Byte Index(const QComboBox* list) { return static_cast<Byte>(ModPubFun::ComboPosition(*list)); }

// Reads the shown text as a number, or returns fallback when it is not one; used for lists whose
// texts are the values themselves.
long Number(const QComboBox* list, long fallback) {
  return ModPubFun::TextToLongOr(list->currentText().toStdString(), fallback);
}

}  // namespace

// Each callback reads the working record when it is called, not when the profile is built;
// ChannelTextOffset 1 shows channel n as n + 1.
FrmAlert::Profile FrmAlert::FirstModel() {
  Profile p;
  p.ReadAlert = [] { return ModGlobeV::WorkingRadioData.Signal.Alert; };
  p.WriteAlert = [](const AlertRecord& r) { ModGlobeV::WorkingRadioData.Signal.Alert = r; };
  p.ChannelEntries = [] {
    return ModDataDefine::UsedChannelNumbers(ModDataDefine::WorkingChannels,
                                             ModGlobeV::WorkingRadioData.ChannelCount);
  };
  p.ChannelTextOffset = 1;
  p.CodedDtmfMemories = [] { return CodedMemories(ModGlobeV::WorkingRadioData.Signal.DTMF); };
  p.FiveToneCodesInUse = [] {
    return CodesInUse(ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries);
  };
  p.LoneWorkerShown = true;
  return p;
}

// Positions from 0 of the DTMF memories with a nonzero code length; the ID list shows them as M1,
// M2 and so on.
std::vector<int> FrmAlert::CodedMemories(const DTMFRecord& dtmf) {
  std::vector<int> v;
  for (int i = 0; i < DTMFMemoryCount; ++i)
    if (dtmf.Memories[static_cast<std::size_t>(i)].CodeLen > 0) v.push_back(i);
  return v;
}

// Indexes of the five-tone entries not flagged empty.
std::vector<int> FrmAlert::CodesInUse(std::span<const FiveToneEntry> entries) {
  std::vector<int> v;
  for (std::size_t k = 0; k < entries.size(); ++k)
    if (entries[k].IsEmpty == 0) v.push_back(static_cast<int>(k));
  return v;
}

FrmAlert::FrmAlert(QWidget* parent) : FrmAlert(FirstModel(), parent) {}

FrmAlert::FrmAlert(Profile profile, QWidget* parent)
    : KitDialog(parent), profile_(std::move(profile)) {
  Build();
}

void FrmAlert::Build() {
  setObjectName("FrmAlert");
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(kit::Twips(6600), kit::Twips(6120));

  for (int i = 0; i < 10; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
  }
  // one column, in tab order; the hidden list 7 sits beside the channel selection
  const int column[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
  int row = 0;
  for (int i : column) {
    Combo1[i] = new QComboBox(this);
    // Rows step 360 twips from 240, and lists 0 and 6 are wider. Example: Combo1[9], the ninth
    // list placed, goes to 240 + 360 * 8 = 3120.
    kit::Place(Combo1[i], 2640, 240 + 360 * row++, i == 0 || i == 6 ? 3720 : 2040, 315);
  }
  Combo1[7] = new QComboBox(this);
  kit::Place(Combo1[7], 7000, 240, 1200, 315);
  for (int i = 0; i < 10; ++i) {
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    ModOptionKeys::SetEnterMovesOn(Combo1[i]);
    // Capturing i lets one handler tell the lists apart.
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  }
  // List 7 and its label are hidden, yet ApplyChannelRule still switches list 7's enabled state
  // along with list 8.
  Combo1[7]->hide();
  Label1[7]->hide();

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  // The frame sits below the last list row: row is 9 after the loop, so its top is 240 + 360 * 9 =
  // 3480.
  kit::Place(Frame1, 240, 240 + 360 * row, 6120, 1440);
  Check1 = new QCheckBox(Frame1);
  Check1->setObjectName("Check1");
  kit::Place(Check1, 240, 300, 5640, 300);
  ModOptionKeys::SetEnterMovesOn(Check1);
  connect(Check1, &QCheckBox::stateChanged, this, [this] { Check1_Click(); });
  for (int k = 0; k < 2; ++k) {
    Label2[k] = new QLabel(Frame1);
    Label2[k]->setObjectName(QString("Label2_%1").arg(k));
    Combo2[k] = new QComboBox(Frame1);
    Combo2[k]->setObjectName(QString("Combo2_%1").arg(k));
    kit::Place(Combo2[k], 2400, 660 + 360 * k, 2040, 315);
    ModOptionKeys::SetEnterMovesOn(Combo2[k]);
  }
  // A hidden frame still has its check box and lists read on OK.
  Frame1->setVisible(profile_.LoneWorkerShown);

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 1440, 5520, 1335, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 3600, 5520, 1335, 375);
  connect(CommandOK, &QPushButton::clicked, this, &FrmAlert::CommandOK_Click);
  ModOptionKeys::SetCancel(this, CommandCancel);
}

void FrmAlert::Form_Load() {
  // loading_ keeps Combo1_Click and Check1_Click from acting while the lists are filled and
  // selected.
  loading_ = true;
  SetCaptions();
  InitComboLists();
  // AlertCopy is taken fresh on every load, so a cancelled edit does not carry over.
  AlertCopy = profile_.ReadAlert();
  ShowAlertData();
  loading_ = false;
}

void FrmAlert::SetCaptions() {
  setWindowTitle(Text(LangId(2600)));
  const int ids[10] = {LangId(2602), LangId(2603), LangId(2604), LangId(2605), LangId(2606),
                       LangId(2607), LangId(2608), LangId(2609), LangId(2610), LangId(2611)};
  for (int i = 0; i < 10; ++i) {
    Label1[i]->setText(Text(ids[i]));
    kit::AlignLabel(Label1[i], Combo1[i], kLabelGap);
  }
  Frame1->setTitle(Text(LangId(2612)));
  Check1->setText(Text(LangId(2613)));
  Label2[0]->setText(Text(LangId(2614)));
  kit::AlignLabel(Label2[0], Combo2[0], kLabelGap);
  Label2[1]->setText(Text(LangId(2615)));
  kit::AlignLabel(Label2[1], Combo2[1], kLabelGap);
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmAlert::InitComboLists() {
  const auto fill = ModOptionKeys::Fill;
  fill(Combo1[0],
       {Text(LangId(2630)), Text(LangId(2631)), Text(LangId(2632)), Text(LangId(2633))});
  // Positions 1 and 2 are the DTMF and 5Tone types that InitIDList and OK act on; any other
  // position builds no ID list.
  fill(Combo1[1], {Text(LangId(2436)), "DTMF", "5Tone"});
  // Lists 3 to 5 show 1 to 255, so position = stored time - 1.
  for (int i = 3; i <= 5; ++i) fill(Combo1[i], Numbers(1, 255));
  fill(Combo1[6], {Text(LangId(2634)), Text(LangId(2635))});
  QStringList channels;
  // Only used channel numbers are offered, and the emergency channel is found by its text.
  for (int n : profile_.ChannelEntries()) channels << QString::number(n);
  fill(Combo1[8], channels);
  // One text entry at position 0 comes before 1 to 255, so the cycle byte equals the position.
  fill(Combo1[9], QStringList{Text(LangId(2636))} + Numbers(1, 255));
  fill(Combo2[0], Numbers(1, 254));
  fill(Combo2[1], Numbers(5, 255));
}

void FrmAlert::InitIDList() {
  QComboBox* id = Combo1[2];
  id->clear();
  switch (Combo1[1]->currentIndex()) {
    case 1:
      // The stored group counts from 0 and the text from 1, so group 2 selects M3.
      for (int m : profile_.CodedDtmfMemories()) id->addItem("M" + QString::number(m + 1));
      ModPubFun::SelectComboText(*id, "M" + QString::number(AlertCopy.IDGroup + 1));
      break;
    case 2:
      // Five-tone codes show their own index from 0; with none in use, a single 0 is offered.
      for (int k : profile_.FiveToneCodesInUse()) id->addItem(QString::number(k));
      if (id->count() == 0) id->addItem("0");
      ModPubFun::SelectComboText(*id, QString::number(AlertCopy.IDGroup));
      break;
    default:
      break;  // no ID: the list stays empty
  }
}

void FrmAlert::ApplyModeRule() {
  // Mode position 0 enables only the alarm time; every other mode enables lists 1, 2, 4 and 5
  // instead.
  const bool alarmOnly = Combo1[0]->currentIndex() == 0;
  Combo1[3]->setEnabled(alarmOnly);
  for (int i : {1, 2, 4, 5}) Combo1[i]->setEnabled(!alarmOnly);
}

void FrmAlert::ApplyChannelRule() {
  const int selection = Combo1[6]->currentIndex();
  // Only selections 0 and 1 change anything; any other position leaves lists 7 and 8 as they were.
  if (selection != 0 && selection != 1) return;
  Combo1[7]->setEnabled(selection == 0);
  Combo1[8]->setEnabled(selection == 0);
}

void FrmAlert::ApplyDetectRule() {
  const bool on = Check1->isChecked();
  Combo2[0]->setEnabled(on);
  Combo2[1]->setEnabled(on);
}

void FrmAlert::ShowAlertData() {
  // Order matters: mode and ID type are selected and their rules applied before the ID list is
  // built from the selected type.
  AlertRecord& a = AlertCopy;
  Select(Combo1[0], a.Mode);
  ApplyModeRule();
  Select(Combo1[1], a.IDType);
  InitIDList();
  // Stored times count from 1, so time 1 selects position 0.
  Select(Combo1[3], a.AlarmTime - 1);
  Select(Combo1[4], a.TxTime - 1);
  Select(Combo1[5], a.RxTime - 1);
  Select(Combo1[6], a.ChannelSelect);
  ApplyChannelRule();
  // Example: EmgChannel 0 with offset 1 selects the entry "1".
  ModPubFun::SelectComboText(*Combo1[8],
                             QString::number(a.EmgChannel + profile_.ChannelTextOffset));
  Select(Combo1[9], a.Cycle);
  // A flag above 1 counts as 0 and is written so into AlertCopy.
  if (a.AutoDetect > 1) a.AutoDetect = 0;
  kit::SetCheck(Check1, a.AutoDetect);
  ApplyDetectRule();
  ModPubFun::SelectComboText(*Combo2[0], QString::number(a.PreAlert));
  ModPubFun::SelectComboText(*Combo2[1], QString::number(a.LoneWorkerTime));
}

void FrmAlert::Combo1_Click(int index) {
  if (loading_) return;
  if (index == 0) ApplyModeRule();
  else if (index == 1) InitIDList();
  else if (index == 6) ApplyChannelRule();
}

void FrmAlert::Check1_Click() {
  if (!loading_) ApplyDetectRule();
}

void FrmAlert::CommandOK_Click() {
  AlertRecord& a = AlertCopy;
  a.Mode = Index(Combo1[0]);
  a.IDType = Index(Combo1[1]);
  // The group is rebuilt from the shown text. For DTMF the leading M is cut and 1 subtracted, so
  // M3 gives 2 and a non-number gives 1 - 1 = 0. For five-tone the text is the index itself, and
  // any other type or an empty list gives 0.
  const QString id = Combo1[2]->currentText();
  long group = 0;
  if (Combo1[1]->currentIndex() == 1 && !id.isEmpty())
    group = ModPubFun::TextToLongOr(id.mid(1).toStdString(), 1) - 1;
  else if (Combo1[1]->currentIndex() == 2 && !id.isEmpty())
    group = ModPubFun::TextToLongOr(id.toStdString(), 0);
  a.IDGroup = static_cast<Byte>(group);
  // Adding 1 back reverses the position shift used on show.
  a.AlarmTime = static_cast<Byte>(Index(Combo1[3]) + 1);
  a.TxTime = static_cast<Byte>(Index(Combo1[4]) + 1);
  a.RxTime = static_cast<Byte>(Index(Combo1[5]) + 1);
  a.ChannelSelect = Index(Combo1[6]);
  const int offset = profile_.ChannelTextOffset;
  // Example: text "5" with offset 1 stores channel 4; an empty or non-number text falls back to
  // the offset and stores 0.
  a.EmgChannel = static_cast<Integer>(Number(Combo1[8], offset) - offset);
  a.Cycle = Index(Combo1[9]);
  a.AutoDetect = static_cast<Byte>(kit::CheckValue(Check1));
  // Pre-alert and lone-worker time keep their old values when their list shows no number.
  a.PreAlert = static_cast<Byte>(Number(Combo2[0], a.PreAlert));
  a.LoneWorkerTime = static_cast<Byte>(Number(Combo2[1], a.LoneWorkerTime));
  // The record reaches the data only here; Cancel just closes the dialog.
  profile_.WriteAlert(AlertCopy);
  accept();
}

void FrmAlert::CommandCancel_Click() { reject(); }
