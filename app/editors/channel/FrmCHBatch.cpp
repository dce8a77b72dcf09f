/*
 * Edits a range of channels of the working channel table in one run, writing only the fields whose
 * items are chosen. Build lays out every control in twips and wires its handlers, and Form_Load
 * then fills the lists, captions and default values that Apply reads. The dialog has two faces in
 * the same place: Frame1 holds the value inputs and Frame2 the item check boxes, and CommandFun
 * swaps them through SelectingItems. The item flags live in ModBatch::BatchItemFlags and are
 * written back with SaveBatchItems, and each item's flag decides whether its inputs in itemInputs_
 * are visible. Text boxes are normalized on Enter or focus loss, and Apply normalizes the chosen
 * ones again before it loops over the channel numbers and asks the channel list to redraw.
 */
#include "app/editors/channel/FrmCHBatch.h"

#include "app/editors/channel/ModBatch.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModToneTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

using Module1::LangId;
using ModBatch::BatchItem;

namespace {

constexpr double kLabelGap = 100;   // twips between an input's caption and the input
// Size of every Text2 box and of Text3's height, in twips.
constexpr double kBoxW = 1575, kBoxH = 285;
constexpr double kToneListW = 1860;  // the two tone lists, ending 60 twips before their row's box
// Height of each Combo1 list.
constexpr double kListH = 345;
// Height shared by all option and check boxes made by NewOption and NewCheck.
constexpr double kCheckH = 255;
constexpr double kButtonH = 375;
// Default width of an option, used by the paired options inside the Frame3 groups.
constexpr double kOptionW = 1335;
// An option of the borderless frames on the left (1920 wide, options from 240): up to the frame's end.
constexpr double kFrameOptionW = 1680;
// Highest channel number: the whole range when Option1(0) is on, and the cap that Text1_Change
// puts on the range boxes.
constexpr int kLastChannel = MaxChannels;

// Called both with LangId values and with plain numbers such as 4010 + i for the captions that
// follow one another.
QString Text(int id) { return kit::LangText(id); }

// Texts as the language lookups give them (UTF-8), so a list entry compares equal to its
// language text in every language.
std::string Std(const QString& s) { return s.toStdString(); }

// Whole number of a text of digits (the range boxes and counters); 0 for anything else.
std::int64_t Whole(const QString& text) {
  std::int64_t v = 0;
  // A false return from ScaledHalfEven yields 0 whatever it left in v.
  return ModBatch::ScaledHalfEven(Std(text), 0, v) ? v : 0;
}

// Remainder in 0 .. n-1 whatever the sign of v.
std::int64_t Wrap(std::int64_t v, std::int64_t n) {
  // C++ % keeps the sign of v, so a negative remainder is moved up by n: v = -3, n = 10 gives r =
  // -3 and then 7. n must be positive.
  const std::int64_t r = v % n;
  return r < 0 ? r + n : r;
}

// A value in 10^-scale units as its shortest decimal text: 1250 at scale 2 gives "12.5".
QString Shortest(std::int64_t v, int scale) {
  std::string s = freq::FormatScaled(v, scale, 1, scale);
  // Zeros are stripped only when a point is present, so the whole part keeps its zeros; a bare
  // point left behind is dropped too, so "10.00" becomes "10".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return QString::fromStdString(s);
}

// The batch grid: a value on the 6.25 kHz grid stays, any other goes down onto the 2.5 kHz grid
// counted from the origin (10 Hz units).
Freq10 Snap(Freq10 d, Freq10 origin) { return ModShowFreFun::SnapToGrid(d, origin, {}); }

// The object names follow the pattern Name_index of a control array; kit::Place takes its position
// and size in twips.
QRadioButton* NewOption(QWidget* parent, const char* name, int index, double left, double top,
                        double width = kOptionW) {
  auto* o = new QRadioButton(parent);
  o->setObjectName(QString("%1_%2").arg(name).arg(index));
  kit::Place(o, left, top, width, kCheckH);
  return o;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, int index, double left, double top,
                    double width) {
  auto* c = new QCheckBox(parent);
  c->setObjectName(QString("%1_%2").arg(name).arg(index));
  kit::Place(c, left, top, width, kCheckH);
  return c;
}

// Every label starts 1000 by 240 twips; captions later resize it with adjustSize, and the Label4
// ones are then moved beside their inputs.
QLabel* NewLabel(QWidget* parent, const QString& name, double left, double top) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  kit::Place(l, left, top, 1000, 240);
  return l;
}

// The right-hand column of lists is wide enough for the squelch list's "CTCSS/DCS and
// Signalling" (as the channel editor's squelch list is); the dialog and its two faces are as much
// wider.
constexpr double kColumnW = 2640;
// 2640 - 2175 = 465 twips, added to the dialog width and to both frames.
constexpr double kWiderColumn = kColumnW - 2175;

QComboBox* NewList(QWidget* parent, int index, double left, double top, double width) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString("Combo1_%1").arg(index));
  kit::Place(c, left, top, width, kListH);
  // Enter moves on to the next control, as it does in the text boxes.
  kit::EnterAsTab(c);
  return c;
}

// Only a check value of exactly 1 counts as on.
bool Checked(const QCheckBox* box) { return kit::CheckValue(box) == 1; }

}  // namespace

// Only creates and wires the controls; the lists, captions and values come from Form_Load.
FrmCHBatch::FrmCHBatch(QWidget* parent) : KitDialog(parent) { Build(); }

// ------------------------------------------------------------------------------ controls

