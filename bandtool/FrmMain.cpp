/*
 * The band tool's main window: it builds its widgets at fixed twip positions, hands its serial
 * port and reply timer to ModComm, and serves as that link's Host. Form_Load picks the serial
 * port, fills the band list and shows the defaults. The port chosen by the user or followed by the
 * one-second refresh is kept in ModData::ComPort, and a user choice is stored back to the
 * settings. Read and Write only start a ModComm session; the session calls ShowByData after it
 * ends and GetDataByShow before it writes. Closing the window stops both timers and closes the
 * port.
 */
#include "bandtool/FrmMain.h"

#include "app/link/FrmComSet.h"
#include "app/shell/AppStart.h"
#include "app/kit/Kit.h"
#include "app/kit/Module1.h"
#include "bandtool/ModData.h"
#include "bandtool/ModFun.h"
#include "bandtool/ModSYSType.h"
#include "common/link/LinkConstants.h"
#include "common/link/ModSetComm2.h"
#include "common/model/ModPubFun.h"
#include "platform/MsgBox.h"
#include "platform/OneShotTimer.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "platform/serial/QtCommPort.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace SetBand {

namespace {

// The height a list box takes for its font, in twips.
double ListHeight(const QWidget* w) { return Module1::PixelsToTwips(w->sizeHint().height()); }

// The port number of "COM12": the digits after "COM"; 0 when they are not a number.
int PortNumberOfItem(const QString& text) {
  // Only what follows the first three characters is looked at, so "COM" alone, or anything
  // shorter, gives 0.
  if (text.size() <= 3) return 0;
  const QString tail = text.mid(3);
  // At most nine digits, so toInt stays within int range (999999999 at most).
  if (tail.size() > 9) return 0;
  for (QChar c : tail)
    if (c < '0' || c > '9') return 0;
  // "COM12" gives tail "12" and so 12; "COM1a" gives 0.
  return tail.toInt();
}

// PortItem(3) is "COM3", the text that SelectPort and InComPorts look for.
QString PortItem(int portNo) { return QStringLiteral("COM%1").arg(portNo); }

// The saved port number: digits only; anything else counts as 0.
int SavedComPort() {
  // Key "comPort" in section "language" of the setup file, with an empty default.
  const std::string v =
      platform::GetPrivateProfileString("language", "comPort", "", LinkConstants::SetupFilePath());
  // The same nine-digit limit keeps std::stoi from throwing; "", "-1" or "12a" count as 0.
  if (v.empty() || v.size() > 9) return 0;
  for (char c : v)
    if (c < '0' || c > '9') return 0;
  return std::stoi(v);
}

}  // namespace

bool FrmMain::PrepareProgram() {
  return AppStart::Prepare("VQ_471SetBand", "VQ_471SetBand", "", /*seed=*/{});
}

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("VQ_471SetBand"));
  setFont(QFont(QStringLiteral("Arial"), 9));
  auto* client = new QWidget(this);
  setCentralWidget(client);
  // The window is 8355 by 2460 twips and cannot be resized.
  setFixedSize(kit::Twips(8355), kit::Twips(2460));

  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(client);
    Combo1[i] = new QComboBox(client);
  }
  Text3 = new QPlainTextEdit(client);
  Text3->setReadOnly(true);
  Text3->setEnabled(false);
  kit::ReadableWhenDisabled(Text3);  // the description is what the user reads here
  Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text3->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text3->document()->setDocumentMargin(2);
  Label3 = new QLabel(client);
  Combo2 = new QComboBox(client);
  Command1 = new QPushButton(client);
  Command2 = new QPushButton(client);
  Command3 = new QPushButton(client);
  for (QPushButton* b : {Command1, Command2, Command3}) b->setAutoDefault(false);
  kit::EnterPressesButtons(this);

  // labels take the width of their captions (SetCaptions)
  kit::Place(Label1[0], 840, 285, 0, 225);
  // Each combo's height comes from its own size hint, so the closed list fits its font.
  kit::Place(Combo1[0], 1320, 240, 4695, ListHeight(Combo1[0]));
  kit::Place(Label1[1], 840, 645, 0, 225);
  kit::Place(Combo1[1], 1320, 600, 4695, ListHeight(Combo1[1]));
  kit::Place(Text3, 1320, 960, 4695, 1055);
  kit::Place(Label3, 6480, 120, 0, 225);
  kit::Place(Combo2, 6480, 360, 1455, ListHeight(Combo2));
  kit::Place(Command1, 6480, 840, 1455, 375);
  kit::Place(Command2, 6480, 1320, 1455, 375);
  kit::Place(Command3, 6480, 1800, 1455, 375);

  // The tab chain runs model, description, band, port, then Write before Read, then Exit.
  setTabOrder(Combo1[0], Text3);
  setTabOrder(Text3, Combo1[1]);
  setTabOrder(Combo1[1], Combo2);
  setTabOrder(Combo2, Command2);
  setTabOrder(Command2, Command1);
  setTabOrder(Command1, Command3);

  // The port resolves a port number to its device through ModSetComm2::DeviceOfPort.
  MSComm1 = new platform::QtCommPort([](int no) { return ModSetComm2::DeviceOfPort(no); });
  WaitTimer = new platform::QtOneShotTimer;
  ReShowComPortTimer = new QTimer(this);
  ReShowComPortTimer->setInterval(1000);
  // The link gets the port, the timer and this window as Host; its receive and timer events reach
  // ModComm only through the two callbacks set next.
  ModComm::AttachLink(MSComm1, WaitTimer, this);
  MSComm1->OnComm = [this] { MSComm1_OnComm(); };
  WaitTimer->OnTimer = [this] { WaitTimer_Timer(); };

  // currentIndexChanged also fires on changes made in code, which is why every refill blocks its
  // signals and calls Combo1_Click itself.
  connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
  // activated fires only on a user's choice, so a refill by the refresh timer stores nothing.
  connect(Combo2, &QComboBox::activated, this, &FrmMain::Combo2_Click);
  connect(Command1, &QPushButton::clicked, this, &FrmMain::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &FrmMain::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &FrmMain::Command3_Click);
  connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmMain::ReShowComPortTimer_Timer);

  Form_Load();
}

