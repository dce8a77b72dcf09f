/*
 * Builds the option dialog and edits ModGlobeV::OptionEditCopy through it. The constructor creates
 * 30 lists, 12 switches, the power-on text boxes and the scrambler and password boxes, and hides
 * some of them at kOutside or behind other controls. Form_Load clears IsLoaded, sets captions and
 * fills the lists. ShowOptionData then copies the working option record into OptionEditCopy and
 * selects every control, and only after that is IsLoaded set, so change signals fired while
 * loading store nothing. Afterwards Combo1_Click and Check1_Click write each choice into the copy.
 * CommandOK_Click reads the text boxes, the beep list and four switches, then copies the record
 * back into the working data.
 */
#include "app/editors/settings/FrmOption.h"

#include "app/editors/settings/ModOptionKeys.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <span>

using Module1::LangId;

namespace {

// kLists sizes every per-list table below, and it must match the 30 entries of Combo1 and Label1.
constexpr int kLists = 30;

// The option integer each list shows, by list index; -1 for a list kept elsewhere or nowhere:
// 1 and 2 (squelch, no field), 10 (long-press time, in tenths of a second), 22 and 23 (RF squelch
// levels), 28 (the beep value of the working record).
constexpr int kListField[kLists] = {0,  -1, -1, 1,  2,  3,  7,  8,  10, 11, 13, 14, 21, 22, 24,
                                    27, 28, 29, 15, 30, 31, 32, -1, -1, 12, 4,  5,  6,  -1, 9};
// The long-press list is scaled rather than shown directly. Its position is Settings[13] / 5 - 2,
// and a choice is stored back as (position + 2) * 5. A stored 15 therefore shows position 1,
// "1.5".
constexpr int kLongPressList = 10;
// The beep list shows work.BeepTone rather than an option field, and only OK stores it.
constexpr int kBeepList = 28;

// The option integer of each of the first eight switches.
constexpr int kCheckField[8] = {16, 17, 18, 19, 20, 23, 25, 26};
// This is the option index that records whether the power-on password (Check2) is in use.
constexpr int kPasswordInUse = 33;

// Caption ids of the labels, by list index (0: none).
constexpr int kLabelIds[kLists] = {
    LangId(1702), LangId(1703), LangId(1704), LangId(1705), LangId(1706), LangId(1707),
    LangId(1708), LangId(1709), LangId(1710), LangId(1711), LangId(1712), LangId(1713),
    LangId(1714), LangId(1715), LangId(1716), LangId(1717), LangId(1718), LangId(1719),
    0,            LangId(1720), LangId(1721), LangId(1722), LangId(1723), LangId(1724),
    LangId(1725), LangId(8010), LangId(8011), LangId(8012), LangId(8013), LangId(8014)};
// There is one caption per switch, Check1(0) to Check1(11), in index order.
constexpr int kCheckIds[12] = {LangId(1730), LangId(1731), LangId(1732), LangId(1733),
                               LangId(1734), LangId(1735), LangId(1736), LangId(1737),
                               LangId(1738), LangId(8015), LangId(8016), LangId(8017)};

// Controls that no one sees; those that show a field still pass it through.
constexpr int kHiddenLists[] = {1, 2, 8, 12, 14};
constexpr int kHiddenChecks[] = {0, 2, 3, 4, 5};

// Rows of the two columns of lists, top to bottom.
constexpr int kLeftColumn[] = {0, 3, 4, 5, 25, 26, 27, 6, 7, 29, 9, 24, 10, 11, 13, 16, 15};
constexpr int kRightColumn[] = {28, 17, 19, 20, 21, 22, 23};
// The switches in the frame, top to bottom.
constexpr int kFrameChecks[] = {1, 6, 8, 9, 10, 11, 7};

constexpr double kLabelGap = 30;  // twips between a label and its control
constexpr double kOutside = 10200;  // left edge of the controls kept outside the client area

QString Text(int id) { return kit::LangText(id); }

// Whole-number division rounded to the nearest, halves to the even result (num >= 0, den > 0).
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den) {
  // Example: 25/10 gives q 2 and r 5, a tie with q even, so 2. 35/10 gives q 3 and r 5, a tie with
  // q odd, so 4. 27/10 gives 3.
  std::int64_t q = num / den;
  const std::int64_t r = num % den;
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return q;
}

// Sign-aware form of RoundHalfEven.
std::int64_t DivideHalfEven(std::int64_t num, std::int64_t den) {
  // A negative value is rounded on its magnitude, so -25/10 gives -2, the mirror of 25/10.
  return num < 0 ? -RoundHalfEven(-num, den) : RoundHalfEven(num, den);
}

