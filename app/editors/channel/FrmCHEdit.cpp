/*
 * Edits one channel of the list picked by ModGlobeV::ChannelListKind (0 the normal table, 1 the
 * limit channels, 2 and 3 the two hyper sets) in a dialog whose shared controls come from
 * FrmCHEditBase. The constructor builds, places and chains the controls. LoadChannel takes
 * ModGlobeV::EditChannelNo, corrects it, copies the matching record into editChannel_, and
 * ShowChannel spreads that record over the lists, boxes and checks. On OK the number is checked
 * against its table's range; the channel is then rewritten, appended or deleted, depending on
 * whether the receive box holds a number and whether the channel exists. BuildAndStore reads the
 * controls back into a record and writes it to the table of the kind.
 */
#include "app/editors/channel/FrmCHEdit.h"

#include "app/editors/channel/ModCHEditInput.h"
#include "app/kit/Kit.h"
#include "common/model/Frequency.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModSelfKillStun.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModToneTable.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

using namespace ModCHEditInput;
using kit::LangText;

namespace {

// Sizes of the controls in twips.
constexpr double kTextH = 285;
constexpr double kComboH = 315;
constexpr double kCheckH = 255;
constexpr double kInputW = 1335;  // the input column's boxes and lists
constexpr double kToneW = 1095;   // tone and code lists beside them
constexpr double kLabelGap = 100;

// Index of a used normal channel of that number, or -1.
int FindNormal(int channelNo) {
  // Searches only the used part of WorkingChannels, front to back, so when numbers repeat the
  // earliest match is the one edited and overwritten.
  const int count = ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount);
  for (int i = 0; i < count; ++i)
    if (ModDataDefine::WorkingChannels[i].ChannelNo == channelNo) return i;
  return -1;
}

// Conversions between Qt strings and the std::string the model functions take and return.
std::string Std(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent) : FrmCHEditBase(parent) {
  // Controls must exist before they are placed and chained into the tab order, so these three
  // calls keep this order.
  BuildControls();
  PlaceControls();
  SetTabOrder();
}

FrmCHEdit::~FrmCHEdit() = default;

// ---------------------------------------------------------------- controls

void FrmCHEdit::BuildControls() {
  // The shared lists and labels come from the base call; Text3, Label3 and Label4 below belong to
  // this dialog alone.
  BuildCommonControls(7590, 5850, Combo1, Label2);
  Check7->setText("SM/AM Auto");
  Text3 = new QLineEdit(this);
  Text3->setObjectName("Text3");
  SetupTextBox(Text3, FreqChars(), 5);
  // The five-tone PTT-ID list lies outside the dialog; it takes no focus, so nothing unseen can
  // change the DTMF PTT-ID through it.
  Combo1[8]->setFocusPolicy(Qt::NoFocus);
  Label3 = new QLabel("PTTID Code", this);
  Label3->setObjectName("Label3");
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");

  // hidden from the start
  for (QWidget* w : std::vector<QWidget*>{Text1[1], Text1[8], Text1[9], Text2, Label3, Check6, Check7,
                                         Combo1[12], Label2[12], Combo1[14], Label2[14], Combo2,
                                         Label1[1], Combo1[7], Label2[7], Combo1[8], Label2[8]})
    w->hide();

  // The filters let eventFilter run the lost-focus handling of the receive box and the custom tone
  // box.
  Text1[0]->installEventFilter(this);
  Text3->installEventFilter(this);
}