FrmMain::~FrmMain() {
  // After a close this runs a second time; its steps only stop timers and close an open port.
  Form_Unload();
  // The link is detached before the port and timer it points to are deleted.
  ModComm::DetachLink();
  delete MSComm1;
  delete WaitTimer;
}

void FrmMain::Form_Load() {
  // Set first, because SavedComPort reads its path from LinkConstants::SetupFilePath.
  LinkConstants::SetSetupFile(SetupFileName);
  ModData::OperationMode = ModData::ModeIdle;
  ModData::InitRadioInfo();
  ModSYSType::CheckOSType();
  ModData::ComPort = SavedComPort();

  if (ModSYSType::FixedPortList) {
    const QSignalBlocker block(Combo2);
    Combo2->clear();
    // Each item carries its port number as item data, which ReShowComPortTimer_Timer reads back.
    for (int n = 1; n <= 256; ++n) Combo2->addItem(PortItem(n), n);
    // A saved 0 or 300 becomes COM1.
    if (ModData::ComPort < 1 || ModData::ComPort > 256) ModData::ComPort = 1;
  } else {
    // a remembered device that the system does not list (a pseudo-terminal) stays in the list
    const std::string saved = ModSetComm2::SavedPortPath();
    // PortNumberOf returning 0 means the saved device is not among the listed ports.
    if (!saved.empty() && ModSetComm2::PortNumberOf(saved) == 0 &&
        QFileInfo::exists(QString::fromStdString(saved)))
      ModSetComm2::AddTypedPort(saved);
    const int first = ModSetComm2::FillComPortList(Combo2, ModSetComm2::PortItemStyle::NumberOnly);
    if (first == 0) {
      ModData::ComPort = 0;
    } else if (const int byDevice = ModSetComm2::PortNumberOf(ModSetComm2::SavedPortPath())) {
      ModData::ComPort = byDevice;  // the remembered device, wherever it is listed now
    } else if (ModData::ComPort < 1 || !InComPorts(ModData::ComPort)) {
      ModData::ComPort = first;
    }
  }
  if (ModData::ComPort != 0) {
    SelectPort(ModData::ComPort);
    ModSetComm2::StorePort(ModData::ComPort);  // a failed write is not reported
  } else {
    // With no port, nothing is selected.
    Combo2->setCurrentIndex(-1);
  }

  {
    const QSignalBlocker block(Combo1[1]);
    Combo1[1]->clear();
    // Item index is the band type: "Band 1" is 0, "Band 4" is 3.
    for (int i = 1; i <= 4; ++i) Combo1[1]->addItem(QStringLiteral("Band %1").arg(i));
    Combo1[1]->setCurrentIndex(0);
  }
  // Called directly because the fill ran with signals blocked.
  Combo1_Click(1);
  Combo1[0]->setEnabled(false);
  kit::ReadableWhenDisabled(Combo1[0]);  // the model the last read found
  SetCaptions();
  ShowByData();
  // The refresh runs only for system-listed ports; the fixed COM1..COM256 list never changes.
  if (!ModSYSType::FixedPortList) ReShowComPortTimer->start();
}

void FrmMain::SetCaptions() {
  // A system language index of 2 gives Chinese; every other value gives English.
  ModData::Language = platform::SystemLangIndex() == 2 ? 2 : 1;
  AppStart::UseQtTranslations(ModData::Language);  // the message boxes' buttons as well
  const bool en = ModData::Language == 1;
  Label1[0]->setText(en ? QStringLiteral("Radio Type") : QStringLiteral("机型"));
  Label1[1]->setText(en ? QStringLiteral("Frequency") : QStringLiteral("频段"));
  Label3->setText(en ? QStringLiteral("Com Port:") : QStringLiteral("串口选择:"));
  Command1->setText(en ? QStringLiteral("&Read") : QStringLiteral("读出(&R)"));
  Command2->setText(en ? QStringLiteral("&Write") : QStringLiteral("写入(&W)"));
  Command3->setText(en ? QStringLiteral("E&xit") : QStringLiteral("退出(&X)"));
  Label3->adjustSize();
  kit::AlignLabel(Label1[0], Combo1[0], 50);
  kit::AlignLabel(Label1[1], Combo1[1], 50);
  // Indexed by ModData::Language; index 0 is unused.
  BandChangeQuestion[1] = QStringLiteral("Frequencys is different. Overwrite?");
  BandChangeQuestion[2] = QStringLiteral("频段类型不同。是否覆盖？");
}

