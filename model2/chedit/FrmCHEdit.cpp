#include "model2/chedit/FrmCHEdit.h"

#include "app/editors/channel/ModCHEditInput.h"
#include "app/kit/Kit.h"
#include "common/model/Frequency.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModToneTable.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModShowFreFun.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace Model2 {

using namespace ::ModCHEditInput;
using kit::LangText;

namespace {

// Heights of the controls in twips.
constexpr double kTextH = 270;
constexpr double kListH = 345;
constexpr double kCheckH = 225;
constexpr double kInvertH = 255;
constexpr double kButtonH = 375;
constexpr double kLabelGap = 100;
constexpr int kNameBoxes = 7;
constexpr int kBandFixedChannels = 16;  // band code whose channels 1-80 have fixed frequencies
constexpr int kLastFixedChannel = 80;

std::string Std(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

Integer Int(int v) { return static_cast<Integer>(v); }

}  // namespace

FrmCHEdit::FrmCHEdit(QWidget* parent) : FrmCHEditBase(parent) {
  BuildControls();
  PlaceControls();
  SetTabOrder();
}

FrmCHEdit::~FrmCHEdit() = default;

// ---------------------------------------------------------------- controls

void FrmCHEdit::BuildControls() {
  BuildCommonControls(7695, 5175, Combo1, Label2);
  Check7->setText("PTTID Decode");

  // hidden from the start; nothing ever shows them
  for (QWidget* w : std::vector<QWidget*>{Text1[1], Text1[9], Text2, Combo2, Combo1[3], Combo1[6],
                                         Combo1[11], Combo1[12], Check5, Check7, Label1[1],
                                         Label2[3], Label2[6], Label2[11], Label2[12]})
    w->hide();
  Text1[9]->setFocusPolicy(Qt::NoFocus);
}

void FrmCHEdit::PlaceControls() {
  kit::Place(Text1[0], 2160, 240, 1455, kTextH);
  kit::Place(Text1[10], 2160, 600, 1455, kTextH);
  for (int k = 0; k < kNameBoxes; ++k) kit::Place(Text1[2 + k], 2160 + 240 * k, 1080, 255, kTextH);
  const struct { int index; double top, width; } rows[] = {
      {0, 1440, 1455}, {1, 1800, 1455}, {2, 2160, 1455}, {5, 2520, 1455}, {10, 2880, 1455},
      {4, 3240, 1455}, {9, 3600, 2895}, {7, 3960, 1935}, {8, 4320, 1935}, {13, 4680, 1935}};
  for (const auto& r : rows) kit::Place(Combo1[r.index], 2160, r.top, r.width, kListH);
  // the alternative lists of one place lie on one another (InitLists moves them there again)
  kit::Place(Combo3[0], 3600, 2520, 1095, kListH);
  kit::Place(Combo3[2], 3600, 2520, 1095, kListH);
  kit::Place(Check2[0], 4800, 2580, 1695, kInvertH);
  kit::Place(Combo3[1], 3600, 2880, 1095, kListH);
  kit::Place(Combo3[3], 3600, 2880, 1095, kListH);
  kit::Place(Check2[1], 4800, 2940, 1695, kInvertH);
  for (QComboBox* c : Combo4) kit::Place(c, 3600, 3240, 1095, kListH);
  kit::Place(Check3, 4800, 3300, 1000, kCheckH);

  kit::Place(Check1, 5040, 600, 2415, kCheckH);
  kit::Place(Check6, 5040, 960, 1815, kCheckH);
  kit::Place(Frame1, 4920, 1200, 2175, 975);
  kit::Place(Check4[0], 120, 240, 1815, kCheckH);
  kit::Place(Check4[1], 120, 600, 1815, kCheckH);
  kit::Place(CommandOK, 4560, 4440, 1095, kButtonH);
  kit::Place(CommandCancel, 6000, 4440, 1095, kButtonH);

  // below the client area: what nobody sees
  kit::Place(Combo2, 2160, 5640, 1455, kListH);
  kit::Place(Text1[1], 3720, 5640, 1455, kTextH);
  kit::Place(Combo1[3], 2160, 6000, 1455, kListH);
  kit::Place(Combo1[6], 2160, 6360, 1455, kListH);
  kit::Place(Combo1[11], 2160, 6720, 2895, kListH);  // the squelch texts, as wide as list 9
  kit::Place(Combo1[12], 2160, 7080, 1455, kListH);
  kit::Place(Text1[9], 3720, 6000, 255, kTextH);
  kit::Place(Text2, 3720, 6360, 800, kTextH);
  kit::Place(Check5, 4800, 5640, 1815, kCheckH);
  kit::Place(Check7, 4800, 6000, 1815, kCheckH);
}

void FrmCHEdit::SetTabOrder() {
  std::vector<QWidget*> order{Text1[0], Text1[10]};
  for (int k = 0; k < kNameBoxes; ++k) order.push_back(Text1[2 + k]);
  for (QWidget* w : std::vector<QWidget*>{
           Combo1[0], Combo1[1], Combo1[2], Combo1[5], Combo3[0], Combo3[2], Check2[0], Combo1[10],
           Combo3[1], Combo3[3], Check2[1], Combo1[4], Combo4[0], Combo4[1], Combo4[2], Check3,
           Combo1[9], Combo1[7], Combo1[8], Combo1[13], Check1, Check6, Check4[0], Check4[1],
           CommandOK, CommandCancel, Combo2, Text1[1], Combo1[3], Combo1[6], Combo1[11], Combo1[12],
           Check5, Check7, Text2})
    order.push_back(w);
  for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

// ---------------------------------------------------------------- shown, and check values

void FrmCHEdit::PublishShown() { ModGlobeV::EditChannel = editChannel_; }

// A value above 2 shows ticked, one below 0 unticked; a greyed box goes back to two states once a
// person clicks it.
void FrmCHEdit::SetCheckValue(QCheckBox* box, int value) {
  if (value == 2) {
    box->setCheckState(Qt::PartiallyChecked);  // makes the box three-state
    return;
  }
  box->setCheckState(value == 1 || value > 2 ? Qt::Checked : Qt::Unchecked);
  box->setTristate(false);
}

int FrmCHEdit::CheckValueOf(const QCheckBox* box) const {
  switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

// ---------------------------------------------------------------- captions and lists

void FrmCHEdit::SetCaptions() {
  std::vector<QComboBox*> lists(Combo1.begin(), Combo1.end());
  lists.insert(lists.end(), Combo3.begin(), Combo3.end());
  std::vector<QSignalBlocker> blockers(lists.begin(), lists.end());

  setWindowTitle(LangText(1300));
  Label1[0]->setText(LangText(1101));
  Label1[2]->setText(LangText(1103));
  Label1[3]->setText(LangText(1140));
  Label2[0]->setText(LangText(1104));
  Label2[1]->setText(LangText(1106));
  Label2[2]->setText(LangText(1109));
  Label2[4]->setText(LangText(1110));
  Label2[5]->setText(LangText(1107) + " " + LangText(1112));
  Label2[6]->setText(LangText(1742));  // the hidden scrambler list's name, for the printed report
  Label2[7]->setText(LangText(1743));
  Label2[8]->setText(LangText(1744));
  Label2[9]->setText(LangText(1745));
  Label2[10]->setText(LangText(1107) + " " + LangText(1113));
  Label2[13]->setText(LangText(1717));
  Check1->setText(LangText(1105));
  Check2[0]->setText(LangText(1301));
  Check2[1]->setText(LangText(1301));
  Check4[0]->setText(LangText(1207));
  Check4[1]->setText(LangText(1114));
  Check5->setText(LangText(1746));
  Check6->setText(LangText(1111));

  kit::AlignLabel(Label1[0], Text1[0], kLabelGap);
  kit::AlignLabel(Label1[2], Text1[2], kLabelGap);
  kit::AlignLabel(Label1[3], Text1[10], kLabelGap);
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13}) kit::AlignLabel(Label2[i], Combo1[i], kLabelGap);

  SetItem(Combo1[5], 0, LangText(1206));
  SetItem(Combo1[10], 0, LangText(1206));
  SetItem(Combo1[6], 0, LangText(1755));
  SetItem(Combo1[6], 1, LangText(1756));
  FillDCSLists(Combo3[2], Combo3[3]);
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmCHEdit::InitLists() {
  std::vector<QComboBox*> lists(Combo1.begin(), Combo1.end());
  lists.push_back(Combo2);
  lists.insert(lists.end(), Combo3.begin(), Combo3.end());
  lists.insert(lists.end(), Combo4.begin(), Combo4.end());
  std::vector<QSignalBlocker> blockers(lists.begin(), lists.end());

  Combo1[0]->clear();
  for (const std::string& t : ModShowFreFun::StepTexts(ModMain::BandType)) Combo1[0]->addItem(Q(t));
  Combo1[1]->addItems({"25KHz", "20KHz", "12.5KHz"});
  Combo1[2]->addItems({LangText(1204), LangText(1221), LangText(1205)});
  SetItem(Combo2, 0, LangText(1210));

  // the signalling kinds the radio offers; the PTT-ID lists of DTMF and five-tone with them
  const auto& flags = ModGlobeV::FeatureFlags;
  const bool dtmf = flags[2] != 0, twoTone = flags[1] != 0, fiveTone = flags[0] != 0;
  Combo1[4]->clear();
  Combo1[4]->addItem(LangText(1206));
  if (dtmf) Combo1[4]->addItem("DTMF");
  if (twoTone) Combo1[4]->addItem("2Tone");
  if (fiveTone) Combo1[4]->addItem("5Tone");
  Label2[7]->setVisible(dtmf);
  Combo1[7]->setVisible(dtmf);
  Label2[8]->setVisible(fiveTone);
  Combo1[8]->setVisible(fiveTone);

  for (int k : {7, 8})
    Combo1[k]->addItems({LangText(1755), LangText(1765), LangText(1766), LangText(1767)});
  for (int k : {9, 11})
    Combo1[k]->addItems(
        {LangText(1784), LangText(1785), LangText(1786), LangText(1787), LangText(1788)});
  // the additional displays 0-2 and 4-10 (3 is not offered), busy lock, and the code lists: the
  // 16 DTMF memories, the two-tone and five-tone codes in use
  const auto& signal = ModGlobeV::WorkingRadioData.Signal;
  FillSharedLists(CodesInUse(signal.TwoTone.Entries), CodesInUse(signal.FiveTone.Entries));

  // filled lists start without a selection; showing the channel selects what it shows
  for (QComboBox* c : lists) c->setCurrentIndex(-1);
}

// ---------------------------------------------------------------- loading and showing

void FrmCHEdit::LoadChannel() {
  const int row = ModGlobeV::EditChannelNo;
  const ChannelRecord* stored = ModDataDefine::WorkingStore().Get(row);
  editChannel_ = stored ? *stored : ModFreDataFun::NewEmptyChannel(row);
  ShowChannel();
}

void FrmCHEdit::ShowChannel() {
  ChannelRecord& ch = editChannel_;
  for (QWidget* w : std::vector<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0],
                                         Combo4[1], Combo4[2], Check2[0], Check2[1], Check3,
                                         Combo1[11]})
    w->hide();

