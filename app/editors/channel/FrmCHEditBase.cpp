/*
 * Builds and runs the controls that both single-channel editors share, and leaves captions, list
 * contents, the channel display and OK to the derived dialog through virtual calls.
 * BuildCommonControls must run first, because it stores the derived dialog's Combo1 span in
 * combo1_. Every later method indexes that span up to entry 13, so the derived array needs at
 * least 14 lists. Form_Load then calls SetCaptions, InitLists and LoadChannel in that order, and
 * the first showEvent calls PublishShown once. The Set helpers change a control with its signals
 * blocked and then call the matching click rule directly, so a loaded value runs through the same
 * rule as a person's choice.
 */
#include "app/editors/channel/FrmCHEditBase.h"

#include "app/editors/channel/ModCHEditInput.h"
#include "app/kit/Kit.h"
#include "common/model/Frequency.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModToneTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModCHEditInput;

FrmCHEditBase::FrmCHEditBase(QWidget* parent) : KitDialog(parent) {}

FrmCHEditBase::~FrmCHEditBase() = default;

// ---------------------------------------------------------------- controls

void FrmCHEditBase::BuildCommonControls(double widthTwips, double heightTwips,
                                        std::span<QComboBox*> combo1, std::span<QLabel*> label2) {
  setObjectName("FrmCHEdit");
  setModal(true);
  setFont(QFont("Arial", 9));
  setFixedSize(kit::Twips(widthTwips), kit::Twips(heightTwips));
  // The span refers to the derived dialog's own array, which lives as long as the dialog, and
  // FillSharedLists, SetCombo1, Combo1_Click and the others all read the lists through it.
  combo1_ = combo1;
  for (int i = 0; i < static_cast<int>(Text1.size()); ++i) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
  }
  Text2 = new QLineEdit(this);
  Text2->setObjectName("Text2");
  SetupChannelBoxes(Text1, Text2);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  auto check = [](QWidget* parent, const QString& name) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    // a greyed box that a person clicks has two states from then on
    connect(c, &QCheckBox::clicked, c, [c] {
      if (c->checkState() != Qt::PartiallyChecked) c->setTristate(false);
    });
    return c;
  };
  Check1 = check(this, "Check1");
  Check2[0] = check(this, "Check2_0");
  Check2[1] = check(this, "Check2_1");
  Check3 = check(this, "Check3");
  Check3->setText("PTT ID");
  Check4[0] = check(Frame1, "Check4_0");
  Check4[1] = check(Frame1, "Check4_1");
  Check5 = check(this, "Check5");
  Check6 = check(this, "Check6");
  Check7 = check(this, "Check7");
  for (QWidget* c : {Check1, Check2[0], Check2[1], Check3, Check4[0], Check4[1], Check5, Check6})
    kit::EnterAsTab(c);

  auto list = [this](const QString& name) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(false);
    kit::EnterAsTab(c);
    return c;
  };
  // Each list is named by its index, so the printed report can find it by name without showing the
  // dialog.
  for (std::size_t i = 0; i < combo1.size(); ++i) combo1[i] = list(QString("Combo1_%1").arg(i));
  Combo2 = list("Combo2");
  for (int i = 0; i < 4; ++i) Combo3[i] = list(QString("Combo3_%1").arg(i));
  for (int i = 0; i < 3; ++i) Combo4[i] = list(QString("Combo4_%1").arg(i));
  // entries the lists hold from the start
  combo1[5]->addItems({"", "CTCSS", "DCS"});
  // In both tone type lists the position is the tone type itself (0 none, 1 CTCSS, 2 DCS), and
  // Combo1_Click passes it straight to ShowToneListsFor. Combo2's positions 0, 1 and 2 are the
  // ones SetDirectionAndOffset selects.
  combo1[10]->addItems({"", "CTCSS", "DCS"});
  Combo2->addItems({"", "-", "+"});
  for (int k = 0; k < 2; ++k)
    for (const char* t : ModToneTable::CTCSSToneText) Combo3[k]->addItem(t);

  for (int i = 0; i < static_cast<int>(Label1.size()); ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
  }
  for (std::size_t i = 0; i < label2.size(); ++i) {
    label2[i] = new QLabel(this);
    label2[i]->setObjectName(QString("Label2_%1").arg(i));
  }

  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  kit::EnterAsTab(CommandOK);
  kit::EnterAsTab(CommandCancel);

  // The handlers are connected only after the fixed entries are added, because adding items to an
  // empty list changes its current index, and that would otherwise run Combo1_Click on half-built
  // controls.
  for (int i = 0; i < static_cast<int>(combo1.size()); ++i)
    connect(combo1[i], &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
  for (int i = 0; i < 2; ++i)
    connect(Check4[i], &QCheckBox::stateChanged, this, [this, i] { Check4_Click(i); });
  connect(Text1[0], &QLineEdit::textChanged, this, [this] { Text1_Change(0); });
  connect(CommandOK, &QPushButton::clicked, this, &FrmCHEditBase::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmCHEditBase::CommandCancel_Click);
}