void FrmCHBatch::Build() {
  setObjectName("FrmCHBatch");
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  // 9735 + 465 twips wide; the size is fixed, so the twip layout never has to reflow.
  setFixedSize(kit::Twips(9735 + kWiderColumn), kit::Twips(9780));

  // range, in tab order
  Label1 = NewLabel(this, "Label1", 1080, 120);
  // the first option's caption runs on to Check4, the second's ends at Text1(0)
  Option1[0] = NewOption(this, "Option1", 0, 1920, 120, 2640);
  Option1[1] = NewOption(this, "Option1", 1, 1920, 480, 1815);
  for (int i = 0; i < 2; ++i) {
    // Default range texts; the boxes are disabled until Option1(1) turns on.
    Text1[i] = new QLineEdit(i == 0 ? "1" : "758", this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
  }
  kit::Place(Text1[0], 3840, 480, 615, kBoxH);
  Label2 = NewLabel(this, "Label2", 4800, 480);
  kit::Place(Text1[1], 6000, 480, 615, kBoxH);
  Check4 = NewCheck(this, "Check4", 0, 4560, 120, 4935);
  // Check4 is a single control, so the indexed name NewCheck gave it is replaced.
  Check4->setObjectName("Check4");
  CommandFun = new QPushButton(this);
  CommandFun->setObjectName("CommandFun");
  kit::Place(CommandFun, 7080, 480, 2415, kButtonH);

  // Frame1 and Frame2 cover the same rectangle; ChangShowByLanguage and CommandFun_Click keep
  // exactly one of them visible.
  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  kit::Place(Frame1, 120, 840, 9375 + kWiderColumn, 7935);
  Frame2 = new QFrame(this);
  Frame2->setObjectName("Frame2");
  kit::Place(Frame2, 120, 840, 9375 + kWiderColumn, 7935);
  // These builders create Text2, Combo1, Check1, Check2 and Check3, which the handler loops below
  // connect, so they must run first.
  BuildParameterInputs();
  BuildItemList();

  CommandApply = new QPushButton(this);
  CommandApply->setObjectName("CommandApply");
  kit::Place(CommandApply, 2640, 8880, 1455, kButtonH);
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName("CommandClose");
  kit::Place(CommandClose, 5520, 8880, 1455, kButtonH);
  // Creates Text2(10), Text2(11), Check1(2) and Option8, which the Text2 loop and
  // ChangShowByLanguage also reach.
  BuildHidden();

  // handlers
  for (int i = 0; i < 2; ++i) {
    // Only the option that turns on calls the handler, so one click on a group gives one call and
    // not two.
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option1_Click(i); });
    connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    // Range boxes take digits only, at most three.
    kit::SetCharFilter(Text1[i], kit::Digits(), 3);
    kit::BlockClipboardKeys(Text1[i]);
    kit::EnterAsTab(Text1[i]);
  }
  for (int i = 0; i < 3; ++i)
    connect(Option3[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option3_Click(i); });
  for (int i = 0; i < 2; ++i)
    connect(Option6[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Option6_Click(i); });
  for (int i = 0; i < 12; ++i) {
    QLineEdit* box = Text2[i];
    // Boxes 0 to 4 hold frequencies and steps and may take a point; the others are whole numbers.
    const QString allowed = i <= 4 ? "0123456789." : "0123456789";
    // Box 7, the name prefix, takes ASCII letters and digits; any other character is mapped to a
    // null QChar.
    if (i == 7)
      kit::SetCharFilter(box, [](QChar c) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        return ok ? c : QChar();
      }, Text2MaxLength(i));
    else
      kit::SetCharFilter(box, kit::Chars(allowed, false), Text2MaxLength(i));
    kit::BlockClipboardKeys(box);
    kit::SelectAllOnFocus(box);
    kit::EnterAsTab(box);
    box->installEventFilter(this);  // after EnterAsTab, so that it sees Enter first
    connect(box, &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
  }
  // The custom tone box takes digits and a point, at most five characters.
  kit::SetCharFilter(Text3, kit::Chars("0123456789.", false), 5);
  kit::BlockClipboardKeys(Text3);
  kit::SelectAllOnFocus(Text3);
  kit::EnterAsTab(Text3);
  Text3->installEventFilter(this);
  // One handler per list, by index; Combo1_Click acts only on lists 5, 7 and 8.
  for (int i = 0; i < 15; ++i)
    connect(Combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  for (int i = 0; i < 6; ++i)
    connect(Check1[i], &QCheckBox::stateChanged, this, [this, i] { Check1_Click(i); });
  // Every one of the 21 item boxes, hidden ones included; Check2_Click leaves the flags of 18 and
  // 19 alone.
  for (int i = 0; i < 21; ++i)
    connect(Check2[i], &QCheckBox::stateChanged, this, [this, i] { Check2_Click(i); });
  for (int i = 0; i < 3; ++i)
    connect(Check3[i], &QCheckBox::stateChanged, this, [this, i] { Check3_Click(i); });
  connect(CommandFun, &QPushButton::clicked, this, &FrmCHBatch::CommandFun_Click);
  connect(CommandApply, &QPushButton::clicked, this, &FrmCHBatch::CommandApply_Click);
  connect(CommandClose, &QPushButton::clicked, this, &FrmCHBatch::CommandClose_Click);
  connect(CommandSelAll, &QPushButton::clicked, this, &FrmCHBatch::CommandSelAll_Click);
  connect(CommandSelNone, &QPushButton::clicked, this, &FrmCHBatch::CommandSelNone_Click);

  // the inputs each item shows (by the index of its item box)
  itemInputs_[0] = {Label3[0], Label4[0], Label4[1], Text2[0], Text2[1], Option2[0], Option2[1]};
  itemInputs_[1] = {Label3[1], Option3[0], Option3[1], Option3[2], Label4[2], Text2[2], Text2[3],
                    Text2[4], Option4[0], Option4[1], Option5[0], Option5[1]};
  itemInputs_[2] = {Label3[2], Label4[3], Label4[4], Combo1[0], Text2[5], Check3[0], Option9[0],
                    Option9[1]};
  itemInputs_[3] = {Label3[3], Label4[5], Label4[6], Combo1[1], Text2[6], Check3[1], Check3[2],
                    Option10[0], Option10[1]};
  itemInputs_[4] = {Label3[4], Option6[0], Option6[1], Label4[7], Text2[7], Text2[8], Text2[9],
                    Option7[0], Option7[1]};
  itemInputs_[5] = {Label3[6], Combo1[2]};
  itemInputs_[6] = {Label3[7], Combo1[3]};
  itemInputs_[7] = {Label3[8], Combo1[4]};
  // The signalling item also shows the three code lists that Combo1_Click(5) enables.
  itemInputs_[8] = {Label3[9], Combo1[5], Combo1[11], Combo1[12], Combo1[13]};
  itemInputs_[9] = {Label3[10], Combo1[6]};
  itemInputs_[10] = {Label3[11], Combo1[7]};
  itemInputs_[11] = {Label3[12], Combo1[8]};
  itemInputs_[12] = {Label3[13], Combo1[9]};
  itemInputs_[13] = {Label3[14], Combo1[10]};
  itemInputs_[14] = {Check1[0]};
  itemInputs_[15] = {Check1[1]};
  itemInputs_[16] = {Label3[15], Combo1[14]};
  itemInputs_[17] = {Check1[3]};
  // item 18 (talk-around) has no inputs
  itemInputs_[19] = {Check1[5]};
  itemInputs_[20] = {Label5, Text3};
}