void FrmCHEdit::PlaceControls() {
  // input column
  kit::Place(Text1[0], 2160, 240, kInputW, kTextH);
  kit::Place(Text1[10], 2160, 600, kInputW, kTextH);
  // The six name boxes sit side by side, 240 twips apart: k = 5 starts at 2160 + 1200 = 3360 and
  // ends at 3600, where Text1(8) begins.
  for (int k = 0; k < 6; ++k) kit::Place(Text1[2 + k], 2160 + 240 * k, 1080, 240, kTextH);
  kit::Place(Text1[8], 3600, 1080, 240, kTextH);
  kit::Place(Text1[9], 3840, 1080, 240, kTextH);
  const struct { int index; double top; } rows[] = {{0, 1440}, {1, 1800}, {2, 2160}, {5, 2520},
                                                    {10, 2880}, {4, 3240}, {9, 3600}, {7, 3960},
                                                    {6, 4320}, {13, 4680}, {15, 5040}, {16, 5400}};
  // Each row is 360 twips below the last, from 1440 to 5400. List 9 is placed here and again below
  // with a wider box; the later placement is the one that holds, so the two calls must stay in
  // this order.
  for (const auto& r : rows) kit::Place(Combo1[r.index], 2160, r.top, kInputW, kComboH);
  // The squelch list offers "CTCSS/DCS and Signalling": it runs on over the empty part of its
  // row, above the custom-tone caption.
  kit::Place(Combo1[9], 2160, 3600, 2640, kComboH);
  // The decode CTCSS list and the decode DCS list share one spot, as do the encode pair below;
  // ShowChannel hides all four before the tones are shown.
  kit::Place(Combo3[0], 3600, 2520, kToneW, kComboH);
  kit::Place(Combo3[2], 3600, 2520, kToneW, kComboH);
  kit::Place(Check2[0], 4800, 2550, 1000, kCheckH);
  kit::Place(Combo3[1], 3600, 2880, kToneW, kComboH);
  kit::Place(Combo3[3], 3600, 2880, kToneW, kComboH);
  kit::Place(Check2[1], 4800, 2910, 1000, kCheckH);
  // The three Combo4 code lists share one spot beside the signalling list.
  for (QComboBox* c : Combo4) kit::Place(c, 3600, 3240, kToneW, kComboH);
  kit::Place(Check3, 4800, 3270, 1000, kCheckH);

  // right column
  kit::Place(Check1, 5040, 240, 2400, kCheckH);
  kit::Place(Check5, 5040, 600, 2400, kCheckH);
  kit::Place(Check7, 5040, 960, 2400, kCheckH);
  kit::Place(Frame1, 4920, 1320, 2520, 900);
  kit::Place(Check4[0], 120, 180, 2280, kCheckH);
  kit::Place(Check4[1], 120, 540, 2280, kCheckH);
  kit::Place(Label4, 4680, 4200, 2400, 240);
  kit::Place(Text3, 4680, 4440, kToneW, kTextH);
  kit::Place(CommandOK, 4560, 5160, 1215, 375);
  kit::Place(CommandCancel, 6000, 5160, 1215, 375);

  // below the client area: the offset row and the lists nobody sees
  kit::Place(Combo2, 2160, 6000, kInputW, kComboH);
  kit::Place(Text1[1], 3600, 6000, kInputW, kTextH);
  kit::Place(Combo1[3], 2160, 6360, kInputW, kComboH);
  kit::Place(Combo1[11], 2160, 6720, 2640, kComboH);  // the squelch texts, as wide as list 9
  kit::Place(Combo1[12], 2160, 7080, kInputW, kComboH);
  kit::Place(Combo1[14], 2160, 7440, kInputW, kComboH);
  kit::Place(Label2[11], 600, 6720, 1440, 240);
  kit::Place(Label3, 3600, 6360, 1200, 240);
  kit::Place(Text2, 4800, 6360, 800, kTextH);
  kit::Place(Check6, 3600, 6720, 1200, kCheckH);
  // right of the client area: the five-tone PTT-ID list
  kit::Place(Combo1[8], 9240, 3960, kInputW, kComboH);
  // Label2(15) keeps its own place, ending 100 twips before its list; every other label is
  // aligned to its control at load
  kit::Place(Label2[15], 960, 5070, 1100, 240);
  Label2[15]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FrmCHEdit::SetTabOrder() {
  std::vector<QWidget*> order{Text1[0], Text1[10]};
  for (int i = 2; i <= 9; ++i) order.push_back(Text1[i]);
  for (QWidget* w : std::vector<QWidget*>{
           Combo1[0], Combo1[1], Combo1[2], Combo1[5], Combo3[0], Combo3[2], Check2[0], Combo1[10],
           Combo3[1], Combo3[3], Check2[1], Combo1[4], Combo4[0], Combo4[1], Combo4[2], Check3,
           Combo1[9], Combo1[7], Combo1[6], Combo1[13], Combo1[15], Combo1[16], Check1, Check5,
           Check7, Check4[1], Text3, CommandOK, CommandCancel, Combo2, Text1[1], Combo1[8],
           Combo1[12], Check6, Text2, Combo1[3], Combo1[11], Combo1[14], Check4[0]})
    order.push_back(w);
  // Each call links one control to the next, so the whole vector becomes a single tab chain; the
  // hidden and off-dialog controls come after Cancel, at its end.
  for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

// ---------------------------------------------------------------- load and unload

void FrmCHEdit::PublishShown() {
  // Copies out the record and the number as corrected by LoadChannel, e.g. a limit number 0 that
  // LoadChannel turned into 1.
  ModGlobeV::EditChannel = editChannel_;
  ModGlobeV::EditChannelNo = editNo_;
}

bool FrmCHEdit::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    // only a move of the focus to another control counts as leaving the box
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      if (watched == Text1[0]) Text1_LostFocus(0);
      else if (watched == Text3) Text3_LostFocus();
    }
  }
  // The event always goes on to the base filter, so the lost-focus handling never swallows it.
  return KitDialog::eventFilter(watched, e);
}