// One decimal, "." as separator: tenths 5 -> "0.5", 120 -> "12.0".
QString Tenths(int tenths) { return QString("%1.%2").arg(tenths / 10).arg(tenths % 10); }

// Writes through this reference change only the edit copy. The working record is touched when OK
// copies the whole record back.
Integer& Setting(int n) { return ModGlobeV::OptionEditCopy.Settings[static_cast<std::size_t>(n)]; }

}  // namespace

FrmOption::FrmOption(QWidget* parent) : KitDialog(parent) {
  setObjectName("FrmOption");
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  setFixedSize(kit::Twips(9600), kit::Twips(7590));

  // Controls are made in tab order; hidden ones are passed over when the focus moves on.
  for (int i = 0; i < 32; ++i) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    // Boxes 0-13 hold the power-on text in one row, 240 twips apart. The rest go outside the
    // client area.
    if (i < 14) {
      kit::Place(Text1[i], 4680 + 240 * i, 120, 255, 330);
      Text1[i]->setAlignment(Qt::AlignCenter);
      ModOptionKeys::SetPowerOnTextBox(Text1[i]);
    } else {
      kit::Place(Text1[i], kOutside + 240 * (i - 14), 120, 255, 330);
    }
    // Only boxes 0-5 are visible. Boxes 6-13 still carry their characters to and from the power-on
    // text.
    Text1[i]->setVisible(i < 6);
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
    // Each list reports its own captured index. Combo1_Click ignores these calls until IsLoaded is
    // true.
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  };
  int row = 0;
  for (int i : kLeftColumn) {
    makeList(i);
    kit::Place(Combo1[i], 1920, 600 + 360 * row, 2055, 315);
    // Combo1(18) is made right after list 0, so it follows the display mode in tab order and
    // shares its first row.
    if (i == 0) {
      // wide enough for "Number and Name", and still clear of the beep value's caption
      makeList(18);
      kit::Place(Combo1[18], 3960, 600, 1995, 315);
    }
    ++row;
  }
  row = 0;
  for (int i : kRightColumn) {
    makeList(i);
    kit::Place(Combo1[i], 6960, 600 + 360 * row, 2535, 315);
    ++row;
  }
  for (int k = 0; k < 2; ++k) {
    Text4[k] = new QLineEdit(this);
    Text4[k]->setObjectName(QString("Text4_%1").arg(k));
    // After the right column's loop, row is 7. The scrambler boxes therefore take rows 7 and 8,
    // Check2 row 9 and the password box row 10.
    kit::Place(Text4[k], 6960, 600 + 360 * (row + k), 2535, 315);
    ModOptionKeys::SetDigitBox(Text4[k], 4);
    Label5[k] = new QLabel(this);
    Label5[k]->setObjectName(QString("Label5_%1").arg(k));
  }
  Check2 = new QCheckBox(this);
  Check2->setObjectName("Check2");
  kit::Place(Check2, 6240, 600 + 360 * (row + 2), 3255, 315);
  ModOptionKeys::SetEnterMovesOn(Check2);
  // Check2 only shows or hides the password box here. Its value is stored by OK.
  connect(Check2, &QCheckBox::stateChanged, this, [this] { Check2_Click(); });
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  Text2->setEchoMode(QLineEdit::Password);
  kit::Place(Text2, 6960, 600 + 360 * (row + 3), 2535, 315);
  ModOptionKeys::SetDigitBox(Text2, 7);
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, 4080, 4560, 5415, 2895);
  auto makeCheck = [this](int k, QWidget* owner) {
    Check1[k] = new QCheckBox(owner);
    Check1[k]->setObjectName(QString("Check1_%1").arg(k));
    ModOptionKeys::SetEnterMovesOn(Check1[k]);
    connect(Check1[k], &QCheckBox::stateChanged, this, [this, k] { Check1_Click(k); });
  };
  row = 0;
  for (int k : kFrameChecks) {
    makeCheck(k, Frame1);
    // Switch 7 gets a taller box than the other switches in the frame.
    kit::Place(Check1[k], 240, 240 + 330 * row, 5040, k == 7 ? 540 : 300);
    ++row;
  }

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  kit::Place(CommandOK, 960, 6960, 1335, 375);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::Place(CommandCancel, 2520, 6960, 1335, 375);
  connect(CommandOK, &QPushButton::clicked, this, &FrmOption::CommandOK_Click);
  ModOptionKeys::SetCancel(this, CommandCancel);

  // Always hidden: outside the client area, except Text3 and its label at the left edge.
  row = 0;
  // row keeps counting through the hidden lists and then the hidden switches, so each one gets its
  // own slot outside the client area.
  for (int i : kHiddenLists) {
    makeList(i);
    kit::Place(Combo1[i], kOutside, 600 + 360 * row++, 2055, 315);
    Combo1[i]->hide();
  }
  for (int k : kHiddenChecks) {
    // Hidden switches belong to the dialog rather than the frame, which places them relative to
    // the dialog.
    makeCheck(k, this);
    kit::Place(Check1[k], kOutside, 600 + 360 * row++, 2055, 300);
    Check1[k]->hide();
  }
  Text3 = new QLineEdit(this);
  Text3->setObjectName("Text3");
  kit::Place(Text3, 0, 6960, 255, 330);
  Text3->hide();
  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->hide();
  for (int i : kHiddenLists) Label1[i]->hide();
  Label1[18]->hide();
  Combo1[18]->hide();  // shown while the display mode is its second entry
}