  // receive frequency (its change handling sets the input state), direction and offset
  SetRxText(Q(ModShowFreFun::DigitsToFreqText(ch.RxFreq.text())));
  SelectPosition(Combo2, ch.Direction);
  Text1[1]->setText(Q(ModShowFreFun::DigitsToOffsetText(ch.Offset.text())));

  // transmit frequency: the receive one, or the receive one minus or plus the offset; none
  // without a receive frequency
  QString tx = Text1[10]->text();
  const int direction = Combo2->currentIndex();
  if (Text1[1]->text().isEmpty() || direction == 0) {
    tx = Text1[0]->text();
  } else if (direction == 1 || direction == 2) {
    const auto r = freq::ParseMHz(Std(Text1[0]->text()));
    const auto o = freq::ParseMHz(Std(Text1[1]->text()));
    tx = r && o ? Q(freq::ShortText(direction == 1 ? *r - *o : *o + *r)) : QString();
  }
  if (const auto t = freq::ParseMHz(Std(tx)); t && !tx.isEmpty()) tx = Q(freq::FormatMHz(*t, 1, 5));
  Text1[10]->setText(tx);

  ShowNameInBoxes(Text1, kNameBoxes, ModShowFreFun::GetFixedText(ch.Name));

  SelectPosition(Combo1[0], ch.Step);
  SelectPosition(Combo1[1], ch.Bandwidth);
  if (ch.TxPower == 3) ch.TxPower = 2;  // the list has three levels
  SelectItemAt(Combo1[2], ch.TxPower);