void FrmCHEditBase::FillSharedLists(const std::vector<int>& twoToneCodes,
                                    const std::vector<int>& fiveToneCodes) {
  combo1_[12]->addItems({kit::LangText(1210), kit::LangText(1211), kit::LangText(1212),
                         kit::LangText(1214), kit::LangText(1215), kit::LangText(1216),
                         kit::LangText(1217), kit::LangText(1218), kit::LangText(1219),
                         kit::LangText(1220)});
  combo1_[13]->addItems({kit::LangText(1755), "Repeater", "Busy"});
  FillCodeLists(Combo4, twoToneCodes, fiveToneCodes);
  // The lists that share a place are shown one at a time (ShowToneListsFor and ShowCodeListFor
  // hide the others first), so they never cover each other.
  Combo3[2]->move(Combo3[0]->pos());
  Combo3[3]->move(Combo3[1]->pos());
  Combo4[1]->move(Combo4[0]->pos());
  Combo4[2]->move(Combo4[0]->pos());
}

// ---------------------------------------------------------------- load and unload

void FrmCHEditBase::Form_Load() {
  // Cleared on each load, so that the Form_Unload after a reload unhooks the menus again.
  unloaded_ = false;
  HookBoxMenus(Text1);
  SetCaptions();
  InitLists();
  LoadChannel();
}

void FrmCHEditBase::Form_Unload() {
  // Unloading can be reached more than once per load, but the menus are unhooked only on the first
  // call.
  if (unloaded_) return;
  unloaded_ = true;
  UnhookBoxMenus(Text1);
}

void FrmCHEditBase::done(int r) {
  // OK and Cancel both close through done(), so the menus are unhooked before the base dialog
  // finishes.
  Form_Unload();
  KitDialog::done(r);
}

void FrmCHEditBase::showEvent(QShowEvent* e) {
  // A hidden load for the report never shows the dialog, so its display copy never reaches the
  // program; a dialog shown again does not publish a second time.
  if (!published_) {
    published_ = true;
    PublishShown();
  }
  KitDialog::showEvent(e);
}

// ---------------------------------------------------------------- values set as choices

void FrmCHEditBase::SetCheckValue(QCheckBox* box, int value) { kit::SetCheck(box, value); }

int FrmCHEditBase::CheckValueOf(const QCheckBox* box) const { return kit::CheckValue(box); }

void FrmCHEditBase::SetCombo1(int index, int position) {
  {
    // With the signal blocked and the click called directly, the rule runs even when the position
    // is already selected, which would emit no signal, and it runs from this call only.
    const QSignalBlocker block(combo1_[index]);
    SelectPosition(combo1_[index], position);
  }
  Combo1_Click(index);
}

void FrmCHEditBase::SetCheck4(int index, int value) {
  {
    const QSignalBlocker block(Check4[index]);
    SetCheckValue(Check4[index], value);
  }
  Check4_Click(index);
}