void FrmOption::Form_Load() {
  IsLoaded = false;
  // Check1(11) is shown only for band type 1. While hidden it still loads and stores work.XRep.
  Check1[11]->setVisible(ModMain::BandType == 1);
  SetCaptions();
  InitComboLists();
  ShowOptionData();
  // IsLoaded is set last. The selections made during loading emit change signals, and Combo1_Click
  // ignores them.
  IsLoaded = true;
}

void FrmOption::SetCaptions() {
  setWindowTitle(Text(LangId(1701)));
  for (int i = 0; i < kLists; ++i) {
    if (kLabelIds[i] == 0) continue;  // Label1(18) has no caption
    Label1[i]->setText(Text(kLabelIds[i]));
    // Each label is placed kLabelGap twips from its list, so its position follows the caption's
    // width.
    kit::AlignLabel(Label1[i], Combo1[i], kLabelGap);
  }
  Label2->setText(Text(LangId(1742)));
  kit::AlignLabel(Label2, Text1[0], kLabelGap);
  Check2->setText(Text(LangId(1740)));
  Label3->setText(Text(LangId(1741)));
  kit::AlignLabel(Label3, Text2, kLabelGap);
  Label4->setText(Text(LangId(1743)));
  Label5[0]->setText(Text(LangId(1744)));
  Label5[1]->setText(Text(LangId(1745)));
  kit::AlignLabel(Label4, Text3, kLabelGap);
  kit::AlignLabel(Label5[0], Text4[0], kLabelGap);
  kit::AlignLabel(Label5[1], Text4[1], kLabelGap);
  for (int k = 0; k < 12; ++k) Check1[k]->setText(Text(kCheckIds[k]));
  ModPubFun::SetOKCancelCaption(*this);
}