// ---------------------------------------------------------------- captions and lists

void FrmCHEdit::SetCaptions() {
  std::vector<QComboBox*> lists(Combo1.begin(), Combo1.end());
  lists.push_back(Combo2);
  lists.insert(lists.end(), Combo3.begin(), Combo3.end());
  // While the blockers live, filling and retitling the lists fires no change handler; they are
  // released when the function returns. Combo4 is not blocked here.
  std::vector<QSignalBlocker> blockers(lists.begin(), lists.end());

  setWindowTitle(LangText(1300));
  Label1[0]->setText(LangText(1101));
  Label1[1]->setText(LangText(1102));
  Label1[2]->setText(LangText(1103));
  Label1[3]->setText(LangText(1140));
  kit::AlignLabel(Label1[0], Text1[0], kLabelGap);
  kit::AlignLabel(Label1[1], Combo2, kLabelGap);
  kit::AlignLabel(Label1[2], Text1[2], kLabelGap);
  // Label1(1) is aligned to the direction list Combo2 and Label1(3) to the transmit box Text1(10),
  // not to Text1 boxes of the same index.
  kit::AlignLabel(Label1[3], Text1[10], kLabelGap);

  Label2[0]->setText(LangText(1104));
  Label2[1]->setText(LangText(1106));
  Label2[2]->setText(LangText(1109));
  Label2[3]->setText(LangText(1114));
  Label2[4]->setText(LangText(1110));
  Label2[5]->setText(LangText(1107) + " " + LangText(1112));
  Label2[6]->setText(LangText(4023));
  Label2[7]->setText(LangText(4021));
  Label2[8]->setText(LangText(4022));
  Label2[9]->setText(LangText(4020));
  Label2[10]->setText(LangText(1107) + " " + LangText(1113));
  Label2[12]->setText(LangText(1116));
  Label2[13]->setText(LangText(4024));
  Label2[15]->setText(LangText(4022));
  Label2[16]->setText(LangText(4027));
  Check1->setText(LangText(1105));
  Check2[0]->setText(LangText(1301));
  Check2[1]->setText(LangText(1301));
  Check4[0]->setText(LangText(1207));
  Check4[1]->setText(LangText(1114));
  Check5->setText(LangText(4026));
  Label2[16]->setText(LangText(1111));

  kit::AlignLabel(Label2[16], Combo1[16], kLabelGap);
  // Label2(11) and Label2(15) are left out: the first belongs to the list below the client area,
  // the second keeps its own place.
  for (int i = 0; i <= 10; ++i) kit::AlignLabel(Label2[i], Combo1[i], kLabelGap);
  for (int i = 12; i <= 14; ++i) kit::AlignLabel(Label2[i], Combo1[i], kLabelGap);

  SetItem(Combo1[5], 0, LangText(1206));
  SetItem(Combo1[10], 0, LangText(1206));

  // The scrambler list is addressed by position: ShowChannel selects entry ch.Scrambler, so a
  // stored 10 shows the eleventh entry, the first of the two text entries.
  SetItem(Combo1[6], 0, LangText(1755));
  for (int n = 1; n <= 9; ++n) SetItem(Combo1[6], n, QString::number(n));
  SetItem(Combo1[6], 10, LangText(1115) + "1");
  SetItem(Combo1[6], 11, LangText(1115) + "2");

  // The DCS lists are filled here, at caption time, rather than in InitLists.
  FillDCSLists(Combo3[2], Combo3[3]);

  Label4->setText(LangText(4030));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmCHEdit::InitLists() {
  std::vector<QComboBox*> lists(Combo1.begin(), Combo1.end());
  lists.push_back(Combo2);
  lists.insert(lists.end(), Combo3.begin(), Combo3.end());
  lists.insert(lists.end(), Combo4.begin(), Combo4.end());
  std::vector<QSignalBlocker> blockers(lists.begin(), lists.end());

  // the custom tone closes the CTCSS lists, once
  const int last = Combo3[0]->count() - 1;
  // The custom-tone entry is added only while the decode CTCSS list still ends in a number, so a
  // second call adds nothing; the encode list is assumed to be in step with the decode one.
  if (last >= 0 && freq::IsNumber(Std(Combo3[0]->itemText(last)))) {
    Combo3[1]->addItem(LangText(4031));
    Combo3[0]->addItem(LangText(4031));
  }

  // Only the step list and the signalling list are cleared before being filled.
  Combo1[0]->clear();
  Combo1[0]->addItems({"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"});
  Combo1[1]->addItems({"25KHz", "20KHz", "12.5KHz"});
  Combo1[3]->addItem(LangText(1202));
  Combo1[3]->addItem(LangText(1203));
  Combo1[2]->addItem(LangText(1204));
  Combo1[2]->addItem(LangText(1221) + "1");
  Combo1[2]->addItem(LangText(1221) + "2");
  Combo1[2]->addItem(LangText(1205));
  SetItem(Combo1[5], 0, LangText(1206));
  SetItem(Combo2, 0, LangText(1210));

  Combo1[4]->clear();
  Combo1[4]->addItems({LangText(1206), "DTMF", "2Tone", "5Tone"});
  // These four were hidden in BuildControls and are shown again here. Combo1(8) then counts as
  // shown while it lies outside the dialog, which is why it takes no focus.
  for (QWidget* w : {static_cast<QWidget*>(Label2[7]), static_cast<QWidget*>(Combo1[7]),
                     static_cast<QWidget*>(Label2[8]), static_cast<QWidget*>(Combo1[8])})
    w->show();

  // The DTMF and five-tone PTT-ID lists get the same four entries, so the same position means the
  // same choice in both.
  for (int k : {7, 8}) {
    Combo1[k]->addItem(LangText(1755));
    Combo1[k]->addItem(LangText(4080));
    Combo1[k]->addItem(LangText(4081));
    Combo1[k]->addItem(LangText(4082));
  }
  for (int k : {9, 11}) {
    Combo1[k]->addItem(LangText(4075));
    Combo1[k]->addItem(LangText(4076));
    Combo1[k]->addItem(LangText(4077));
    Combo1[k]->addItem(LangText(4078));
    Combo1[k]->addItem(LangText(4079));
  }
  Combo1[15]->addItems({"FM", "AM"});
  Combo1[16]->addItems({LangText(1755), "Skip", "P Scan"});
  const auto& signal = ModGlobeV::WorkingRadioData.Signal;
  // The shared code lists receive only the two-tone and five-tone codes that are in use in the
  // radio's signalling data.
  FillSharedLists(CodesInUse(signal.TwoTone.Entries), CodesInUse(signal.FiveTone.Entries));

  // Filled lists start without a selection; showing the channel selects what it shows.
  for (QComboBox* c : lists) c->setCurrentIndex(-1);
}

// ---------------------------------------------------------------- loading and showing

void FrmCHEdit::LoadChannel() {
  const int kind = ModGlobeV::ChannelListKind;
  int no = ModGlobeV::EditChannelNo;
  switch (kind) {
    case 0: {
      // A normal channel missing from the table is shown as a new empty channel under the
      // asked-for number; this number is not range-checked here, only on OK.
      const int i = FindNormal(no);
      editChannel_ = i >= 0 ? ModDataDefine::WorkingChannels[i] : ModFreDataFun::NewEmptyChannel(no);
      ShowNameBoxes(true);
      break;
    }
    case 1:
      // An out-of-range limit number falls back to 1, and a limit slot with Valid 0 is shown as a
      // new empty channel.
      if (no > MaxLimitChannels || no < 1) no = 1;
      editChannel_ = ModGlobeV::WorkingRadioData.LimitChannels[no - 1];
      if (editChannel_.Valid == 0) editChannel_ = ModFreDataFun::NewEmptyChannel(no);
      ShowNameBoxes(true);
      break;
    case 2:
    case 3:
      if (no > HyperChannelsPerSet || no < 1) no = 1;
      // kind - 2 picks hyper set 0 or 1; hyper channels show no name boxes.
      editChannel_ = ModHyperChannel::ReadHyperChannel(no, kind - 2);
      ShowNameBoxes(false);
      break;
    default:
      editChannel_ = ModFreDataFun::NewEmptyChannel(no);
      ShowNameBoxes(true);
      break;
  }
  // The corrected number is what OK checks and stores under.
  editNo_ = no;
  ShowChannel();
}

void FrmCHEdit::ShowNameBoxes(bool visible) {
  Label1[2]->setVisible(visible);
  for (int i = 2; i <= 7; ++i) Text1[i]->setVisible(visible);
}

void FrmCHEdit::ShowChannel() {
  ChannelRecord& ch = editChannel_;
  // Every tone and code list starts hidden; the tone and code calls further down decide what is
  // seen.
  for (QWidget* w : std::vector<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                         Combo4[1], Combo4[2], Check2[0], Check2[1], Check3,
                                         Label2[3], Combo1[3], Combo1[11], Label2[11]})
    w->hide();

  // frequencies
  SetRxText(Q(ModShowFreFun::DigitsToFreqText(ch.RxFreq.raw())));
  {
    // Blocked so that selecting the stored direction does not run the direction list's change
    // handling while the boxes are still being filled.
    const QSignalBlocker block(Combo2);
    SelectPosition(Combo2, ch.Direction);
  }
  Text1[1]->setText(Q(ModShowFreFun::DigitsToOffsetText(ch.Offset.raw())));
  QString tx;
  // The transmit text is worked out from the boxes just filled, so the receive, direction and
  // offset controls must be set first. E.g. receive 145, offset 0.6 and direction 1 give 144.4;
  // direction 2 gives 145.6; any other direction gives the receive frequency. A receive frequency
  // outside the main bands leaves the transmit box empty.
  const auto rx = freq::ParseMHz(Std(Text1[0]->text()));
  if (rx && ModHyper::IsInMainBands(*rx)) {
    const auto offset = freq::ParseMHz(Std(Text1[1]->text()));
    const int direction = Combo2->currentIndex();
    Freq10 t = *rx;
    if (offset && direction == 1) t = *rx - *offset;
    if (offset && direction == 2) t = *offset + *rx;
    tx = Q(freq::FormatMHz(t, 1, 5));
  }
  Text1[10]->setText(tx);

  // name, one character a box
  ShowNameInBoxes(Text1, 6, ModShowFreFun::GetFixedText(ch.Name));

  {
    const QSignalBlocker b0(Combo1[0]), b1(Combo1[1]), b2(Combo1[2]);
    SelectPosition(Combo1[0], ch.Step);
    SelectPosition(Combo1[1], ch.Bandwidth);
    // ch refers to editChannel_, so an out-of-range power is cleared in the held record too, not
    // only in what the list shows.
    if (ch.TxPower > 3) ch.TxPower = 0;
    SelectItemAt(Combo1[2], ch.TxPower);
  }

  SetSignalling(ch.Signalling);
  SetCombo1(5, ch.RxToneType);
  SetCombo1(10, ch.TxToneType);
  {
    const QSignalBlocker block(Combo1[6]);
    SelectItemAt(Combo1[6], ch.Scrambler);
  }
  SetCombo1(7, ch.DTMFPTTID);

  SelectStoredSquelch(ch.Squelch);
  {
    const QSignalBlocker block(Combo1[13]);
    SelectItemAt(Combo1[13], ch.BusyLock);
  }
  kit::SetCheck(Check1, ch.TxProhibit);
  SetCheck4(0, ch.Reverse);
  SetCheck4(1, ch.TalkAround);
  RebuildSquelchList();
  kit::SetCheck(Check5, ch.Compander);
  {
    const QSignalBlocker block(Combo1[16]);
    SelectItemAt(Combo1[16], ch.ScanSkip);
  }

  // the code list of the signalling, and the tones
  ShowStoredCodeList(Combo4, ch.Signalling, ch.DTMFCodeNo, ch.TwoToneNo, ch.FiveToneNo);
  ShowTone(0, ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert);
  ShowTone(1, ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert);

  // The stored value is turned into its item text and back into a position; text the list does not
  // hold gives -1, and std::max turns that into 0 (FM).
  SetCombo1(15, std::max(0, Combo1[15]->findText(ModPubFun::GetComboItem(*Combo1[15], ch.FMAM))));
  kit::SetCheck(Check7, ch.SMAMAuto);
  Text3->setText(TenthsText(ch.CustomCTCSS));

  // A channel without a stored receive frequency shows with its inputs disabled; the receive box
  // is not in that list and stays usable.
  if (HasStoredRxFreq(ch.RxFreq.raw())) EnableChannelInputs();
  else DisableChannelInputs();
}