// Everything goes into Frame1 except the paired options, which each sit in their own Frame3
// widget.
void FrmCHBatch::BuildParameterInputs() {
  QWidget* p = Frame1;
  // Each Frame3 widget is a separate parent, and Qt's radio buttons are exclusive only among
  // siblings, so each pair or triple forms its own group.
  auto frame3 = [this, p](int i, double left, double top, double width, double height) {
    Frame3[i] = new QWidget(p);
    Frame3[i]->setObjectName(QString("Frame3_%1").arg(i));
    kit::Place(Frame3[i], left, top, width, height);
    return Frame3[i];
  };
  auto text2 = [this, p](int i, double top) {
    Text2[i] = new QLineEdit(p);
    Text2[i]->setObjectName(QString("Text2_%1").arg(i));
    kit::Place(Text2[i], 2040, top, kBoxW, kBoxH);
  };
  auto pair = [](std::array<QRadioButton*, 2>& o, QWidget* frame, const char* name) {
    o[0] = NewOption(frame, name, 0, 120, 120);
    o[1] = NewOption(frame, name, 1, 1560, 120);
  };
  // Made at 0,0 so that the moves below set only their top edge; ChangShowByLanguage sets their
  // left edge with AlignLabel once the captions are known.
  for (int i = 0; i < 10; ++i) Label4[i] = NewLabel(p, QString("Label4_%1").arg(i), 0, 0);

  // receive frequency
  Label3[0] = NewLabel(p, "Label3_0", 120, 240);
  text2(0, 480);
  Label4[0]->move(0, kit::Twips(480));
  text2(1, 840);
  Label4[1]->move(0, kit::Twips(840));
  // Up or down for the receive step.
  pair(Option2, frame3(0, 3840, 720, 2900, 495), "Option2");

  // transmit frequency
  QWidget* f7 = frame3(7, 120, 1200, 1920, 1215);
  Label3[1] = NewLabel(f7, "Label3_1", 0, 0);
  // the options' captions run on to the end of their frame, where the text boxes begin
  Option3[0] = NewOption(f7, "Option3", 0, 240, 240, kFrameOptionW);
  Option3[1] = NewOption(f7, "Option3", 1, 240, 600, kFrameOptionW);
  // Offset box, enabled by Option3(1).
  text2(2, 1800);
  pair(Option4, frame3(1, 3840, 1680, 2900, 495), "Option4");
  Option3[2] = NewOption(f7, "Option3", 2, 240, 960, kFrameOptionW);
  // Start and step boxes, enabled by Option3(2).
  text2(3, 2160);
  text2(4, 2520);
  Label4[2]->move(0, kit::Twips(2520));
  pair(Option5, frame3(2, 3840, 2400, 2900, 495), "Option5");

  // decode tone
  Label3[2] = NewLabel(p, "Label3_2", 120, 2880);
  // the tone lists run on towards the random box for "Custom CTCSS"
  Combo1[0] = NewList(p, 0, 2040, 3120, kToneListW);
  Label4[3]->move(0, kit::Twips(3120));
  // Random decode tone; when on, Check3_Click disables the decode list, interval and direction.
  Check3[0] = NewCheck(p, "Check3", 0, 3960, 3120, kOptionW);
  text2(5, 3480);
  Label4[4]->move(0, kit::Twips(3480));
  pair(Option9, frame3(3, 3840, 3360, 2900, 495), "Option9");

  // encode tone
  Label3[3] = NewLabel(p, "Label3_3", 120, 3720);
  Combo1[1] = NewList(p, 1, 2040, 3960, kToneListW);
  Label4[5]->move(0, kit::Twips(3960));
  // Encode as decode; on by default in SetShowData, and it disables Check3(1) and the encode
  // inputs.
  Check3[2] = NewCheck(p, "Check3", 2, 3960, 3960, 1395);
  Check3[1] = NewCheck(p, "Check3", 1, 5400, 3960, kOptionW);
  text2(6, 4320);
  Label4[6]->move(0, kit::Twips(4320));
  pair(Option10, frame3(4, 3840, 4200, 2900, 495), "Option10");

  // channel name
  QWidget* f8 = frame3(8, 120, 4700, 1920, 855);
  Label3[4] = NewLabel(f8, "Label3_4", 0, 0);
  Option6[0] = NewOption(f8, "Option6", 0, 240, 240, kFrameOptionW);
  text2(7, 4920);
  Option6[1] = NewOption(f8, "Option6", 1, 240, 600, kFrameOptionW);
  text2(8, 5280);
  text2(9, 5640);
  Label4[7]->move(0, kit::Twips(5640));
  pair(Option7, frame3(5, 3840, 5520, 2900, 495), "Option7");

  // value check boxes
  Check1[0] = NewCheck(p, "Check1", 0, 120, 6240, 3255);
  Check1[1] = NewCheck(p, "Check1", 1, 120, 6480, 3255);
  Check1[3] = NewCheck(p, "Check1", 3, 3840, 6240, 2775);
  Check1[4] = NewCheck(p, "Check1", 4, 3840, 6480, 2775);
  Check1[5] = NewCheck(p, "Check1", 5, 3840, 7560, 2775);
  // Check1(4) is kept hidden and belongs to no item.
  Check1[4]->hide();
  // The fixed caption stays, since ChangShowByLanguage sets Check1 captions only for indexes 0 to
  // 4.
  Check1[5]->setText("SM/AM Auto");
  // the check boxes lie over the edges of the option groups beside them
  for (QCheckBox* c : {Check3[0], Check3[1], Check3[2]}) c->raise();

  Line1 = new QFrame(p);
  Line1->setObjectName("Line1");
  Line1->setFrameShape(QFrame::VLine);
  Line1->setFrameShadow(QFrame::Sunken);
  // A 30 twip line centred on 6840, between the two columns.
  kit::Place(Line1, 6840 - 15, 120, 30, 7800);

  // the right-hand column
  const std::pair<int, double> lists[] = {{2, 240},  {3, 840},  {4, 1440}, {5, 2040},
                                          {11, 0},   {12, 0},   {13, 0},   {6, 3720},
                                          {7, 4320}, {8, 4920}, {9, 5520}, {10, 6120}};
  for (const auto& [i, labelTop] : lists) {
    if (i >= 11) {
      // Code lists stack at 2640, 3000 and 3360, below the signalling list at 2280.
      Combo1[i] = NewList(p, i, 7080, 2640 + 360 * (i - 11), kColumnW);
      // Hidden until item 8 shows its inputs; whether each one is usable follows Combo1_Click(5).
      Combo1[i]->hide();
      continue;
    }
    const int label = i + 4;  // Label3(6) captions Combo1(2), ... Label3(14) Combo1(10)
    Label3[label] = NewLabel(p, QString("Label3_%1").arg(label), 7080, labelTop);
    Combo1[i] = NewList(p, i, 7080, labelTop + 240, kColumnW);
  }
  // The scan list, item 16.
  Label3[15] = NewLabel(p, "Label3_15", 7080, 6720);
  Combo1[14] = NewList(p, 14, 7080, 6960, kColumnW);
  // The custom CTCSS caption and box, item 20.
  Label5 = NewLabel(p, "Label5", 7080, 7320);
  Text3 = new QLineEdit(p);
  Text3->setObjectName("Text3");
  kit::Place(Text3, 7080, 7560, kColumnW, kBoxH);
}

// Item boxes in two columns of ten, filled in creation order so Tab runs down the left column and
// then the right.
void FrmCHBatch::BuildItemList() {
  QWidget* p = Frame2;
  const int left[] = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18};
  const int right[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 20};
  for (int row = 0; row < 10; ++row) {
    const int i = left[row];
    // Row 9 lies at 240 + 360 * 9 = 3480 twips.
    Check2[i] = NewCheck(p, "Check2", i, 120, 240 + 360 * row, 4095);
  }
  for (int row = 0; row < 10; ++row) {
    const int i = right[row];
    Check2[i] = NewCheck(p, "Check2", i, 4920, 240 + 360 * row, 4095);
  }
  // The SM/AM item box sits below both columns and stays hidden.
  Check2[19] = NewCheck(p, "Check2", 19, 120, 6240, 4095);
  Check2[19]->setText("SM/AM Auto");
  // Hidden boxes are skipped by CommandSelAll and CommandSelNone.
  Check2[18]->hide();
  Check2[19]->hide();
  CommandSelAll = new QPushButton(p);
  CommandSelAll->setObjectName("CommandSelAll");
  kit::Place(CommandSelAll, 2640, 5640, 1455, kButtonH);
  CommandSelNone = new QPushButton(p);
  CommandSelNone->setObjectName("CommandSelNone");
  kit::Place(CommandSelNone, 4200, 5640, 1455, kButtonH);
}

// Controls parented to the dialog, outside both frames, and all kept hidden.
void FrmCHBatch::BuildHidden() {
  Check1[2] = NewCheck(this, "Check1", 2, 3840, 9240, 2775);
  Label3[5] = NewLabel(this, "Label3_5", 6360, 8760);
  Text2[10] = new QLineEdit(this);
  Text2[10]->setObjectName("Text2_10");
  kit::Place(Text2[10], 8280, 9000, kBoxW, kBoxH);
  // Label4(8) and Label4(9) were made in Frame1 and move to the dialog next to their boxes.
  Label4[8]->setParent(this);
  Label4[8]->move(0, kit::Twips(9000));
  Text2[11] = new QLineEdit(this);
  Text2[11]->setObjectName("Text2_11");
  kit::Place(Text2[11], 8280, 9360, kBoxW, kBoxH);
  Label4[9]->setParent(this);
  Label4[9]->move(0, kit::Twips(9360));
  Frame3[6] = new QWidget(this);
  Frame3[6]->setObjectName("Frame3_6");
  kit::Place(Frame3[6], 10080, 9240, 2900, 495);
  Option8[0] = NewOption(Frame3[6], "Option8", 0, 120, 120);
  Option8[1] = NewOption(Frame3[6], "Option8", 1, 1560, 120);
  for (QWidget* w : std::initializer_list<QWidget*>{Check1[2], Label3[5], Label4[8], Text2[10],
                                                    Label4[9], Text2[11], Frame3[6]})
    w->hide();
}