void FrmOption::InitComboLists() {
  auto fill = [this](int i, const QStringList& items) { ModOptionKeys::Fill(Combo1[i], items); };
  const auto texts = ModOptionKeys::Texts;
  const auto numbers = ModOptionKeys::Numbers;
  const QString off = Text(LangId(1755));

  fill(0, texts({LangId(1750), LangId(1751), LangId(1752)}));
  fill(1, numbers(0, 20));
  fill(2, numbers(0, 20));
  // the squelch levels have no field: nothing is selected until the user picks an entry
  Combo1[1]->setCurrentIndex(-1);
  Combo1[2]->setCurrentIndex(-1);
  fill(3, texts({LangId(1753), LangId(1754)}));
  fill(4, texts({LangId(1747), LangId(1748), LangId(1749)}));
  fill(5, texts({LangId(1758), LangId(1759)}));
  fill(6, {off, "1750Hz", "2100Hz", "1000Hz", "1450Hz"});
  {
    QStringList l{off};
    const QString minutes = Text(LangId(1782));
    for (int n = 1; n <= 30; ++n) l << QString::number(n) + minutes;
    fill(7, l);
  }
  fill(8, texts({LangId(1755), LangId(1756)}));
  {
    QStringList l{off};
    const QString hours = Text(LangId(1783));
    // The steps are half-hours: n = 1 gives "0.5", and n = 24 gives "12.0".
    for (int n = 1; n <= 24; ++n) l << Tenths(5 * n) + hours;
    fill(9, l);
  }
  const QString seconds = Text(LangId(1781));
  {
    QStringList l;
    // Four entries, "1.0" to "2.5", cover the stored long-press values 10 to 25.
    for (int t = 10; t <= 25; t += 5) l << Tenths(t) + seconds;
    fill(kLongPressList, l);
  }
  fill(11, {off, "TX", "RX", "RX&TX"});
  fill(12, texts({LangId(1763), LangId(1764)}));
  fill(13, texts({LangId(1755), LangId(1756)}));
  fill(14, texts({LangId(1767), LangId(1768)}));
  fill(15, texts({LangId(1769), LangId(1770)}));
  fill(16, texts({LangId(1755), LangId(1771), LangId(1772)}));
  const QStringList keyFunctions =
      texts({LangId(1755), LangId(1784), LangId(1785), LangId(1786), LangId(1787), LangId(1788),
             LangId(1789), LangId(1790), LangId(1791), LangId(1792), LangId(1793), LangId(1794),
             LangId(1795), LangId(1796), LangId(1797), LangId(1798), LangId(1850), LangId(1851),
             LangId(1852)});
  fill(17, keyFunctions);
  // Lists 19-21 copy list 17's texts, so all four key-function lists share the same entries and
  // positions.
  for (int i : {19, 20, 21}) {
    Combo1[i]->clear();
    for (int k = 0; k < Combo1[17]->count(); ++k) Combo1[i]->addItem(Combo1[17]->itemText(k));
  }
  fill(18, texts({LangId(1773), LangId(1774)}));
  fill(22, {off, "S-3", "S-5", "S-9", "FULL"});
  fill(23, {off, "S-3", "S-5", "S-9", "FULL"});
  for (int i = 24; i <= 27; ++i) fill(i, numbers(1, 32));
  fill(kBeepList, texts({LangId(8100), LangId(8101)}));
  {
    QStringList l{off};
    for (int n = 1; n <= 30; ++n) l << QString::number(n) + seconds;
    fill(29, l);
  }
}

void FrmOption::ShowOptionData() {
  const RadioDataRecord& work = ModGlobeV::WorkingRadioData;
  // The copy is refreshed at every load, so edits left in it by a cancelled earlier session are
  // dropped.
  ModGlobeV::OptionEditCopy = work.Signal.Option;
  const OptionRecord& o = ModGlobeV::OptionEditCopy;

  // Each list selects, by its text, the entry at the stored position (the first entry for a
  // position outside the list); the record keeps what it holds until the user picks an entry.
  auto show = [this](int i, int position) { ModPubFun::SelectComboItem(*Combo1[i], position); };
  // Lists 22 and 23 read the RF squelch fields, and every other list goes through kListField.
  // Lists 1, 2 and 28 never reach this lambda.
  auto field = [&o](int i) -> int {
    if (i == 22) return o.RFSquelchLeft;
    if (i == 23) return o.RFSquelchRight;
    return o.Settings[static_cast<std::size_t>(kListField[i])];
  };
  show(0, field(0));
  show(18, field(18));
  // The sub-choice is visible only when the display mode is at position 1.
  Combo1[18]->setVisible(Combo1[0]->currentIndex() == 1);
  // The loop starts at 3, so lists 1 and 2 keep no selection.
  for (int i = 3; i < kLists; ++i) {
    if (i == 18 || i == kBeepList) continue;
    if (i == kLongPressList)
      show(i, o.Settings[13] / 5 - 2);
    else
      show(i, field(i));
  }
  show(kBeepList, work.BeepTone);

  kit::SetCheck(Check1[8], work.ExtSpeaker);
  // The first eight switches come from option fields, while switches 8-11 come from the working
  // record itself.
  for (int k = 0; k < 8; ++k) kit::SetCheck(Check1[k], o.Settings[kCheckField[k]]);
  kit::SetCheck(Check1[9], work.AlarmKey);
  kit::SetCheck(Check1[10], work.UpDownKeyLock);
  kit::SetCheck(Check1[11], work.XRep);
  kit::SetCheck(Check2, o.Settings[kPasswordInUse]);

  Text2->setText(ModOptionKeys::BytesToBox(ModShowFreFun::GetFixedText(o.PowerOnPassword)));
  // Example: a raw value of 30000 gives 30000 × 3662 / 10000 = 10986 Hz.
  Text4[0]->setText(QString::number(ScramblerToHz(o.Scrambler1)));
  Text4[1]->setText(QString::number(ScramblerToHz(o.Scrambler2)));

  ModOptionKeys::ShowPowerOnText(std::span(Text1.data(), 14), o.PowerOnText.raw());

  // The password box starts visible or hidden according to the value Check2 just loaded.
  EnablePassWord(kit::CheckValue(Check2));
}