// ---------------------------------------------------------------- dependent choices

void FrmCHEdit::Combo1_Click(int index) {
  FrmCHEditBase::Combo1_Click(index);
  // The base handling runs first; SM/AM Auto can be ticked only while the FM/AM list is at entry
  // 0.
  if (index == 15) Check7->setEnabled(Combo1[15]->currentIndex() == 0);
}

// ---------------------------------------------------------------- enabling and input fields

void FrmCHEdit::DisableChannelInputs() {
  // The receive box, the hidden Text1(8) and Text1(9), and lists 11 and 14 are not in these lists,
  // so they keep their state.
  for (int i : {10, 1, 2, 3, 4, 5, 6, 7}) Text1[i]->setEnabled(false);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15}) Combo1[i]->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check4[0]),
                     static_cast<QWidget*>(Check4[1]), static_cast<QWidget*>(Check5),
                     static_cast<QWidget*>(Combo1[16]), static_cast<QWidget*>(Check7),
                     static_cast<QWidget*>(Combo2)})
    w->setEnabled(false);
  EnableShownChoices(Combo3, Combo4, Check2, Check3, false);
  Text3->setEnabled(false);
}

void FrmCHEdit::EnableChannelInputs() {
  for (int i : {10, 1, 2, 3, 4, 5, 6, 7}) Text1[i]->setEnabled(true);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15}) Combo1[i]->setEnabled(true);
  for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check4[0]),
                     static_cast<QWidget*>(Check4[1]), static_cast<QWidget*>(Check5),
                     static_cast<QWidget*>(Combo1[16])})
    w->setEnabled(true);
  Check7->setEnabled(Combo1[15]->currentIndex() == 0);
  Combo2->setEnabled(true);
  EnableShownChoices(Combo3, Combo4, Check2, Check3, true);
  Text3->setEnabled(true);
  Text1[0]->setEnabled(true);
  // The band check runs last, since it may disable the FM/AM list just enabled and force it back
  // to entry 0.
  CheckAmBand(Text1[0]->text());
}