void FrmCHEditBase::SetSignalling(int signalling) {
  int position = 0;
  // 0 or any value outside 1 to 3 selects position 0. For example, 2 looks up the item "2Tone",
  // and when the list lacks that item findText gives -1, which becomes 0.
  if (signalling >= 1 && signalling <= 3) {
    const char* kinds[] = {"DTMF", "2Tone", "5Tone"};
    const QString item = ModPubFun::FindComboItem(*combo1_[4], QString(kinds[signalling - 1]));
    position = std::max(0, combo1_[4]->findText(item));
  }
  SetCombo1(4, position);
}

void FrmCHEditBase::ShowTone(int side, int toneType, int ctcss, int dcs, int invert) {
  ShowStoredTone(Combo3, Check2, side, toneType, ctcss, dcs, invert,
                 [this](QCheckBox* box, int value) { SetCheckValue(box, value); });
}

void FrmCHEditBase::SetRxText(const QString& text) {
  {
    const QSignalBlocker block(Text1[0]);
    Text1[0]->setText(text);
  }
  Text1_Change(0);
}

QString FrmCHEditBase::SelectStoredSquelch(int squelch) {
  const QString mode = squelch >= 0 && squelch < combo1_[11]->count()
                           ? combo1_[11]->itemText(squelch)
                           : QString();
  const QSignalBlocker block(combo1_[9]);
  ModPubFun::SelectComboText(*combo1_[9], mode);
  return mode;
}

int FrmCHEditBase::SetDirectionAndOffset(Freq10 rx, Freq10 tx) {
  // For example, receive 145.6 MHz and transmit 145.0 MHz select 1 ("-"), and Text1(1) gets the
  // absolute difference, 0.6 MHz.
  Combo2->setCurrentIndex(rx > tx ? 1 : rx < tx ? 2 : 0);
  Text1[1]->setText(QString::fromStdString(freq::FormatMHz(rx > tx ? rx - tx : tx - rx, 1, 5)));
  return Position(Combo2);
}

// ---------------------------------------------------------------- rules between the choices

void FrmCHEditBase::RebuildSquelchList() {
  ModCHEditInput::RebuildSquelchList(combo1_[9], combo1_[11], CheckValueOf(Check4[0]), combo1_[5],
                                     combo1_[10], combo1_[4]);
}

void FrmCHEditBase::Check4_Click(int index) {
  if (index < 0 || index > 1) return;
  // Ticking one box clears the other. That change fires the other box's own click, which finds its
  // value is not 1 and only rebuilds the squelch list.
  if (CheckValueOf(Check4[index]) == 1) SetCheckValue(Check4[1 - index], 0);
  RebuildSquelchList();
}

void FrmCHEditBase::Combo1_Click(int index) {
  if (index < 0 || index >= static_cast<int>(combo1_.size())) return;
  // -1 when the list is empty.
  const int pos = combo1_[index]->currentIndex();
  switch (index) {
    case 4:
      ShowCodeListFor(Combo4, Check3, combo1_[4]->currentText());
      RebuildSquelchList();
      break;
    case 5:
      RebuildSquelchList();
      ShowToneListsFor(Combo3, Check2, 0, pos);
      break;
    case 10:
      RebuildSquelchList();
      // The transmit tone lists follow the type only while Combo2 is enabled, that is, while the
      // channel inputs are enabled.
      if (Combo2->isEnabled()) ShowToneListsFor(Combo3, Check2, 1, pos);
      break;
    case 7:  // at most one PTT-ID kind is on
      // Resetting Combo1(8) runs its own click with position 0, which leaves Combo1(7) alone, so
      // the two handlers do not bounce.
      if (pos >= 1) combo1_[8]->setCurrentIndex(0);
      break;
    case 8:
      if (pos >= 1) combo1_[7]->setCurrentIndex(0);
      break;
    default:
      break;
  }
}

void FrmCHEditBase::Text1_Change(int index) {
  if (index != 0) return;
  // An empty receive box switches every other channel input off; the other boxes do not switch
  // anything.
  if (Text1[0]->text().isEmpty()) DisableChannelInputs();
  else EnableChannelInputs();
}

void FrmCHEditBase::CommandCancel_Click() { reject(); }
