#include "model2/settings/FrmOption.h"

#include "app/editors/settings/ModOptionKeys.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/ModGlobeV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <span>

using Module1::LangId;

namespace Model2 {
namespace {

constexpr int kLists = 36;
constexpr int kChannelList = 2;
constexpr int kSubDisplayList = 18;
constexpr int kFirstKey = 24;
constexpr int kTextBoxes = 7;  // power-on text characters
constexpr int kPasswordLength = 6;

// The option integer each list shows, by list index; -1 for the lists of no field (19-23).
constexpr int kListWord[kLists] = {0,  1,  2,  3,  20, 4,  21, 6,  7,  8,  9,  10,
                                   11, 22, 12, 14, 18, 19, 5,  -1, -1, -1, -1, -1,
                                   24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
// The option integer of Check1(0)-(3); 4-6 are bytes of the working record.
constexpr int kCheckWord[4] = {15, 16, 17, 13};

// Caption ids of Label1(0)-(17), and of the hidden group Label1(19)-(23).
constexpr int kLabelIds[18] = {LangId(1702), LangId(1703), LangId(1704), LangId(1705),
                               LangId(1706), LangId(1707), LangId(1708), LangId(1709),
                               LangId(1710), LangId(1711), LangId(1712), LangId(1713),
                               LangId(1714), LangId(1715), LangId(1716), LangId(1700),
                               LangId(1718), LangId(1719)};
constexpr int kGroupLabelIds[5] = {LangId(1720), LangId(1721), LangId(1722), LangId(1723),
                                   LangId(1724)};
constexpr int kCheckIds[7] = {LangId(1730), LangId(1731), LangId(1732), LangId(1733),
                              LangId(1734), LangId(1735), LangId(1736)};

// The key functions in master order; a key value is the master position minus one, 255 for
// "None".
const char* const kKeyFunctions[] = {"None",  "V/M",   "MHz",       "DCS/CTCSS", "Call Channel",
                                     "Moni",  "Copy",  "Shift",     "Lock",      "Power Adj",
                                     "Clear", "W/N",   "Battery",   "Clone",     "DTMF Set",
                                     "Scan",  "Alert"};
// The key groups Short, Long and FUNC: caption and the master positions each leaves out.
struct KeyGroup {
  const char* caption;
  std::initializer_list<int> leftOut;
};
const KeyGroup kKeyGroups[3] = {{"Short P", {6, 10}}, {"Long P", {3, 6, 10}}, {"FUNC + P", {16}}};

// Controls no one sees; they still pass their fields through.
constexpr int kHiddenLists[] = {3, 4, 6, 7, 8, 13, 14, 19, 20, 21, 22, 23};
// The column of lists, top to bottom; list 18 sits beside list 0.
constexpr int kColumn[] = {0, 1, 2, 5, 9, 10, 11, 12, 15, 16, 17};

constexpr double kLabelGap = 30;     // twips between a label and its control
constexpr double kRowTop = 600;
constexpr double kRow = 360;
// List 18 beside list 0 is wide enough for "Number and Frequency"; the key lists and everything
// right of them stand far enough right for it and their captions.
constexpr double kSubDisplayW = 2340;
constexpr double kKeysLeft = 7200;
constexpr double kRightBlock = kKeysLeft + 1800;  // the password switch and the switches' frame
constexpr double kWidth = kRightBlock + 3240;
constexpr double kOutside = kWidth + 300;  // left edge of the controls kept outside the client area

QString Text(int id) { return kit::LangText(id); }

// Selects the item at position; the first item for a position outside the list.
void SelectPosition(QComboBox* list, int position) { ModPubFun::SelectComboIndex(*list, position); }

Integer Position(const QComboBox* list) {
  return static_cast<Integer>(ModPubFun::ComboPosition(*list));
}

}  // namespace

Integer& FrmOption::Word(OptionRecord& record, int n) {
  if (n < OptionValueCount) return record.OptionValues[static_cast<std::size_t>(n)];
  if (n == OptionValueCount) return record.Spare;
  return record.Keys[static_cast<std::size_t>(n - OptionValueCount - 1)];
}

FrmOption::FrmOption(QWidget* parent) : KitDialog(parent) {
  setObjectName("FrmOption");
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(kit::Twips(kWidth), kit::Twips(5760));

  // Controls are made in tab order; hidden ones are passed over when the focus moves on.
  for (int i = 0; i < 32; ++i) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    if (i < kTextBoxes) {
      kit::Place(Text1[i], 2160 + 240 * i, 120, 255, 330);
      Text1[i]->setAlignment(Qt::AlignCenter);
      ModOptionKeys::SetPowerOnTextBox(Text1[i]);
    } else {
      kit::Place(Text1[i], kOutside + 240 * (i - kTextBoxes), 120, 255, 330);
      Text1[i]->hide();
    }
  }
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");