void FrmCHEdit::CheckAmBand(const QString& rxText) {
  // Outside the AM band the FM/AM choice is not left to the user: the list is disabled and set to
  // entry 0.
  if (IsAmBand(rxText)) {
    Combo1[15]->setEnabled(true);
    return;
  }
  Combo1[15]->setEnabled(false);
  SetCombo1(15, 0);
}

void FrmCHEdit::Text1_LostFocus(int index) {
  if (index == 0) CheckAmBand(Text1[0]->text());
}

void FrmCHEdit::Text3_LostFocus() {
  Text3->setText(Q(ModDataDefine::NormalizeCTCSSText(Std(Text3->text()))));
}

// ---------------------------------------------------------------- OK and Cancel

void FrmCHEdit::CommandOK_Click() {
  // Normalized here as well, so the value stored is normalized even when the box never lost focus.
  Text3->setText(Q(ModDataDefine::NormalizeCTCSSText(Std(Text3->text()))));
  CompletePttIdCode(Text2);

  const std::string rx = Std(Text1[0]->text());
  // An empty or non-numeric receive box means the channel is to be deleted, or left absent.
  const bool hasRx = !rx.empty() && freq::IsNumber(rx);
  const int kind = ModGlobeV::ChannelListKind;
  const int no = editNo_;
  bool refused = false;
  switch (kind) {
    // Numbers outside the range of the kind's table are refused; an unknown kind refuses nothing.
    case 0: refused = no < 1 || no > MaxChannels; break;
    case 1: refused = no < 1 || no > MaxLimitChannels; break;
    case 2:
    case 3: refused = no < 1 || no > HyperChannelsPerSet; break;
    default: break;
  }
  // Existence is asked only for a number inside the range.
  const bool exists = !refused && ModShowFreFun::ChannelExists(no);
  // A full normal table takes no further channel (possible only with duplicate numbers).
  if (!refused && hasRx && !exists && kind == 0 &&
      ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount) >= MaxChannels)
    refused = true;
  if (refused) {
    platform::MsgBox("Channel ID Error!", platform::vbOKOnly);
    Text1[0]->setFocus();
    return;
  }

  // With no receive frequency and no existing channel nothing is stored, but the grid is still
  // redrawn and the dialog closes.
  if (hasRx) {
    if (exists) ModifyUFreData(no);
    else AddNewUFreData(no);
  } else if (exists) {
    ModFreDataFun::DeleteChannel(no, kind);
  }
  // The grid callback may be unset, hence the check.
  if (ReShowGrid) ReShowGrid(0, no, 0);
  // Channel references are fixed after every OK, whichever of the three outcomes ran.
  ModShowFreFun::FixChannelRefs();
  accept();
}

