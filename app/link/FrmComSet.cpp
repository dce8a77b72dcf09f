/*
 * Fills a combo box from the program's port list, keeps the shown port's number in ChosenPort, and
 * re-fills the list every second from a timer while the dialog is open. Each re-fill is
 * FillComPortList followed by ShowPort, which picks the item to show and sets ChosenPort. The
 * timer finds the chosen port again by the device path kept in item role UserRole + 1, because the
 * port's number can change between refreshes. OK makes the current item's number the port in force
 * in ModGlobeV::ComPortNo and stores it, and done stops the timer before the dialog closes.
 */
#include "app/link/FrmComSet.h"

#include "app/kit/Kit.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "platform/MsgBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ModSetComm2 {
int FillComPortList(QComboBox* combo, PortItemStyle style) {
  // The blocker stops clear and addItem from emitting index signals while the list is rebuilt.
  // first keeps the first nonzero number seen, so ports 3 then 5 return 3.
  const QSignalBlocker block(combo);
  combo->clear();
  int first = 0;
  for (const auto& e : ComPortList()) {
    const QString device = QString::fromStdString(e.Device);
    if (style == PortItemStyle::NumberOnly) {
      // Here the item text is only "COM" plus the number, and the device path goes into the tool
      // tip.
      combo->addItem(QStringLiteral("COM%1").arg(e.No), e.No);
      combo->setItemData(combo->count() - 1, device, Qt::ToolTipRole);
    } else {
      combo->addItem(QString::fromStdString(PortItemText(e)), e.No);
    }
    // Both styles put the device path in this role, so callers can find an item by its device with
    // findData(device, Qt::UserRole + 1).
    combo->setItemData(combo->count() - 1, device, Qt::UserRole + 1);
    if (first == 0) first = e.No;
  }
  return first;
}
}  // namespace ModSetComm2

namespace {
QString Text(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
}  // namespace

// The widgets and connections are made before Form_Load, so the timer that Form_Load starts
// already reaches its slot.
FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent) {
  setModal(true);
  Combo1 = new QComboBox(this);
  Combo1->setMinimumContentsLength(28);
  Label1 = new QLabel(this);
  LabelDevice = new QLabel(this);
  TextDevice = new QLineEdit(this);
  TextDevice->setMaxLength(200);
  CommandAdd = new QPushButton(this);
  CommandOK = new QPushButton(this);
  CommandCancel = new QPushButton(this);
  CommandOK->setDefault(true);
  ReShowComPortTimer = new QTimer(this);
  ReShowComPortTimer->setInterval(1000);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label1, 0, 0);
  grid->addWidget(Combo1, 0, 1, 1, 2);
  grid->addWidget(LabelDevice, 1, 0);
  grid->addWidget(TextDevice, 1, 1);
  grid->addWidget(CommandAdd, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CommandOK);
  buttons->addWidget(CommandCancel);
  grid->addLayout(buttons, 2, 0, 1, 3);

  connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
  connect(Combo1, &QComboBox::activated, this, &FrmComSet::Combo1_Click);
  connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
  connect(CommandCancel, &QPushButton::clicked, this, &FrmComSet::CommandCancel_Click);
  connect(CommandAdd, &QPushButton::clicked, this, &FrmComSet::CommandAdd_Click);
  // Qt alone would press the focused auto-default button on every press of a held Enter,
  // auto-repeats included; this presses it once per hold.
  kit::EnterPressesButtons(this);
  Form_Load();
}

FrmComSet::~FrmComSet() = default;

void FrmComSet::SetCaptions() {
  setWindowTitle(Text(1401));
  Label1->setText(Text(1402));
  LabelDevice->setText(Text(1403));
  CommandAdd->setText(Text(1404));
  CommandOK->setText(Text(101));
  CommandCancel->setText(Text(102));
}

// Shows the item of port wanted, or the first item when it is not listed; no item when the list
// is empty.
void FrmComSet::ShowPort(int first, int wanted) {
  // first is 0 when the list is empty: ChosenPort takes that value and no item is current.
  if (first < 1) {
    ChosenPort = first;
    Combo1->setCurrentIndex(-1);
    return;
  }
  // An unlisted or zero wanted gives -1, and the first item is shown instead. For example, wanted
  // 7 with items 3 and 5 shows 3 and sets ChosenPort to 3.
  int index = Combo1->findData(wanted);
  if (index < 0) index = 0;
  Combo1->setCurrentIndex(index);
  ChosenPort = Combo1->itemData(index).toInt();
}

void FrmComSet::Form_Load() {
  SetCaptions();
  const int first = ModSetComm2::FillComPortList(Combo1);
  // The port in force, passed through ListedNumberOfPort, is shown if it is listed.
  ShowPort(first, ModSetComm2::ListedNumberOfPort(ModGlobeV::ComPortNo));
  ReShowComPortTimer->start();
}

void FrmComSet::ReShowComPortTimer_Timer() {
  // leave the list alone while the user has it open
  if (Combo1->view() && Combo1->view()->isVisible()) return;
  // the chosen port is followed by its device: other ports coming or going move its number
  const int shown = Combo1->findData(ChosenPort);
  // The device is read before the re-fill, because the re-fill discards the old items. A
  // ChosenPort that is not listed gives an empty device.
  const QString device = shown < 0 ? QString() : Combo1->itemData(shown, Qt::UserRole + 1).toString();
  const int first = ModSetComm2::FillComPortList(Combo1);
  // An empty device, or one no longer listed, gives wanted 0, so ShowPort falls back to the first
  // item.
  const int now = device.isEmpty() ? -1 : Combo1->findData(device, Qt::UserRole + 1);
  ShowPort(first, now < 0 ? 0 : Combo1->itemData(now).toInt());
}

void FrmComSet::Combo1_Click() {
  const int i = Combo1->currentIndex();
  // activated fires only on a choice by the user, so ChosenPort follows the user between
  // refreshes. No current item stores 0.
  ChosenPort = i < 0 ? 0 : Combo1->itemData(i).toInt();
}

void FrmComSet::CommandOK_Click() {
  const int i = Combo1->currentIndex();
  // No current item makes the port in force 0 and stores nothing. An item numbered 0 or less
  // leaves both the port in force and the stored value unchanged.
  if (i < 0) {
    ModGlobeV::ComPortNo = 0;
  } else {
    const int no = Combo1->itemData(i).toInt();
    if (no > 0) {
      ModGlobeV::ComPortNo = no;
      ModSetComm2::StorePort(no);  // a failed write is not reported; the port holds for the run
    }
  }
  accept();
}

void FrmComSet::CommandCancel_Click() { reject(); }

void FrmComSet::CommandAdd_Click() {
  const std::string path = TextDevice->text().trimmed().toStdString();
  // Text that is blank after trimming does nothing.
  if (path.empty()) return;
  const int no = ModSetComm2::AddTypedPort(path);
  // AddTypedPort returns 0 when the path is not added. The message is shown and the typed text
  // stays in the box.
  if (no == 0) {
    platform::MsgBox(ModFunLang::GetLangText(1405), platform::vbOKOnly | platform::vbExclamation);
    return;
  }
  TextDevice->clear();
  // On success the list is rebuilt, and the new port is shown and becomes ChosenPort.
  const int first = ModSetComm2::FillComPortList(Combo1);
  ShowPort(first, no);
}

void FrmComSet::done(int r) {
  // accept, reject and the close box all end in done, so the timer stops on every way out and no
  // refresh runs on a closed dialog.
  ReShowComPortTimer->stop();
  QDialog::done(r);
}