  for (int i = 0; i < kLists; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
  }
  auto makeList = [this](int i) {
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    ModOptionKeys::SetEnterMovesOn(Combo1[i]);
    // A change of selection, and a person's pick of an item, also of the one already shown
    // (that stores a value the list could not show, such as a channel no longer valid).
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
  };
  int row = 0;
  for (int i : kColumn) {
    makeList(i);
    // wide enough for the longest item ("Frequency Mode", "Carrier Operated")
    kit::Place(Combo1[i], 2160, kRowTop + kRow * row++, 1740, 315);
    if (i == 0) {
      makeList(kSubDisplayList);
      kit::Place(Combo1[kSubDisplayList], 3960, kRowTop, kSubDisplayW, 315);
    }
  }
  for (int k = 0; k < 12; ++k) {
    const int i = kFirstKey + k;
    makeList(i);
    kit::Place(Combo1[i], kKeysLeft, kRowTop + kRow * k, 1560, 315);
    Label1[i]->setText(QString("%1%2").arg(kKeyGroups[k / 4].caption).arg(k % 4 + 1));
  }

  Check2 = new QCheckBox(this);
  Check2->setObjectName("Check2");
  kit::Place(Check2, kRightBlock, kRowTop, 3000, 315);
  ModOptionKeys::SetEnterMovesOn(Check2);
  connect(Check2, &QCheckBox::stateChanged, this, [this] { Check2_Click(); });
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  Text2->setEchoMode(QLineEdit::Password);
  Text2->setAlignment(Qt::AlignCenter);
  kit::Place(Text2, kRightBlock + 1320, kRowTop + kRow, 1680, 315);
  ModOptionKeys::SetDigitBox(Text2, kPasswordLength);
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, kRightBlock, kRowTop + 2 * kRow, 3000, 2340);
  auto makeCheck = [this](int k, QWidget* owner) {
    Check1[k] = new QCheckBox(owner);
    Check1[k]->setObjectName(QString("Check1_%1").arg(k));
    ModOptionKeys::SetEnterMovesOn(Check1[k]);
    connect(Check1[k], &QCheckBox::stateChanged, this, [this, k] { Check1_Click(k); });
  };
  for (int k = 1; k <= 6; ++k) {
    makeCheck(k, Frame1);
    kit::Place(Check1[k], 180, 240 + 330 * (k - 1), 2700, 300);
  }

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 4140, 5160, 1335, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 6060, 5160, 1335, 375);
  connect(CommandOK, &QPushButton::clicked, this, &FrmOption::CommandOK_Click);
  ModOptionKeys::SetCancel(this, CommandCancel);

  // Always hidden, outside the client area.
  row = 0;
  for (int i : kHiddenLists) {
    makeList(i);
    kit::Place(Combo1[i], kOutside, kRowTop + kRow * row++, 1680, 315);
    Combo1[i]->hide();
    Label1[i]->hide();
  }
  makeCheck(0, this);
  kit::Place(Check1[0], kOutside, kRowTop + kRow * row, 2700, 300);  // as wide as the others
  Check1[0]->hide();
  Combo2 = new QComboBox(this);
  Combo2->setObjectName("Combo2");
  kit::Place(Combo2, kOutside, kRowTop + kRow * (row + 1), 1680, 315);
  for (const char* name : kKeyFunctions) Combo2->addItem(QString::fromLatin1(name));
  Combo2->hide();
  Label1[kSubDisplayList]->hide();
  Combo1[kSubDisplayList]->hide();  // shown by the display mode

  // Lists whose items are fixed from the start; loading leaves them as they are, except 16,
  // whose items are replaced by language texts.
  Combo1[7]->addItems({"0s", "1s", "2s", "3s", "Always"});
  Combo1[9]->addItems({"1750Hz", "2100Hz", "1000Hz", "1450Hz"});
  Combo1[16]->addItems({"Off", QString::fromUtf8("120°"), QString::fromUtf8("180°")});
}