void FrmCHEdit::ModifyUFreData(int channelNo) {
  const int kind = ModGlobeV::ChannelListKind;
  ChannelRecord start;
  switch (kind) {
    case 0: {
      const int i = FindNormal(channelNo);
      // A normal channel that vanished from the table is reported and nothing is stored; a limit
      // number out of range or an unknown kind returns silently.
      if (i < 0) {
        platform::MsgBox("No Find Data!", platform::vbOKOnly);
        return;
      }
      start = ModDataDefine::WorkingChannels[i];
      break;
    }
    case 1:
      if (channelNo < 1 || channelNo > MaxLimitChannels) return;
      start = ModGlobeV::WorkingRadioData.LimitChannels[channelNo - 1];
      break;
    case 2:
    case 3:
      start = ModHyperChannel::ReadHyperChannel(channelNo, kind - 2);
      break;
    default:
      return;
  }
  // Starting from the stored record keeps every field that the controls do not cover.
  BuildAndStore(start, channelNo, true);
}

void FrmCHEdit::AddNewUFreData(int channelNo) {
  const int kind = ModGlobeV::ChannelListKind;
  // These checks repeat those of CommandOK_Click, so the function refuses by itself when called
  // with a full table or a bad number.
  if (kind == 0 &&
      ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount) >= MaxChannels)
    return;  // a full table stays as it is
  if (kind == 1 && (channelNo < 1 || channelNo > MaxLimitChannels)) return;
  if (kind < 0 || kind > 3) return;
  ChannelRecord start;  // all zeros
  start.ChannelNo = static_cast<Integer>(channelNo);
  BuildAndStore(start, channelNo, false);
}