void FrmMain::SelectPort(int portNo) {
  ModPubFun::SelectComboText(*Combo2, PortItem(portNo));
}

bool FrmMain::InComPorts(int portNo) const {
  const QString item = PortItem(portNo);
  // Matching by text works for both the fixed and the system-listed port list.
  for (int i = 0; i < Combo2->count(); ++i)
    if (Combo2->itemText(i) == item) return true;
  return false;
}

void FrmMain::Combo1_Click(int index) {
  // Only the band list has a description; the model list is disabled.
  if (index != 1) return;
  const int band = Combo1[1]->currentIndex();
  QString text = QString::fromStdString(ModFun::GetBandTypeText(band));
  // Line breaks are turned into "\n" for the plain-text box.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Text3->setPlainText(text);
}

void FrmMain::Combo2_Click() {
  // The text of the item just chosen, e.g. "COM5" gives 5, which is stored at once.
  const int no = PortNumberOfItem(Combo2->currentText());
  if (no == 0) return;  // not "COM" and a number: nothing changes
  ModData::ComPort = no;
  ModSetComm2::StorePort(no);
}

void FrmMain::ReShowComPortTimer_Timer() {
  // the list is left alone while the user has it open
  if (Combo2->view() && Combo2->view()->isVisible()) return;
  const int first = ModSetComm2::FillComPortList(Combo2, ModSetComm2::PortItemStyle::NumberOnly);
  if (first == 0) {
    ModData::ComPort = 0;
    Combo2->setCurrentIndex(-1);
    return;
  }
  // the port in force is followed by its device while other ports come and go
  SelectPort(ModSetComm2::ListedNumberOfPort(ModData::ComPort));
  // When no item ends up selected the port becomes 0; otherwise it is the item's stored number.
  const int i = Combo2->currentIndex();
  ModData::ComPort = i < 0 ? 0 : Combo2->itemData(i).toInt();
}

void FrmMain::ShowByData() {
  QString model = QString::fromStdString(ModData::ModelCode);
  // "YB-VQ471" shows as "VQ471"; "YB-" on its own is shown unchanged.
  if (model.size() > 3 && model.startsWith(QStringLiteral("YB-"))) model = model.mid(3);
  Combo1[0]->clear();
  Combo1[0]->addItem(model);
  Combo1[0]->setCurrentIndex(0);
  const QString band = ModPubFun::GetComboItem(*Combo1[1], ModData::BandType);
  {
    const QSignalBlocker block(Combo1[1]);
    // Signals are blocked so the description is set only once, by the call below.
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(band));
  }
  Combo1_Click(1);
}

void FrmMain::GetDataByShow() {
  const int chosen = Combo1[1]->currentIndex();
  // The question is asked only when the chosen band differs from the radio's.
  if (ModData::BandType == chosen) return;
  const int answer = platform::MsgBox(BandChangeQuestion[ModData::Language == 2 ? 2 : 1].toStdString(),
                                      platform::vbOKCancel | platform::vbExclamation);
  // ModComm writes ModData::BandType into the image right after this returns, so Cancel writes
  // back the radio's own band.
  if (answer == platform::vbOK) {
    ModData::BandType = chosen;
    return;
  }
  // the radio's own band is written back; the list shows it again ("Band 1" beyond the list)
  const QString band = ModPubFun::GetComboItem(*Combo1[1], ModData::BandType);
  {
    const QSignalBlocker block(Combo1[1]);
    Combo1[1]->setCurrentIndex(Combo1[1]->findText(band));
  }
  Combo1_Click(1);
}

void FrmMain::Command1_Click() { ModComm::StartRead(); }
void FrmMain::Command2_Click() { ModComm::StartWrite(); }
void FrmMain::Command3_Click() { close(); }
void FrmMain::MSComm1_OnComm() { ModComm::OnComm(); }
void FrmMain::WaitTimer_Timer() { ModComm::OnWaitTimer(); }

void FrmMain::Form_Unload() {
  ReShowComPortTimer->stop();
  if (WaitTimer) WaitTimer->Stop();
  ModComm::ClosePort();
  ModData::OperationMode = ModData::ModeIdle;  // a session in progress is dropped silently
}

void FrmMain::closeEvent(QCloseEvent* e) {
  Form_Unload();
  // Accepting lets the window close; the destructor runs Form_Unload again.
  e->accept();
}

void FrmMain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Centring happens on the first show only; later shows keep the window where the user moved it.
  if (centred_) return;
  centred_ = true;
  // screen() can be null before the window is placed, so the primary screen is used then.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
  }
}

}  // namespace SetBand