// Maximum text length of each Text2 box; any index outside 0 to 11 gives 0. Apply takes box 8's
// length, 6, as the width of a channel name.
int FrmCHBatch::Text2MaxLength(int index) {
  static constexpr int len[12] = {9, 6, 8, 9, 6, 2, 2, 6, 6, 6, 10, 10};
  return index >= 0 && index < 12 ? len[index] : 0;
}

// ------------------------------------------------------------------------------ loading

void FrmCHBatch::Form_Load() {
  // Set before ChangShowByLanguage, which picks the visible face and CommandFun's caption from it.
  SelectingItems = false;
  // The lists must be filled before SetShowData selects their first entries.
  InitShowList();
  ChangShowByLanguage();
  SetShowData();
}

// Signals are blocked while clearing so that Combo1_Click does not run on half-built lists.
void FrmCHBatch::InitShowList() {
  for (QComboBox* c : Combo1) {
    const QSignalBlocker quiet(c);
    c->clear();
  }
  auto fill = [](QComboBox* c, const QStringList& items) {
    const QSignalBlocker quiet(c);
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);  // no selection until the data are shown
  };

  // tone lists: off, the 51 tones, the custom tone, the normal and the inverted DCS codes
  QStringList tones;
  // The order is off, the CTCSS tones, the custom entry, then the normal and the inverted DCS
  // codes; Apply passes both an entry's text and its position to ParseToneText.
  tones.reserve(1 + ModToneTable::CTCSSToneCount + 1 + 2 * ModToneTable::DCSCodeCount);
  tones << Text(LangId(4070));
  for (const char* t : ModToneTable::CTCSSToneText) tones << QString::fromLatin1(t);
  tones << Text(LangId(4030));
  for (const char* mark : {"N", "I"})
    for (int c = 0; c < ModToneTable::DCSCodeCount; ++c)
      tones << "D" + QString::fromStdString(ModPubFun::ValueToOctText(c, 3)) + mark;
  fill(Combo1[0], tones);
  fill(Combo1[1], tones);

  fill(Combo1[2], {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"});
  fill(Combo1[3], {"25KHz", "20KHz", "12.5KHz"});
  fill(Combo1[4], {Text(LangId(4072)), Text(LangId(4073)) + "1", Text(LangId(4073)) + "2",
                   Text(LangId(4074))});
  fill(Combo1[5], {Text(LangId(4070)), "DTMF", "2Tone", "5Tone"});
  fill(Combo1[6], {Text(LangId(4075)), Text(LangId(4076)), Text(LangId(4077)), Text(LangId(4078)),
                   Text(LangId(4079))});
  fill(Combo1[7], {Text(LangId(4071)), Text(LangId(4080)), Text(LangId(4081)), Text(LangId(4082))});
  fill(Combo1[8], {"FM", "AM"});
  // Off, 1 to 9, then two entries of text 4031 with suffix 1 and 2: twelve entries in all.
  QStringList scrambler{Text(LangId(4071))};
  for (int i = 1; i <= 9; ++i) scrambler << QString::number(i);
  scrambler << Text(LangId(4031)) + "1" << Text(LangId(4031)) + "2";
  fill(Combo1[9], scrambler);
  fill(Combo1[10], {Text(LangId(4071)), Text(LangId(4084)), Text(LangId(4085))});

  // the code lists offer the entries in use of the working data
  const SignalSettingsRecord& sig = ModGlobeV::WorkingRadioData.Signal;
  QStringList dtmf, two, five;
  for (int i = 0; i < DTMFMemoryCount; ++i)
    if (sig.DTMF.Memories[static_cast<std::size_t>(i)].CodeLen > 0) dtmf << "M" + QString::number(i + 1);
  for (std::size_t j = 0; j < sig.TwoTone.Entries.size(); ++j)
    if (sig.TwoTone.Entries[j].IsEmpty != 1) two << QString::number(j);
  for (std::size_t k = 0; k < sig.FiveTone.Entries.size(); ++k)
    if (sig.FiveTone.Entries[k].IsEmpty != 1) five << QString::number(k);
  fill(Combo1[11], dtmf);
  fill(Combo1[12], two);
  fill(Combo1[13], five);
  fill(Combo1[14], {Text(LangId(1755)), "Skip", "P Scan"});
}

void FrmCHBatch::ChangShowByLanguage() {
  setWindowTitle(Text(LangId(4000)));
  Label1->setText(Text(LangId(4001)));
  Option1[0]->setText(Text(LangId(4002)));
  Option1[1]->setText(Text(LangId(4003)));
  Label2->setText(Text(LangId(4004)));
  Label1->adjustSize();
  Label2->adjustSize();
  // Same face choice as CommandFun_Click, so a language change keeps the face that is showing.
  CommandFun->setText(SelectingItems ? Text(LangId(4006)) : Text(LangId(4005)));
  Frame1->setVisible(!SelectingItems);
  Frame2->setVisible(SelectingItems);
  CommandApply->setText(Text(LangId(4007)));
  CommandClose->setText(Text(LangId(4008)));
  CommandSelAll->setText(Text(LangId(4045)));
  CommandSelNone->setText(Text(LangId(4046)));
  Check4->setText(Text(LangId(4099)));

  // item captions follow one another from text 4010; Check1 from text 4025
  for (int i = 0; i <= 14; ++i) Label3[i]->setText(Text(4010 + i));
  Label3[15]->setText(Text(LangId(4027)));
  // Every caption is resized so that its width matches the new text.
  for (QLabel* l : Label3) l->adjustSize();
  for (int j = 0; j <= 4; ++j) Check1[j]->setText(Text(4025 + j));
  for (int k = 0; k <= 4; ++k) Check2[k]->setText(Text(4010 + k));
  for (int k = 5; k <= 18; ++k) Check2[k]->setText(Text(4011 + k));  // text 4015 skipped

  // Every up/down pair shares texts 4040 and 4041.
  for (auto* pair : {&Option2, &Option5, &Option7, &Option8, &Option9, &Option10}) {
    (*pair)[0]->setText(Text(LangId(4040)));
    (*pair)[1]->setText(Text(LangId(4041)));
  }
  // Option4(0) makes Apply add the offset and Option4(1) subtract it.
  Option4[0]->setText(Text(LangId(4042)));
  Option4[1]->setText(Text(LangId(4043)));
  Check3[0]->setText(Text(LangId(4044)));
  Check3[1]->setText(Text(LangId(4044)));
  Check3[2]->setText(Text(LangId(4052)));

  Label4[0]->setText(Text(LangId(4050)));
  Label4[1]->setText(Text(LangId(4051)));
  Option3[0]->setText(Text(LangId(4052)));
  Option3[1]->setText(Text(LangId(4053)));
  Option3[2]->setText(Text(LangId(4050)));
  Label4[2]->setText(Text(LangId(4054)));
  Label4[3]->setText(Text(LangId(4055)));
  Label4[4]->setText(Text(LangId(4056)));
  Label4[5]->setText(Text(LangId(4055)));
  Label4[6]->setText(Text(LangId(4056)));
  Option6[0]->setText(Text(LangId(4057)));
  Option6[1]->setText(Text(LangId(4058)));
  Label4[7]->setText(Text(LangId(4059)));
  Label4[8]->setText(Text(LangId(4060)));
  Label4[9]->setText(Text(LangId(4056)));

  Label5->setText(Text(LangId(4030)));
  Label5->adjustSize();
  Check2[20]->setText(Text(LangId(4030)));

  const std::pair<QLabel*, QWidget*> aligned[] = {
      {Label4[0], Text2[0]},  {Label4[1], Text2[1]}, {Label4[2], Text2[4]},
      {Label4[3], Combo1[0]}, {Label4[4], Text2[5]}, {Label4[5], Combo1[1]},
      {Label4[6], Text2[6]},  {Label4[7], Text2[9]}, {Label4[8], Text2[10]},
      {Label4[9], Text2[11]}};
  // Runs after the captions are set, so each label is placed 100 twips left of its input by its
  // new width.
  for (const auto& [label, input] : aligned) kit::AlignLabel(label, input, kLabelGap);
}

void FrmCHBatch::SetShowData() {
  // the item boxes: each one that turns on stores its flag; one rewrite of the file covers them
  deferItemWrite_ = true;
  itemWritePending_ = false;
  for (int k = 0; k < ModBatch::BatchItemCount; ++k) {
    const int flag = ModBatch::IsItemSelected(
        ModBatch::BatchItemFlags[static_cast<std::size_t>(ModBatch::FlagByteOfItem(k))]);
    // SetCheck fires Check2_Click only when a box changes state; that sets the flag and calls
    // StoreItems, which while deferred only marks the write.
    kit::SetCheck(Check2[k], flag);
  }
  deferItemWrite_ = false;
  // Boxes that already matched their flags cause no write at all.
  if (itemWritePending_) ModBatch::SaveBatchItems();
  itemWritePending_ = false;
  // Here a flag counts when it is non-zero, whereas the boxes above were set from IsItemSelected.
  ShowBatchFun();

  // Frequency starts default to the low edge of band slot 0, in MHz with five decimals.
  Text2[0]->setText(QString::fromStdString(freq::FormatMHz(ModGlobeV::RxLowLimit[0], 1, 5)));
  Text2[1]->setText("0");
  Text2[2]->setText("0.00000");
  Text2[3]->setText(QString::fromStdString(freq::FormatMHz(ModGlobeV::TxLowLimit[0], 1, 5)));
  for (int i : {4, 5, 6, 8, 9}) Text2[i]->setText("0");
  Text2[10]->setText("000");
  Text2[11]->setText("0");

  // If the box changes state, Check3_Click(2) disables the encode inputs.
  kit::SetCheck(Check3[2], 1);

  // The first option of every group; each one that turns on fires its handler, which sets the
  // enabled state of the inputs that depend on it.
  for (QRadioButton* o : {Option1[0], Option2[0], Option3[0], Option4[0], Option5[0], Option6[0],
                          Option7[0], Option8[0], Option9[0], Option10[0]})
    o->setChecked(true);

  // Selecting entry 0 fires Combo1_Click; for list 5 that disables all three code lists. An empty
  // code list stays at -1.
  for (QComboBox* c : Combo1)
    if (c->count() > 0) c->setCurrentIndex(0);

  // Default custom CTCSS value.
  Text3->setText("151.1");
}

// ------------------------------------------------------------------------------ items

void FrmCHBatch::ShowItem(int item, bool show) {
  // Items without inputs, such as 18, change nothing here.
  for (QWidget* w : ItemInputs(item)) w->setVisible(show);
}

void FrmCHBatch::ShowBatchFun() {
  for (int k = 0; k < ModBatch::BatchItemCount; ++k) {
    const auto flag = ModBatch::BatchItemFlags[static_cast<std::size_t>(ModBatch::FlagByteOfItem(k))];
    // Item 18 has no inputs, so only 19 needs the exception.
    ShowItem(k, flag != 0 && k != 19);  // the SM/AM value is never shown
  }
}

void FrmCHBatch::StoreItems() {
  // Inside SetShowData's loop, writes are gathered into one.
  if (deferItemWrite_) {
    itemWritePending_ = true;
    return;
  }
  ModBatch::SaveBatchItems();  // a failed write is not reported: the choice stands in memory
}

// Check1 values are read only when Apply runs.
void FrmCHBatch::Check1_Click(int) {}

void FrmCHBatch::Check2_Click(int index) {
  // the hidden talk-around and SM/AM items keep their flags; the file is rewritten all the same
  if (index != 18 && index != 19) {
    // The flag byte receives the raw check value, and the item's inputs show when it is non-zero.
    const int value = kit::CheckValue(Check2[index]);
    ModBatch::BatchItemFlags[static_cast<std::size_t>(ModBatch::FlagByteOfItem(index))] =
        static_cast<std::uint8_t>(value);
    ShowItem(index, value != 0);
  }
  StoreItems();
}

void FrmCHBatch::Check3_Click(int index) {
  // Encode list, interval and direction, shared by cases 1 and 2.
  auto enableEncode = [this](bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1[1], Text2[6], Option10[0], Option10[1]})
      w->setEnabled(on);
  };
  switch (index) {
    case 0: {
      // Random decoding leaves the decode list, interval and direction unused, so they are
      // disabled.
      const bool on = !Checked(Check3[0]);
      for (QWidget* w : std::initializer_list<QWidget*>{Combo1[0], Text2[5], Option9[0], Option9[1]})
        w->setEnabled(on);
      break;
    }
    case 1:
      enableEncode(!Checked(Check3[1]));
      break;
    case 2:
      // Encoding as decode makes both the random encode box and the encode inputs moot.
      if (Checked(Check3[2])) {
        Check3[1]->setEnabled(false);
        enableEncode(false);
      } else {
        Check3[1]->setEnabled(true);
        // Unchecking restores the encode inputs unless random encoding is on.
        enableEncode(!Checked(Check3[1]));
      }
      break;
    default:
      break;
  }
}

