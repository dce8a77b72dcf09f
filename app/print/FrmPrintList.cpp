/*
 * Builds the print-item dialog, placing every control in twips through kit::Place, and fills its
 * captions on load. Form_Load clears every tick and sets the captions. OK demands a ticked item
 * that prints a section, copies the ticks into ModPrint::PrintItemFlags and runs
 * ModPrint::PrintSelectedItems with the dialog's printer dialog and profile, closing as accepted
 * only when the run leaves PrintOK nonzero; otherwise the dialog stays open.
 */
#include "app/print/FrmPrintList.h"

#include "app/kit/Kit.h"
#include "app/print/ModPrintEnglish.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

FrmPrintList::FrmPrintList(QWidget* parent, const ModPrint::PrintProfile& profile)
    : KitDialog(parent), profile_(profile) {
  setObjectName("FrmPrintList");
  // This title stays unless the profile has a DialogTitle, which ShowCaptionByLanguage puts in its
  // place.
  setWindowTitle(QString::fromUtf8("打印列表"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // The visible items in one column, in the order 0, 3, 4, ..., 9; the hidden 1 and 2 below them.
  const int order[] = {0, 3, 4, 5, 6, 7, 8, 9, 1, 2};
  // row is the place on screen and k the item: item 3 stands in row 1, and the hidden items 1 and
  // 2 take rows 8 and 9; rows are 420 twips apart.
  for (int row = 0; row < ModPrint::PrintItemCount; ++row) {
    const int k = order[row];
    Check1[k] = new QCheckBox(this);
    Check1[k]->setObjectName(QString("Check1_%1").arg(k));
    kit::Place(Check1[k], 360, 240 + row * 420, 3120, 330);
  }
  Check1[1]->hide();
  Check1[2]->hide();

  // Every button is 400 twips high; only the place and width differ.
  auto button = [this](const char* name, double left, double top, double width) {
    auto* b = new QPushButton(this);
    b->setObjectName(name);
    kit::Place(b, left, top, width, 400);
    return b;
  };
  CommandSelAll = button("CommandSelAll", 3840, 240, 1680);
  CommandClrAll = button("CommandClrAll", 3840, 780, 1680);
  CommandSet = button("CommandSet", 3840, 1320, 1680);
  Command1 = button("Command1", 3600, 3000, 1080);
  Command2 = button("Command2", 4800, 3000, 1080);
  setFixedSize(kit::Twips(6120), kit::Twips(3840));

  connect(CommandSelAll, &QPushButton::clicked, this, &FrmPrintList::CommandSelAll_Click);
  connect(CommandClrAll, &QPushButton::clicked, this, &FrmPrintList::CommandClrAll_Click);
  connect(CommandSet, &QPushButton::clicked, this, &FrmPrintList::CommandSet_Click);
  connect(Command1, &QPushButton::clicked, this, &FrmPrintList::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &FrmPrintList::Command2_Click);
}

FrmPrintList::~FrmPrintList() = default;

void FrmPrintList::Form_Load() {
  // Every load starts with nothing ticked, so the ticks of an earlier run are not kept.
  for (QCheckBox* c : Check1) c->setChecked(false);
  ShowCaptionByLanguage();
}

void FrmPrintList::ShowCaptionByLanguage() {
  using namespace ModPrintEnglish;
  if (profile_.DialogTitle) setWindowTitle(profile_.DialogTitle());
  CommandSelAll->setText(Q(ModMain::LangText(SelectAllCaption)));
  CommandClrAll->setText(Q(ModMain::LangText(ClearAllCaption)));
  CommandSet->setText(Q(ModMain::LangText(SetupCaption)));
  // Items 0 to 8 take their captions from these tables in item order; item 9 takes language text
  // 2600.
  const LangTable* items[] = {&ChannelInfoCaption, &VHFChannelInfoCaption,
                              &RadioChannelInfoCaption, &OptionCaption,
                              &DTMFCaption, &TwoToneCaption,
                              &FiveToneCaption, &CommBookCaption,
                              &EmbeddedMessageCaption};
  for (int k = 0; k < 9; ++k) Check1[k]->setText(Q(ModMain::LangText(*items[k])));
  Check1[9]->setText(Q(ModFunLang::GetLangText(2600)));
  ModPrintEnglish::SetOKCancelCaption(this);
}

void FrmPrintList::GetPrintItems() {
  // The hidden items 1 and 2 are copied too; Select All ticks them as well.
  for (int k = 0; k < ModPrint::PrintItemCount; ++k)
    ModPrint::PrintItemFlags[k] = Check1[k]->isChecked() ? 1 : 0;
}

void FrmPrintList::CommandSelAll_Click() {
  for (QCheckBox* c : Check1) c->setChecked(true);
}

void FrmPrintList::CommandClrAll_Click() {
  for (QCheckBox* c : Check1) c->setChecked(false);
}

void FrmPrintList::CommandSet_Click() { CommonDialog1.ShowPrinterSetup(); }

void FrmPrintList::Command1_Click() {
  // Only items that print a section count: the hidden items 1 and 2 print nothing.
  bool any = false;
  for (int k = 0; k < ModPrint::PrintItemCount; ++k)
    if (k != 1 && k != 2 && Check1[k]->isChecked()) any = true;
  if (!any) {
    platform::MsgBox(ModMain::LangText(ModPrintEnglish::SelectItemsText),
                     platform::vbOKOnly | platform::vbExclamation);
    return;
  }
  GetPrintItems();
  ModPrint::PrintSelectedItems(CommonDialog1, profile_);
  // PrintOK is 0 when the printer dialog was cancelled or the run failed, and then the dialog
  // stays open for another try.
  if (ModPrint::PrintOK != 0) accept();
}

void FrmPrintList::Command2_Click() { reject(); }