  // signalling: a kind the radio does not offer shows as off
  SetSignalling(ch.Signalling);
  SetCombo1(5, ch.RxToneType);
  SetCombo1(10, ch.TxToneType);
  SelectItemAt(Combo1[6], ch.Scrambler);
  SetCombo1(7, ch.DTMFPTTID);
  SetCombo1(8, ch.FiveTonePTTID);

  // the stored squelch mode among those offered so far, else the first
  const QString storedMode = SelectStoredSquelch(ch.Squelch);
  const bool modeInList = ch.Squelch >= 0 && ch.Squelch < Combo1[11]->count();

  // additional display: 0-2 are entries 0-2, 4-10 entries 3-9; 3 and values beyond the list
  // show the first entry
  const int e = ch.ExtraDisplay;
  const int entry = e < 3 ? e : e == 3 ? 0 : e - 1;
  ModPubFun::SelectComboText(
      *Combo1[12], entry >= 0 && entry < Combo1[12]->count() ? Combo1[12]->itemText(entry) : QString());
  SelectItemAt(Combo1[13], ch.BusyLock);

  SetCheckValue(Check1, ch.TxProhibit);
  SetCheck4(0, ch.Reverse);
  SetCheck4(1, ch.TalkAround);
  RebuildSquelchList();
  // The rebuilds above may have lost the stored mode while reverse was not yet ticked; the final
  // list offers it again when it can, so OK without edits keeps it.
  if (modeInList)
    if (const int i = Combo1[9]->findText(storedMode); i >= 0) Combo1[9]->setCurrentIndex(i);