void FrmOption::Form_Load() {
  IsLoaded = false;
  numbering_ = ChannelNumbering::FromModel();
  const bool standard = !numbering_->IsVQ519();
  for (int i : {0, 1}) {
    Label1[i]->setVisible(standard);
    Combo1[i]->setVisible(standard);
  }
  SetCaptions();
  InitComboLists();
  ShowOptionData();
  IsLoaded = true;
}

void FrmOption::SetCaptions() {
  setWindowTitle(Text(LangId(1701)));
  for (int i = 0; i < 18; ++i) Label1[i]->setText(Text(kLabelIds[i]));
  for (int i = 19; i <= 23; ++i) Label1[i]->setText(Text(kGroupLabelIds[i - 19]));
  for (int i = 0; i < kLists; ++i)
    if (i != kSubDisplayList) kit::AlignLabel(Label1[i], Combo1[i], kLabelGap);
  Label2->setText(Text(LangId(1739)));
  kit::AlignLabel(Label2, Text1[0], kLabelGap);
  Check2->setText(Text(LangId(1737)));
  Label3->setText(Text(LangId(1738)));
  kit::AlignLabel(Label3, Text2, kLabelGap);
  for (int k = 0; k < 7; ++k) Check1[k]->setText(Text(kCheckIds[k]));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmOption::InitComboLists() {
  auto fill = [this](int i, const QStringList& items) { ModOptionKeys::Fill(Combo1[i], items); };
  const auto texts = ModOptionKeys::Texts;
  const auto numbers = ModOptionKeys::Numbers;
  const QString off = Text(LangId(1755));

  fill(0, texts({LangId(1750), LangId(1751), LangId(1752)}));
  fill(1, texts({LangId(1753), LangId(1754)}));
  fill(3, numbers(0, 20));
  fill(4, numbers(0, 25));
  fill(5, texts({LangId(1747), LangId(1748), LangId(1749)}));
  fill(6, texts({LangId(1790), LangId(1791), LangId(1792)}));
  fill(8, numbers(1, 32));
  {
    QStringList l{off};
    const QString minutes = Text(LangId(1782));
    for (int n = 1; n <= 30; ++n) l << QString::number(n) + minutes;
    fill(10, l);
  }
  fill(11, {off, Text(LangId(1768)), Text(LangId(1769)), Text(LangId(1770))});
  fill(12, texts({LangId(1761), LangId(1762)}));
  fill(13, {off, Text(LangId(1756))});
  fill(14, texts({LangId(1794), LangId(1795)}));
  fill(15, {Text(LangId(1727)), Text(LangId(1728)), Text(LangId(1729)), off});
  fill(16, {off, Text(LangId(3010)), Text(LangId(3011))});
  fill(17, texts({LangId(1798), LangId(1799)}));
  fill(kSubDisplayList, texts({LangId(1796), LangId(1797)}));

  // Home channel: the valid channels 1-200, PA and PB.
  QStringList channels;
  for (int a = 1; a <= PBChannelNo; ++a)
    if (ModFreDataFun::IsChannelValid(a)) channels << numbering_->Text(a);
  if (channels.isEmpty()) channels << numbering_->Text(1);
  fill(kChannelList, channels);

  for (int k = 0; k < 12; ++k) {
    const KeyGroup& group = kKeyGroups[k / 4];
    QStringList keys;
    for (int m = 0; m < Combo2->count(); ++m)
      if (std::find(group.leftOut.begin(), group.leftOut.end(), m) == group.leftOut.end())
        keys << Combo2->itemText(m);
    fill(kFirstKey + k, keys);
  }
}

void FrmOption::ApplyDisplayRule() {
  const bool channelNumber = Combo1[0]->currentIndex() == 1;
  Combo1[1]->setEnabled(!channelNumber);
  Combo1[kSubDisplayList]->setVisible(channelNumber && !numbering_->IsVQ519());
}

void FrmOption::ShowOptionData() {
  const RadioDataRecord& work = ModGlobeV::WorkingRadioData;
  ModGlobeV::OptionEditCopy = work.Signal.Option;
  OptionRecord& o = ModGlobeV::OptionEditCopy;

  // A stored position outside its list shows the first item; the record keeps its value until
  // the user picks an item.
  SelectPosition(Combo1[0], Word(o, 0));
  SelectPosition(Combo1[kSubDisplayList], Word(o, 5));
  SelectPosition(Combo1[1], Word(o, 1));
  ApplyDisplayRule();

  // the home channel is stored as its number minus one
  ModPubFun::SelectComboText(*Combo1[kChannelList], numbering_->Text(Word(o, 2) + 1));
  for (int i = 3; i <= 17; ++i) SelectPosition(Combo1[i], Word(o, kListWord[i]));

  // A key shows its function when its list offers it, else the list's first item.
  for (int i = kFirstKey; i < kLists; ++i)
    ModPubFun::SelectComboText(
        *Combo1[i], ModPubFun::GetComboItem(*Combo2, ModPubFun::NextByteWrap(Word(o, i))));

  for (int k = 0; k < 4; ++k) kit::SetCheck(Check1[k], Word(o, kCheckWord[k]));
  kit::SetCheck(Check1[4], work.KeyLock);
  kit::SetCheck(Check1[5], work.AlarmKey);
  kit::SetCheck(Check1[6], work.UpDownKeyLock);

  ModOptionKeys::ShowPowerOnText(std::span(Text1.data(), kTextBoxes), o.PowerOnText.raw());

  kit::SetCheck(Check2, o.PowerOnPasswordOn);
  Text2->setText(ModOptionKeys::BytesToBox(ModShowFreFun::GetFixedText(o.PowerOnPassword)));
  EnablePassWord(kit::CheckValue(Check2));
}

void FrmOption::EnablePassWord(int value) {
  Label3->setVisible(value == 1);
  Text2->setVisible(value == 1);
}

void FrmOption::Combo1_Click(int index) {
  if (!IsLoaded) return;
  const int position = Combo1[index]->currentIndex();
  if (position < 0) return;
  OptionRecord& o = ModGlobeV::OptionEditCopy;
  if (index == 0) {
    // The forced selections are stored as the user's would be, also when a list already showed
    // the item forced on it.
    QComboBox* work = Combo1[1];
    QComboBox* sub = Combo1[kSubDisplayList];
    work->setCurrentIndex(position == 0 ? 0 : 1);
    Word(o, 1) = Position(work);
    if (position != 1) {
      sub->setCurrentIndex(0);
      Word(o, 5) = Position(sub);
    }
    ApplyDisplayRule();
    Word(o, 0) = static_cast<Integer>(position);
  } else if (index == kChannelList) {
    // PA and PB are channels 201 and 202; every channel is stored as its number minus one
    Word(o, 2) = static_cast<Integer>(
        numbering_->ChannelNo(Combo1[index]->currentText(), 1) - 1);
  } else if (index >= kFirstKey) {
    const int master = ModPubFun::GetComboIndex(*Combo2, Combo1[index]->currentText(), 0);
    Word(o, index) = static_cast<Integer>(ModPubFun::PrevByteWrap(master));
  } else if (kListWord[index] >= 0) {
    Word(o, kListWord[index]) = static_cast<Integer>(position);
  }
}

void FrmOption::Check1_Click(int index) {
  if (!IsLoaded || index >= 4) return;  // the key-lock switches are stored by OK
  Word(ModGlobeV::OptionEditCopy, kCheckWord[index]) =
      static_cast<Integer>(kit::CheckValue(Check1[index]));
}

void FrmOption::Check2_Click() { EnablePassWord(kit::CheckValue(Check2)); }

void FrmOption::CommandOK_Click() {
  RadioDataRecord& work = ModGlobeV::WorkingRadioData;
  OptionRecord& o = ModGlobeV::OptionEditCopy;
  work.KeyLock = static_cast<Byte>(kit::CheckValue(Check1[4]));
  work.AlarmKey = static_cast<Byte>(kit::CheckValue(Check1[5]));
  work.UpDownKeyLock = static_cast<Byte>(kit::CheckValue(Check1[6]));
  o.PowerOnPasswordOn = static_cast<Integer>(kit::CheckValue(Check2));

  // the password is kept whether or not it is on
  o.PowerOnPassword = ModOptionKeys::PasswordField(Text2->text(), kPasswordLength);
  o.PowerOnText = ModOptionKeys::PowerOnTextOf(std::span(Text1.data(), kTextBoxes));

  work.Signal.Option = o;
  if (LoadShowTree) LoadShowTree();
  accept();
}

void FrmOption::CommandCancel_Click() { reject(); }

}  // namespace Model2