void FrmCHBatch::Combo1_Click(int index) {
  switch (index) {
    case 5: {
      const int s = Combo1[5]->currentIndex();
      // Signalling entry 1 enables list 11, entry 2 list 12 and entry 3 list 13; entry 0 disables
      // all three.
      for (int i = 11; i <= 13; ++i) Combo1[i]->setEnabled(s == i - 10);
      break;
    }
    case 7:
      // A PTT ID other than off and AM exclude each other; resetting the partner fires its own
      // handler, which then finds this list at 0 and stops.
      if (Combo1[7]->currentIndex() > 0 && Combo1[8]->currentIndex() > 0) Combo1[8]->setCurrentIndex(0);
      break;
    case 8:
      if (Combo1[8]->currentIndex() > 0 && Combo1[7]->currentIndex() > 0) Combo1[7]->setCurrentIndex(0);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------------------------ buttons

void FrmCHBatch::CommandFun_Click() {
  // Only the face flips; the item flags were already stored as each box changed.
  SelectingItems = !SelectingItems;
  CommandFun->setText(SelectingItems ? Text(LangId(4006)) : Text(LangId(4005)));
  Frame1->setVisible(!SelectingItems);
  Frame2->setVisible(SelectingItems);
}

void FrmCHBatch::CommandSelAll_Click() {
  // Each box that changes fires Check2_Click, which rewrites the file once for every change.
  for (QCheckBox* c : Check2)
    if (!c->isHidden()) kit::SetCheck(c, 1);
}

void FrmCHBatch::CommandSelNone_Click() {
  for (QCheckBox* c : Check2)
    if (!c->isHidden()) kit::SetCheck(c, 0);
}

// Closes the dialog with an accepted result.
void FrmCHBatch::CommandClose_Click() { accept(); }

void FrmCHBatch::Option1_Click(int index) {
  // The range boxes are usable only for a custom range; otherwise Apply takes 1 to kLastChannel.
  Text1[0]->setEnabled(index == 1);
  Text1[1]->setEnabled(index == 1);
}

// Index 0 keeps transmit equal to receive and disables both the offset and the start inputs.
void FrmCHBatch::Option3_Click(int index) {
  const bool offset = index == 1;
  const bool start = index == 2;
  Text2[2]->setEnabled(offset);
  Option4[0]->setEnabled(offset);
  Option4[1]->setEnabled(offset);
  Text2[3]->setEnabled(start);
  Text2[4]->setEnabled(start);
  Option5[0]->setEnabled(start);
  Option5[1]->setEnabled(start);
}

void FrmCHBatch::Option6_Click(int index) {
  // The counter start, step and direction apply only to a counted name.
  const bool counter = index == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{Text2[8], Text2[9], Option7[0], Option7[1]})
    w->setEnabled(counter);
}

// ------------------------------------------------------------------------------ text boxes

void FrmCHBatch::Text1_Change(int index) {
  QLineEdit* box = Text1[index];
  const std::string t = Std(box->text());
  QString want = "0";
  // At scale 5, "12" gives 1200000, so dividing by 100000 gives 12; "007" becomes "7" and is
  // written back, and the textChanged that follows finds it equal and stops. Any text ParseScaled
  // rejects becomes "0".
  if (auto v = freq::ParseScaled(t, 5)) {
    // the whole number the text denotes, at most the last channel
    want = *v > std::int64_t{kLastChannel} * 100000 ? QString::number(kLastChannel)
                                                    : QString::number(*v / 100000);
  }
  if (want != box->text()) box->setText(want);
}

void FrmCHBatch::Text2_Change(int index) {
  // Only the two step boxes, in kHz, are capped here: "1500" becomes "1000".
  if (index != 1 && index != 4) return;
  QLineEdit* box = Text2[index];
  if (auto v = freq::ParseScaled(Std(box->text()), 5); v && *v > 1000LL * 100000)
    box->setText("1000");
}

QString FrmCHBatch::DefaultData(const QString& rData, const QString& rDef) {
  // Text that is not a number falls back to rDef.
  return freq::IsNumber(Std(rData)) ? rData : rDef;
}

// Snaps a frequency onto the grid of the first of the four band slots that contains it; a
// frequency in none of them becomes the low edge of slot 0.
Freq10 FrmCHBatch::StepDataFre(Freq10 rData, bool IsRx) {
  const auto& lows = IsRx ? ModGlobeV::RxLowLimit : ModGlobeV::TxLowLimit;
  const auto& highs = IsRx ? ModGlobeV::RxHighLimit : ModGlobeV::TxHighLimit;
  for (std::size_t slot = 0; slot < 4; ++slot) {
    if (!ModShowFreFun::IsFreqInRange(rData, highs[slot], lows[slot])) continue;
    // the grid counts from the low edge rounded to whole MHz (a half to the even one)
    std::int64_t mhz = lows[slot] / Freq10PerMHz;
    const std::int64_t rest = lows[slot] % Freq10PerMHz;
    // With 100000 units to the MHz, a low edge of 136.5 MHz gives mhz 136 and rest 50000; the half
    // stays at the even 136, while 137.5 MHz would go up to 138.
    if (rest * 2 > Freq10PerMHz || (rest * 2 == Freq10PerMHz && mhz % 2 != 0)) ++mhz;
    return Snap(rData, MHz(mhz));
  }
  return lows[0];
}

// The offset in MHz is read in 10 Hz units (scale 5) and snapped with origin 0; any text that does
// not parse counts as 0.
QString FrmCHBatch::StepDataFree(const QString& rData) {
  std::int64_t d = 0;
  if (!ModBatch::ScaledHalfEven(Std(rData), 5, d)) d = 0;
  return QString::fromStdString(freq::FormatMHz(Snap(d, 0), 1, 5));
}

QString FrmCHBatch::StepData(const QString& rData) {
  std::int64_t d = 0;  // 10 Hz units of the kHz value
  // At scale 2 a kHz text is in 10 Hz units: "12.5" gives 1250, a multiple of 625, and stays; "3"
  // gives 300, which is off the 6.25 grid and goes down to 250, shown as "2.5".
  if (!ModBatch::ScaledHalfEven(Std(rData), 2, d)) d = 0;
  return Shortest(Snap(d, 0), 2);
}

void FrmCHBatch::Text2_LostFocus(int index) {
  // Only boxes 0 to 9 are normalized; box 7, the prefix, falls through unchanged.
  if (index < 0 || index > 9) return;
  QLineEdit* box = Text2[index];
  const std::string text = Std(box->text());
  // Both frequency starts are snapped with the receive band table.
  auto onGrid = [](const std::string& validated) {
    const Freq10 f = freq::ParseMHz(validated).value_or(0);
    return QString::fromStdString(freq::FormatMHz(StepDataFre(f, true), 1, 5));
  };
  switch (index) {
    case 0:
      box->setText(onGrid(ModShowFreFun::FormatFreqByDirection(text, 0, 1, 0)));
      break;
    case 1:
    case 4:
      box->setText(StepData(box->text()));
      break;
    case 2:
      box->setText(StepDataFree(box->text()));
      break;
    case 3:
      box->setText(onGrid(ModShowFreFun::FormatFreqByDirection(text, 0, 0, 0)));
      break;
    case 5:
    case 6:
    case 8:
      box->setText(DefaultData(box->text(), "0"));
      break;
    case 9: {
      // The counter step is cut to as many characters as the counter start has: a start of "05"
      // cuts "123" to "12".
      QString t = DefaultData(box->text(), "0");
      const int start = static_cast<int>(Text2[8]->text().size());
      if (t.size() > start) t = t.left(start);
      box->setText(t);
      break;
    }
    default:
      break;
  }
}

void FrmCHBatch::Text3_LostFocus() {
  // Normalizes the custom tone text with ModDataDefine's CTCSS rule.
  Text3->setText(QString::fromStdString(ModDataDefine::NormalizeCTCSSText(Std(Text3->text()))));
}

bool FrmCHBatch::eventFilter(QObject* watched, QEvent* event) {
  // Installed after EnterAsTab, this filter is called before any filter EnterAsTab installed,
  // since Qt calls the most recently installed filter first.
  const auto type = event->type();
  if (type == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
      for (int i = 0; i < 12; ++i)
        if (watched == Text2[i]) Text2_LostFocus(i);  // then Enter moves on as Tab does
    // Returning false lets Enter go on to move the focus.
    return false;
  }
  if (type == QEvent::FocusOut) {
    // the window losing its activation or a context menu opening is no move of the focus
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus changes of these two kinds leave the text untouched; every other focus loss normalizes
    // it.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    if (watched == Text3) Text3_LostFocus();
    for (int i = 0; i < 12; ++i)
      if (watched == Text2[i]) Text2_LostFocus(i);
  }
  return KitDialog::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------ Apply

namespace {

// One tone rule of a run: the start entry and interval of its list, up or down, or at random.
struct ToneRule {
  bool random = false;
  bool up = true;
  std::int64_t start = 0;
  std::int64_t interval = 0;
};

// The tone list position of channel distance k (the list holds n entries).
std::int64_t TonePosition(const ToneRule& rule, std::int64_t k, std::int64_t n) {
  if (rule.random) {
    const double u = ModBatch::Random().Next();
    // The clamp keeps a draw of 1.0 or more inside 0 to n - 1.
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(u * static_cast<double>(n)), 0, n - 1);
  }
  const std::int64_t step = k * rule.interval;
  // Start 3, interval 2, down, k = 2 gives 3 - 4 = -1, which wraps to n - 1, the last entry.
  return Wrap(rule.up ? rule.start + step : rule.start - step, n);
}

std::vector<std::string> Entries(const QComboBox* c) {
  std::vector<std::string> v;
  v.reserve(static_cast<std::size_t>(c->count()));
  // Entries are compared as UTF-8 text with customText by ParseToneText.
  for (int i = 0; i < c->count(); ++i) v.push_back(Std(c->itemText(i)));
  return v;
}

// A list with no selection (-1) counts as entry 0.
Integer Position(const QComboBox* c) { return static_cast<Integer>(std::max(0, c->currentIndex())); }

// A channel's receive frequency as text and value: "" and 0 for an empty field; a field that
// holds no digits counts as the receive low edge of band slot 0 (nothing is shown during a run).
std::pair<std::string, Freq10> ChannelRx(const ChannelRecord& ch) {
  const std::string s = ModShowFreFun::GetFixedText(ch.RxFreq.raw());
  // A field of all F digits counts as empty, the same as an empty one.
  if (s.empty() || s == "FFFFFFFFF") return {"", 0};
  const bool digits = std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  Freq10 r = ModGlobeV::RxLowLimit[0];
  // The first four digits are read as whole MHz and the rest as the fraction.
  if (digits) r = freq::ParseMHz(s.substr(0, 4) + "." + (s.size() > 4 ? s.substr(4) : "")).value_or(0);
  return {freq::FormatMHz(r, 3, 5), r};
}

}  // namespace

// Runs in the order of the numbered steps below; each field is written only when its item is
// selected.
void FrmCHBatch::CommandApply_Click() {
  using namespace ModBatch;
  auto& data = ModGlobeV::WorkingRadioData;
  auto& table = ModDataDefine::WorkingChannels;

  // 1. range
  int first = 1, last = kLastChannel;
  if (Option1[1]->isChecked()) {
    first = static_cast<int>(Whole(Text1[0]->text()));
    last = static_cast<int>(Whole(Text1[1]->text()));
    // A reversed range is put in order: 30 to 10 runs as 10 to 30. An empty box reads as 0, and
    // step 6 skips numbers below 1.
    if (last < first) std::swap(first, last);
  }

  // 2. the inputs of the chosen items in their normal form
  int offsetDirection = 0;
  // Only the boxes of chosen items are normalized, so the values read in step 5 are on the grid.
  if (Selected(UseRxFreq)) {
    Text2_LostFocus(0);
    Text2_LostFocus(1);
  }
  if (Selected(UseTxFreq)) {
    if (Option3[1]->isChecked()) {
      Text2_LostFocus(2);
      // Option4(0) gives 2, which adds the offset, and Option4(1) gives 1, which subtracts it.
      offsetDirection = Option4[0]->isChecked() ? 2 : (Option4[1]->isChecked() ? 1 : 0);
    } else if (Option3[2]->isChecked()) {
      Text2_LostFocus(3);
      Text2_LostFocus(4);
    }
  }
  if (Selected(UseRxTone)) Text2_LostFocus(5);
  if (Selected(UseTxTone)) Text2_LostFocus(6);
  if (Selected(UseName)) {
    Text2_LostFocus(7);
    if (Option6[1]->isChecked()) {
      Text2_LostFocus(8);
      Text2_LostFocus(9);
    }
  }

  // 3. a new seed for every run with a tone item
  if (Selected(UseRxTone) || Selected(UseTxTone)) Random().Seed();

  // 4. clearing outside the range; a deleted channel's place is looked at again
  if (Checked(Check4)) {
    int i = 0;
    // The count is read again on every pass, because DeleteChannel shrinks the table and shifts
    // the channels after it into place i.
    while (i < ModDataDefine::UsedChannelCount(data.ChannelCount)) {
      const int no = table[static_cast<std::size_t>(i)].ChannelNo;
      if (no < first || no > last)
        ModFreDataFun::DeleteChannel(no, 0);
      else
        ++i;
    }
  }

  // 5. the values of the run
  const int width = Text2MaxLength(8);
  // "12.5" kHz gives 1250 in 10 Hz units; text that does not parse gives 0.
  auto khz = [](const QLineEdit* box) {  // a step in kHz as 10 Hz units
    return freq::ParseScaled(Std(box->text()), 2).value_or(0);
  };
  auto mhz = [](const QLineEdit* box) { return freq::ParseMHz(Std(box->text())).value_or(0); };
  const Freq10 rxStart = mhz(Text2[0]), rxStep = khz(Text2[1]);
  const bool rxUp = Option2[0]->isChecked();
  const int txMode = Option3[1]->isChecked() ? 1 : (Option3[2]->isChecked() ? 2 : 0);
  const Freq10 offset = mhz(Text2[2]);
  const Freq10 txStart = mhz(Text2[3]), txStep = khz(Text2[4]);
  const bool txUp = Option5[0]->isChecked();

  // Fields in order: random, up, start position in the list, interval in entries.
  const ToneRule decode{Checked(Check3[0]), Option9[0]->isChecked(), Position(Combo1[0]),
                        Whole(Text2[5]->text())};
  const ToneRule encode{Checked(Check3[1]), Option10[0]->isChecked(), Position(Combo1[1]),
                        Whole(Text2[6]->text())};
  const bool encodeAsDecode = Checked(Check3[2]);
  std::vector<std::string> decodeTexts, encodeTexts;
  // The caption of the custom entry, which ParseToneText compares the entry text with.
  const std::string customText = ModFunLang::GetLangText(4030);
  // The entry lists are collected only for the selected items; an empty list means no tone is
  // written.
  if (Selected(UseRxTone)) decodeTexts = Entries(Combo1[0]);
  if (Selected(UseTxTone) && !encodeAsDecode) encodeTexts = Entries(Combo1[1]);

  std::string prefix = Std(Text2[7]->text());
  const std::string counterStart = Std(Text2[8]->text());
  const bool counter = Option6[1]->isChecked();
  const bool counterUp = Option7[0]->isChecked();
  const std::int64_t counterFrom = Whole(Text2[8]->text());
  const std::int64_t counterStep = Whole(Text2[9]->text());
  // The counter has as many digits as its start text: "05" gives 2 digits and a modulus of 100.
  const int digits = static_cast<int>(counterStart.size());
  std::int64_t modulus = 1;
  for (int d = 0; d < digits; ++d) modulus *= 10;
  // The prefix is cut so that prefix and counter fit in 6: with "CH" and 5 digits only "C" is
  // kept, and with 6 or more digits the prefix is dropped.
  if (counter) {
    if (digits >= width)
      prefix.clear();
    else if (static_cast<int>(prefix.size()) > width - digits)
      prefix.resize(static_cast<std::size_t>(width - digits));
  }

  const Integer step = Position(Combo1[2]), bandwidth = Position(Combo1[3]),
                power = Position(Combo1[4]), signalling = Position(Combo1[5]),
                squelch = Position(Combo1[6]), pttId = Position(Combo1[7]),
                fmAm = Position(Combo1[8]), scrambler = Position(Combo1[9]),
                busyLock = Position(Combo1[10]), scanSkip = Position(Combo1[14]);
  // The list shows "M1" upwards, so subtracting 1 gives the 0-based memory index again.
  const Integer dtmfNo = static_cast<Integer>(NumberWithout(Std(Combo1[11]->currentText()), 1, "M") - 1);
  const Integer twoToneNo = NumberWithout(Std(Combo1[12]->currentText()), 0, "");
  const Integer fiveToneNo = NumberWithout(Std(Combo1[13]->currentText()), 0, "");
  const auto txProhibit = static_cast<Integer>(kit::CheckValue(Check1[0]));
  const auto compander = static_cast<Integer>(kit::CheckValue(Check1[1]));
  const auto reverse = static_cast<Integer>(kit::CheckValue(Check1[3]));
  const auto smAmAuto = static_cast<Integer>(kit::CheckValue(Check1[5]));
  // The custom tone is read once, at the first channel that needs it.
  bool customDone = false;
  Integer customTenths = 0;

  // 6. every channel number of the range; channel number 0 does not exist
  for (int c = first; c <= last; ++c) {
    // The distance from the first channel drives every stepped value.
    const std::int64_t k = c - first;
    if (c < 1) continue;
    ChannelRecord key;
    key.ChannelNo = static_cast<Integer>(c);
    // Negative when the channel number has no record in the table.
    int i = ModPreFile::FindFileChannel(key);
    if (Selected(UseRxFreq)) {
      // Receive start 145.0 MHz (14500000 units) with a 12.5 kHz step (1250) gives 14501250 for k
      // = 1 going up.
      const Freq10 f = rxUp ? rxStart + rxStep * k : rxStart - rxStep * k;
      const std::string t = freq::FormatMHz(ModShowFreFun::ValidateRxFreq(f, 0, 0, 0, c), 3, 5);
      const std::string rxDigits = ModShowFreFun::FreqTextToDigits(t);
      if (i >= 0) {
        table[static_cast<std::size_t>(i)].RxFreq = rxDigits;
      } else {
        const int before = ModDataDefine::UsedChannelCount(data.ChannelCount);
        ModDataDefine::AddChannelRecord(c, t, 0, 0);
        if (ModDataDefine::UsedChannelCount(data.ChannelCount) > before) {
          i = ModDataDefine::UsedChannelCount(data.ChannelCount) - 1;
          table[static_cast<std::size_t>(i)].RxFreq = rxDigits;  // to 10 Hz, as for a channel that exists
        }
      }
    }
    // Without a receive value, a channel number not in the table is skipped for every other item.
    if (i < 0) continue;
    ChannelRecord& ch = table[static_cast<std::size_t>(i)];

    if (Selected(UseTxFreq)) {
      const auto [rxText, r] = ChannelRx(ch);
      Freq10 t = r;
      // Receive 14500000 with offset 60000 added gives 14560000, so d = +60000, Direction 2 and an
      // offset text of 0.6 MHz.
      if (txMode == 1) t = offsetDirection == 2 ? r + offset : (offsetDirection == 1 ? r - offset : r);
      if (txMode == 2) t = txUp ? txStart + txStep * k : txStart - txStep * k;
      const Freq10 x = ModShowFreFun::ValidateTxFreq(t, 0, 0, 0, 0);
      const Freq10 d = x - r;
      // Direction 2 when transmit is above receive, 1 below, 0 equal.
      ch.Direction = static_cast<Integer>(d > 0 ? 2 : (d < 0 ? 1 : 0));
      const std::string o = freq::FormatMHz(d < 0 ? -d : d, 1, 5);
      ch.Offset = ModShowFreFun::FreqTextToDigits(
          ModShowFreFun::CalcTxByOffset(o, rxText, ch.Direction, 0, 0, 0, c));
    }
    if (Selected(UseRxTone) && !decodeTexts.empty()) {
      const std::int64_t p = TonePosition(decode, k, static_cast<std::int64_t>(decodeTexts.size()));
      // Sets all four tone fields from the entry's text and position.
      ParseToneText(decodeTexts[static_cast<std::size_t>(p)], static_cast<int>(p), customText,
                    ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert);
    }
    if (Selected(UseTxTone)) {
      // Copies the decode fields as they stand now, whether set in this run or kept from before.
      if (encodeAsDecode) {
        ch.TxToneType = ch.RxToneType;
        ch.TxCTCSS = ch.RxCTCSS;
        ch.TxDCS = ch.RxDCS;
        ch.TxDCSInvert = ch.RxDCSInvert;
      } else if (!encodeTexts.empty()) {
        const std::int64_t p = TonePosition(encode, k, static_cast<std::int64_t>(encodeTexts.size()));
        ParseToneText(encodeTexts[static_cast<std::size_t>(p)], static_cast<int>(p), customText,
                      ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert);
      }
    }
    if (Selected(UseName)) {
      std::string name = prefix;
      if (counter) {
        // Start "05", step 3, up: k = 1 gives "08" and k = 40 gives 125, which wraps to 25.
        const std::int64_t n =
            Wrap(counterUp ? counterFrom + k * counterStep : counterFrom - k * counterStep, modulus);
        std::string num = std::to_string(n);
        // Zeros pad the number on the left to the length of the counter start.
        name += std::string(static_cast<std::size_t>(std::max(0, digits - static_cast<int>(num.size()))), '0') + num;
      }
      ch.Name = name;
    }
    if (Selected(UseStep)) ch.Step = step;
    if (Selected(UseBandwidth)) ch.Bandwidth = bandwidth;
    if (Selected(UseTxPower)) ch.TxPower = power;
    if (Selected(UseSignalling)) {
      ch.Signalling = signalling;
      ch.DTMFCodeNo = dtmfNo;
      ch.TwoToneNo = twoToneNo;
      ch.FiveToneNo = fiveToneNo;
    }
    if (Selected(UseReverse)) {
      ch.Reverse = reverse;
      // Reverse and talk-around are never both on after a reverse write.
      if (ch.Reverse > 0 && ch.TalkAround > 0) ch.TalkAround = 0;
    }
    if (Selected(UseSquelch)) {
      Integer m = squelch;
      // Runs after the tone, signalling and reverse writes, so it checks this run's values; under
      // reverse the transmit tone counts.
      const Integer tone = ch.Reverse > 0 ? ch.TxToneType : ch.RxToneType;
      if ((m == 1 && tone == 0) || (m == 2 && ch.Signalling == 0) ||
          ((m == 3 || m == 4) && (tone == 0 || ch.Signalling == 0)))
        m = 0;
      ch.Squelch = m;
    }
    if (Selected(UsePTTID)) ch.DTMFPTTID = pttId;
    if (Selected(UseFMAM)) ch.FMAM = fmAm;
    if (Selected(UseScrambler)) ch.Scrambler = scrambler;
    if (Selected(UseBusyLock)) ch.BusyLock = busyLock;
    if (Selected(UseTxProhibit)) ch.TxProhibit = txProhibit;
    if (Selected(UseCompander)) ch.Compander = compander;
    if (Selected(UseScanSkip)) ch.ScanSkip = scanSkip;
    if (Selected(UseSMAMAuto)) ch.SMAMAuto = smAmAuto;
    if (Selected(UseCustomCTCSS)) {
      if (!customDone) {
        Text3_LostFocus();
        std::int64_t tenths = 0;
        // "151.1" at scale 1 gives 1511 tenths.
        ModBatch::ScaledHalfEven(Std(Text3->text()), 1, tenths);
        customTenths = static_cast<Integer>(tenths);
        customDone = true;
      }
      ch.CustomCTCSS = customTenths;
    }
  }

  // 7. the channel list shows the result; the dialog stays open
  if (ModShowFreFun::ReShowListByData) ModShowFreFun::ReShowListByData();
}