  SetCheckValue(Check5, ch.Compander);
  SetCheckValue(Check6, ch.ScanSkip);
  SetCheckValue(Check7, ch.PTTIDDecode);
  Text2->setText(Q(ModShowFreFun::GetFixedText(ch.PTTIDCode)));

  // the code list and the tones the record holds
  ShowStoredCodeList(Combo4, ch.Signalling, ch.DTMFCodeNo, ch.TwoToneNo, ch.FiveToneNo);
  ShowTone(0, ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert);
  ShowTone(1, ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert);

  if (HasStoredRxFreq(ch.RxFreq.text())) EnableChannelInputs();
  else DisableChannelInputs();
}

// ---------------------------------------------------------------- input states

void FrmCHEdit::DisableChannelInputs() { SetChannelInputs(false); }

void FrmCHEdit::EnableChannelInputs() { SetChannelInputs(true); }

void FrmCHEdit::SetChannelInputs(bool enable) {
  // the frequencies of band 16's channels 1-80 are fixed
  const bool fixed = ModMain::BandType == kBandFixedChannels && ModGlobeV::EditChannelNo <= kLastFixedChannel;
  Text1[0]->setEnabled(!fixed);
  Text1[10]->setEnabled(enable && !fixed);
  for (int k = 0; k < kNameBoxes; ++k) Text1[2 + k]->setEnabled(enable);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}) Combo1[i]->setEnabled(enable);
  // the PTT-ID code and its decoding belong to the memory channels
  const bool memory = ModGlobeV::EditChannelNo <= MemoryChannelMax;
  Text2->setEnabled(enable && memory);
  Check7->setEnabled(enable && memory);
  for (QWidget* w : std::vector<QWidget*>{Check1, Check4[0], Check4[1], Check5, Check6, Combo2})
    w->setEnabled(enable);
  EnableShownChoices(Combo3, Combo4, Check2, Check3, enable);
}