void FrmCHEdit::BuildAndStore(ChannelRecord rec, int n, bool modify) {
  const int kind = ModGlobeV::ChannelListKind;
  // The record is marked valid before anything else, and the step is read first because the
  // frequency formatting below uses it.
  rec.Valid = 1;
  rec.Step = static_cast<Integer>(Position(Combo1[0]));

  // receive frequency, validated; writing it back runs the box's change handling
  const std::string rx = ModShowFreFun::FormatRxFreq(Std(Text1[0]->text()), rec.Step, 1, kind, n);
  Text1[0]->setText(Q(rx));
  rec.RxFreq = ModShowFreFun::FreqTextToDigits(rx);

  rec.Name = NameOfBoxes(Text1, 6);

  // transmit side: direction and offset from the transmit frequency
  const Freq10 rxValue = freq::ParseMHz(rx).value_or(0);
  // A receive frequency inside the main bands keeps the typed transmit text, or copies the receive
  // text when that box is empty; outside them the transmit box is overwritten with a fixed value,
  // whatever was typed.
  if (ModHyper::IsInMainBands(rxValue)) {
    if (Text1[10]->text().isEmpty()) Text1[10]->setText(Text1[0]->text());
  } else {
    Text1[10]->setText("145");
  }
  const std::string tx = ModShowFreFun::FormatTxFreq(Std(Text1[10]->text()), rec.Step, 1, kind, n);
  const Freq10 txValue = freq::ParseMHz(tx).value_or(0);
  // The direction must be in the record before the offset is computed, because CalcTxByOffset
  // takes rec.Direction.
  rec.Direction = static_cast<Integer>(SetDirectionAndOffset(rxValue, txValue));
  const std::string offset = ModShowFreFun::CalcTxByOffset(Std(Text1[1]->text()), rx, rec.Direction,
                                                           rec.Step, 1, kind, n);
  rec.Offset = ModShowFreFun::FreqTextToDigits(offset);

  ReadListMembers(rec, Combo1, Combo3, Combo4);
  ReadCheckMembers(rec);
  rec.ScanSkip = static_cast<Integer>(Position(Combo1[16]));
  rec.FMAM = static_cast<Integer>(Position(Combo1[15]));
  rec.SMAMAuto = static_cast<Integer>(kit::CheckValue(Check7));

  // The custom tone is stored in tenths of a hertz, read from the normalized text.
  Text3->setText(Q(ModDataDefine::NormalizeCTCSSText(Std(Text3->text()))));
  rec.CustomCTCSS = static_cast<Integer>(TextToTenths(Text3->text()));

  auto& data = ModGlobeV::WorkingRadioData;
  switch (kind) {
    case 0:
      // An edit overwrites the first slot holding the number. A new channel is appended at the
      // used count, e.g. with 5 in use it goes to index 5 and ChannelCount becomes 6; a full table
      // takes nothing.
      if (modify) {
        const int i = FindNormal(n);
        if (i >= 0) ModDataDefine::WorkingChannels[i] = rec;
      } else {
        const int count = ModDataDefine::UsedChannelCount(data.ChannelCount);
        if (count < MaxChannels) {
          ModDataDefine::WorkingChannels[count] = rec;
          data.ChannelCount = static_cast<Integer>(count + 1);
        }
      }
      break;
    case 1:
      // Limit channel n lives at index n - 1; numbers outside 1 to MaxLimitChannels are not
      // written.
      if (n >= 1 && n <= MaxLimitChannels) data.LimitChannels[n - 1] = rec;
      break;
    case 2:
    case 3:
      // Hyper channels are written through ModSelfKillStun into set kind - 2.
      ModSelfKillStun::WriteHyperChannel(n, kind - 2, rec);
      break;
    default:
      break;
  }
}