void FrmOption::EnablePassWord(int value) {
  Label3->setVisible(value == 1);
  Text2->setVisible(value == 1);
}

void FrmOption::Combo1_Click(int index) {
  if (!IsLoaded) return;
  const int position = Combo1[index]->currentIndex();
  // A position of -1 means no entry is selected, as in the squelch lists before the user picks
  // one.
  if (position < 0) return;
  switch (index) {
    case 0:
      if (position == 1) {
        Combo1[18]->show();
      } else {
        // With the sub-choice at 0 this emits no signal, so nothing reaches Combo1_Click(18),
        // whose default path writes kListField[18], which is Settings[15]. The explicit write
        // covers that case.
        Combo1[18]->setCurrentIndex(0);
        Setting(15) = 0;  // also when the sub-choice already showed its first entry
        Combo1[18]->hide();
      }
      Setting(0) = static_cast<Integer>(position);
      break;
    case kLongPressList:
      // Example: position 2, "2.0" seconds, is stored as 20.
      Setting(13) = static_cast<Integer>((position + 2) * 5);
      break;
    case 1:
    case 2:
    case kBeepList:
      break;  // no field, or stored by OK
    case 22:
      ModGlobeV::OptionEditCopy.RFSquelchLeft = static_cast<Integer>(position);
      break;
    case 23:
      ModGlobeV::OptionEditCopy.RFSquelchRight = static_cast<Integer>(position);
      break;
    default:
      // For the remaining lists the position itself is stored. For example, list 24 writes
      // Settings[12].
      Setting(kListField[index]) = static_cast<Integer>(position);
  }
}

void FrmOption::Check1_Click(int index) {
  // Switches 8-11 live in the working record, so only OK stores them.
  if (index < 8) Setting(kCheckField[index]) = static_cast<Integer>(kit::CheckValue(Check1[index]));
}

void FrmOption::Check2_Click() { EnablePassWord(kit::CheckValue(Check2)); }

long FrmOption::ScramblerToHz(long raw) {
  return static_cast<long>(DivideHalfEven(static_cast<std::int64_t>(raw) * 3662, 10000));
}

long FrmOption::HzTextToScrambler(const QString& text) {
  const long hz = ModPubFun::TextToLongOr(text.toStdString(), 0);
  // Example: 1000 Hz gives 5000000 / 1831, which is 2730 remainder 1370. The remainder is more
  // than half, so the result rounds to 2731, and 2731 shows as 1000 Hz again.
  const std::int64_t raw = DivideHalfEven(static_cast<std::int64_t>(hz) * 5000, 1831);
  // Negative results wrap from the top: "-1" gives -3, which is stored as 65533.
  return static_cast<long>(((raw % 65536) + 65536) % 65536);
}

void FrmOption::CommandOK_Click() {
  OptionRecord& o = ModGlobeV::OptionEditCopy;
  o.Scrambler1 = static_cast<Long>(HzTextToScrambler(Text4[0]->text()));
  o.Scrambler2 = static_cast<Long>(HzTextToScrambler(Text4[1]->text()));
  // The password-in-use flag is written only here, since Check2_Click does not store it.
  o.Settings[kPasswordInUse] = static_cast<Integer>(kit::CheckValue(Check2));

  o.PowerOnPassword = ModOptionKeys::PasswordField(Text2->text(), 7);
  o.PowerOnText = ModOptionKeys::PowerOnTextOf(std::span(Text1.data(), 14));

  RadioDataRecord& work = ModGlobeV::WorkingRadioData;
  // With no beep entry selected, 0 is stored.
  work.BeepTone = static_cast<Integer>(std::max(0, Combo1[kBeepList]->currentIndex()));
  work.ExtSpeaker = static_cast<Integer>(kit::CheckValue(Check1[8]));
  work.AlarmKey = static_cast<Integer>(kit::CheckValue(Check1[9]));
  work.UpDownKeyLock = static_cast<Integer>(kit::CheckValue(Check1[10]));
  work.XRep = static_cast<Integer>(kit::CheckValue(Check1[11]));
  // Only here does the edit copy reach the working record. After Cancel the copy holds stale
  // edits, and the next load overwrites them.
  work.Signal.Option = o;
  accept();
}

void FrmOption::CommandCancel_Click() { reject(); }