// ---------------------------------------------------------------- OK and Cancel

void FrmCHEdit::CommandOK_Click() {
  CompletePttIdCode(Text2);
  const int row = ModGlobeV::EditChannelNo;
  auto refuse = [this](const char* text) {
    platform::MsgBox(text, platform::vbOKOnly);
    Text1[0]->setFocus();
  };
  const bool exists = ModShowFreFun::ChannelExists(row);
  if (Text1[0]->text().isEmpty()) {
    // VFO and CALL always hold a channel; any other row is emptied
    if (row == VfoChannelNo) return refuse("VFO can't be null!");
    if (row == CallChannelNo) return refuse("CALL can't be null!");
    if (exists) ModFreDataFun::DeleteChannel(row);
  } else {
    // a row outside the list, or a new one when every entry is taken (possible only when a file
    // holds numbers twice), cannot be stored
    const auto store = ModDataDefine::WorkingStore();
    if (!exists && (row < 1 || row > ChannelTableSize || store.Used() >= ChannelTableSize))
      return refuse("Channel ID Error!");
    if (exists) ModifyUFreData(row);
    else AddNewUFreData(row);
  }
  if (ReShowGrid) ReShowGrid(0, row, 0);
  ModShowFreFun::FixChannelRefs();
  accept();
}

void FrmCHEdit::ModifyUFreData(int rID) {
  const auto store = ModDataDefine::WorkingStore();
  const ChannelRecord* stored = store.Get(rID);
  if (!stored) {
    platform::MsgBox("No Find Data!", platform::vbOKOnly);
    return;
  }
  ChannelRecord rec = *stored;
  rec.Valid = 1;
  ReadControls(rec);
  store.Put(rec);
}

void FrmCHEdit::AddNewUFreData(int rID) {
  ChannelRecord rec;  // every member 0
  rec.ChannelNo = Int(rID);
  rec.Valid = 1;
  ReadControls(rec);
  ModDataDefine::WorkingStore().Append(rec);
}

void FrmCHEdit::ReadControls(ChannelRecord& rec) {
  rec.Step = Int(Position(Combo1[0]));

  // receive frequency, validated and shown as stored
  const std::string r = ModShowFreFun::FormatRxFreq(Std(Text1[0]->text()));
  Text1[0]->setText(Q(r));
  rec.RxFreq = ModShowFreFun::FreqTextToDigits(r);
  rec.Name = NameOfBoxes(Text1, kNameBoxes);

  // direction and offset from the validated transmit frequency
  const std::string t = ModShowFreFun::FormatTxFreq(Std(Text1[10]->text()));
  const Freq10 rv = freq::ParseMHz(r).value_or(0);
  const Freq10 tv = freq::ParseMHz(t).value_or(0);
  rec.Direction = Int(SetDirectionAndOffset(rv, tv));
  rec.Offset = ModShowFreFun::FreqTextToDigits(
      ModShowFreFun::CalcTxByOffset(Std(Text1[1]->text()), r, rec.Direction));

  ReadListMembers(rec, Combo1, Combo3, Combo4);
  rec.FiveTonePTTID = Int(Position(Combo1[8]));
  const int e = Position(Combo1[12]);
  rec.ExtraDisplay = Int(e < 3 ? e : e + 1);  // 3 is never stored
  ReadCheckMembers(rec);
  rec.ScanSkip = Int(CheckValueOf(Check6));
  rec.PTTIDDecode = Int(CheckValueOf(Check7));
  rec.PTTIDCode = Std(Text2->text());
}

}  // namespace Model2
