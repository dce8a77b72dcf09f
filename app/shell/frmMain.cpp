#include "app/shell/frmMain.h"

#include "app/editors/settings/FrmAlert.h"
#include "app/editors/settings/FrmOption.h"
#include "app/editors/settings/FrmScan.h"
#include "app/editors/settings/FrmDTMF.h"
#include "app/link/FrmTestData.h"
#include "app/shell/FlexGrid.h"
#include "app/shell/FrmLanguage.h"
#include "app/shell/FrmModel.h"
#include "app/kit/ModRidTextMenu.h"
#include "app/kit/Module1.h"
#include "app/shell/frmAbout.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainStart.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModTestData.h"
#include "common/model/ModToneTable.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>
#include <exception>

using Module1::LangId;
using Module1::PixelsToTwips;
using Module1::TwipsToPixels;

namespace {

frmMain* g_instance = nullptr;

const char* const kAppName = "VQ_471";  // per-user settings of the window position
const char* const kSettings = "Settings";

QString LangText(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }

// A stored window position value in twips; def when missing or not a whole number.
double SettingTwips(const char* key, double def) {
  const std::string v = platform::GetSetting(kAppName, kSettings, key, "");
  bool ok = false;
  const long n = QString::fromStdString(v).trimmed().toLong(&ok);
  return ok ? static_cast<double>(n) : def;
}

// The tool-bar pictures, drawn here: a page, a folder, a disk, reading from and writing to the
// radio, the port, and the About sign. Drawing them costs nothing next to looking pictures up in
// the desktop's icon themes and decoding image files, which the start-up would wait for.
QIcon ToolPicture(const QString& key) {
  constexpr int kSize = 24;
  const qreal dpr = qApp->devicePixelRatio();
  QPixmap pm(QSize(kSize, kSize) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(60, 60, 60);
  p.setPen(QPen(ink, 1.2));
  auto arrowInCircle = [&](bool down) {
    p.setBrush(QColor(46, 160, 67));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setBrush(Qt::white);
    const qreal d = down ? 1 : -1;
    const QPointF tip(12, 12 + 7 * d);
    p.drawPolygon(QPolygonF({tip, QPointF(6, 12 + d), QPointF(18, 12 + d)}));
    p.drawRect(QRectF(9.5, down ? 5 : 12, 5, 7));
  };
  if (key == "TNewFile") {
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(5, 2.5), QPointF(14, 2.5), QPointF(19, 7.5),
                             QPointF(19, 21.5), QPointF(5, 21.5)}));
    p.drawPolyline(QPolygonF({QPointF(14, 2.5), QPointF(14, 7.5), QPointF(19, 7.5)}));
  } else if (key == "TOpenFile") {
    p.setBrush(QColor(232, 184, 56));
    p.drawPolygon(QPolygonF({QPointF(2.5, 5.5), QPointF(9, 5.5), QPointF(11, 7.5),
                             QPointF(21.5, 7.5), QPointF(21.5, 19.5), QPointF(2.5, 19.5)}));
    p.setBrush(QColor(246, 210, 110));
    p.drawPolygon(QPolygonF({QPointF(2.5, 19.5), QPointF(5.5, 10.5), QPointF(22.5, 10.5),
                             QPointF(21.5, 19.5)}));
  } else if (key == "TSaveFile") {
    p.setBrush(QColor(52, 101, 164));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 4, 10, 6));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(8, 14, 8, 6));
  } else if (key == "TCommRead") {
    arrowInCircle(true);
  } else if (key == "TCommWrite") {
    arrowInCircle(false);
  } else if (key == "TCommPort") {
    p.setBrush(QColor(210, 210, 210));
    p.drawRoundedRect(QRectF(3.5, 4.5, 17, 12), 1.5, 1.5);
    p.setBrush(QColor(90, 130, 190));
    p.drawRect(QRectF(5.5, 6.5, 13, 8));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(7.5, 18.5, 9, 2.5));
    p.drawLine(QPointF(12, 16.5), QPointF(12, 18.5));
  } else if (key == "TAbout") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 101, 164));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(10.5, 5.5, 3, 3));
    p.drawRoundedRect(QRectF(10.5, 10, 3, 9), 1, 1);
  }
  p.end();
  return QIcon(pm);
}

}  // namespace

frmMain* frmMain::Instance() { return g_instance; }

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  g_instance = this;
  setObjectName("frmMain");
  setWindowTitle(QString::fromStdString(platform::AppTitle()));
  // The language's font first, so every control is made in it; the load applies the texts and
  // then finds the font in place (changing the font of a built window lays out every control).
  Module1::ApplyFormLanguage(this);
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  BuildClient();
  ModShowFreFun::ReShowListByData = [this] { ReShowListByData(); };
  AttachRadioLink();
  Form_Load();
}

frmMain::~frmMain() {
  DetachRadioLink();
  if (g_instance == this) {
    g_instance = nullptr;
    ModShowFreFun::ReShowListByData = nullptr;
  }
}

// ---------------------------------------------------------------- building the window

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto menu = [&](QMenu* parentMenu, const char* name, int id) {
    QMenu* m = parentMenu ? parentMenu->addMenu(QString()) : bar->addMenu(QString());
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    Module1::SetTag(m->menuAction(), id);
    return m;
  };
  auto item = [&](QMenu* m, const char* name, int id, void (frmMain::*slot)()) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    Module1::SetTag(a, id);
    m->addAction(a);
    // a value still open in the grid is written before any command runs or any dialog opens
    connect(a, &QAction::triggered, this, [this, slot] {
      RunCommand([this, slot] {
        CommitPendingEdits();
        (this->*slot)();
      });
    });
    return a;
  };
  auto separator = [&](QMenu* m, const char* name) {
    QAction* a = m->addSeparator();
    a->setObjectName(name);
    return a;
  };

  mnuFile = menu(nullptr, "mnuFile", LangId(1000));
  mnuFileNew = item(mnuFile, "mnuFileNew", LangId(1001), &frmMain::mnuFileNew_Click);
  mnuFileOpen = item(mnuFile, "mnuFileOpen", LangId(1002), &frmMain::mnuFileOpen_Click);
  mnuFileSave = item(mnuFile, "mnuFileSave", LangId(1003), &frmMain::mnuFileSave_Click);
  mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", LangId(1004), &frmMain::mnuFileSaveAs_Click);
  mnuFileBar0 = separator(mnuFile, "mnuFileBar0");
  mnuFilePrint = item(mnuFile, "mnuFilePrint", LangId(1005), &frmMain::mnuFilePrint_Click);
  mnuFileBar1 = separator(mnuFile, "mnuFileBar1");
  mnuFileExit = item(mnuFile, "mnuFileExit", LangId(1006), &frmMain::mnuFileExit_Click);
  mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFileBar0->setVisible(false);
  mnuFilePrint->setVisible(false);  // printing is not offered in this program

  MnuModel = menu(nullptr, "MnuModel", LangId(1060));
  MnuModelInfo = item(MnuModel, "MnuModelInfo", LangId(1061), &frmMain::MnuModelInfo_Click);

  mnuEdit = menu(nullptr, "mnuEdit", LangId(1010));
  mnuEditCH = menu(mnuEdit, "mnuEditCH", LangId(1011));
  mnuEditCH_Normal =
      item(mnuEditCH, "mnuEditCH_Normal", LangId(1070), &frmMain::mnuEditCH_Normal_Click);
  mnuEditCH_Limit =
      item(mnuEditCH, "mnuEditCH_Limit", LangId(1071), &frmMain::mnuEditCH_Limit_Click);
  mnuEditCH_Hyper1 =
      item(mnuEditCH, "mnuEditCH_Hyper1", LangId(1072), &frmMain::mnuEditCH_Hyper1_Click);
  mnuEditCH_Hyper2 =
      item(mnuEditCH, "mnuEditCH_Hyper2", LangId(1073), &frmMain::mnuEditCH_Hyper2_Click);
  MnuViewRadio = item(mnuEdit, "MnuViewRadio", LangId(1022), &frmMain::MnuViewRadio_Click);
  MnuViewSetMode = item(mnuEdit, "MnuViewSetMode", LangId(1021), &frmMain::MnuViewSetMode_Click);
  MnuViewDTMF = item(mnuEdit, "MnuViewDTMF", LangId(1023), &frmMain::MnuViewDTMF_Click);
  MnuView2Tone = item(mnuEdit, "MnuView2Tone", LangId(1024), &frmMain::MnuView2Tone_Click);
  MnuView5Tone = item(mnuEdit, "MnuView5Tone", LangId(1025), &frmMain::MnuView5Tone_Click);
  MnuViewScan = item(mnuEdit, "MnuViewScan", LangId(2401), &frmMain::MnuViewScan_Click);
  MnuViewAlert = item(mnuEdit, "MnuViewAlert", LangId(2601), &frmMain::MnuViewAlert_Click);
  MnuCommBook = item(mnuEdit, "MnuCommBook", LangId(1804), &frmMain::MnuCommBook_Click);
  MnuViewNote = item(mnuEdit, "MnuViewNote", LangId(3301), &frmMain::MnuViewNote_Click);
  MnuEMg = item(mnuEdit, "MnuEMg", LangId(1028), &frmMain::MnuEMg_Click);
  mnuTestData = item(mnuEdit, "mnuTestData", LangId(8001), &frmMain::mnuTestData_Click);
  mnuEditBar0 = separator(mnuEdit, "mnuEditBar0");
  MnuCHBatch = item(mnuEdit, "MnuCHBatch", LangId(1029), &frmMain::MnuCHBatch_Click);
  MnuViewRadio->setVisible(false);

  MnuSet = menu(nullptr, "MnuSet", LangId(1030));
  MnuSetCom = item(MnuSet, "MnuSetCom", LangId(1031), &frmMain::MnuSetCom_Click);
  MnuSetLanguage = item(MnuSet, "MnuSetLanguage", LangId(1032), &frmMain::MnuSetLanguage_Click);
  MnuSetInit = item(MnuSet, "MnuSetInit", LangId(1033), &frmMain::MnuSetInit_Click);
  MnuSetLanguage->setVisible(false);

  mnuPro = menu(nullptr, "mnuPro", LangId(1040));
  mnuProRead = item(mnuPro, "mnuProRead", LangId(1041), &frmMain::mnuProRead_Click);
  MnuProWrite = item(mnuPro, "MnuProWrite", LangId(1042), &frmMain::MnuProWrite_Click);
  MnuProPassWord = item(mnuPro, "MnuProPassWord", LangId(1043), &frmMain::MnuProPassWord_Click);

  MnuView = menu(nullptr, "MnuView", LangId(1020));
  MnuViewToolBar = item(MnuView, "MnuViewToolBar", LangId(1026), &frmMain::MnuViewToolBar_Click);
  MnuViewStatusBar =
      item(MnuView, "MnuViewStatusBar", LangId(1027), &frmMain::MnuViewStatusBar_Click);
  MnuViewToolBar->setCheckable(true);
  MnuViewStatusBar->setCheckable(true);

  MnuHelp = menu(nullptr, "MnuHelp", LangId(1050));
  MnuHelpContent = item(MnuHelp, "MnuHelpContent", LangId(1051), &frmMain::MnuHelpContent_Click);
  MnuHelpAbout = item(MnuHelp, "MnuHelpAbout", LangId(1052), &frmMain::MnuHelpAbout_Click);
}

void frmMain::BuildToolBar() {
  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName("tbToolBar");
  tbToolBar->setMovable(false);
  tbToolBar->setFloatable(false);
  tbToolBar->toggleViewAction()->setVisible(false);
  tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, tbToolBar);
  auto button = [&](const char* key, int tipId) {
    QAction* a = tbToolBar->addAction(ToolPicture(key), QString());
    a->setObjectName(key);
    a->setData(QString(key));
    if (tipId > 0) a->setToolTip(QString::number(tipId));  // the id; the language applier swaps it
  };
  button("TNewFile", LangId(1001));
  button("TOpenFile", LangId(1002));
  button("TSaveFile", LangId(1003));
  tbToolBar->addSeparator();
  button("TCommRead", LangId(1041));
  button("TCommPort", 0);
  button("TCommWrite", LangId(1042));
  tbToolBar->addSeparator();
  button("TAbout", LangId(1052));
  connect(tbToolBar, &QToolBar::actionTriggered, this, &frmMain::tbToolBar_ButtonClick);
}

void frmMain::BuildStatusBar() {
  sbStatusBar = new QStatusBar(this);
  sbStatusBar->setObjectName("sbStatusBar");
  setStatusBar(sbStatusBar);
  for (auto*& p : sbPanels) {
    p = new QLabel(sbStatusBar);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
  }
  sbPanels[0]->setObjectName("Status");
  sbStatusBar->addWidget(sbPanels[0], 1);
  sbStatusBar->addPermanentWidget(sbPanels[1]);
  sbStatusBar->addPermanentWidget(sbPanels[2]);
  clock_ = new QTimer(this);
  connect(clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
  clock_->start(1000);
  UpdateClock();
}

void frmMain::UpdateClock() {
  const QDateTime now = QDateTime::currentDateTime();
  sbPanels[1]->setText(now.toString("yyyy-MM-dd"));
  sbPanels[2]->setText(now.toString("HH:mm"));
}

void frmMain::BuildClient() {
  client_ = new QWidget(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  client_->installEventFilter(this);

  tvTreeView = new QTreeWidget(client_);
  tvTreeView->setObjectName("tvTreeView");
  tvTreeView->setHeaderHidden(true);
  tvTreeView->setColumnCount(1);
  // long node texts scroll instead of being cut short
  tvTreeView->setTextElideMode(Qt::ElideNone);
  tvTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tvTreeView->header()->setStretchLastSection(false);
  connect(tvTreeView, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node) { RunCommand([this, node] { tvTreeView_NodeClick(node); }); });

  for (int i = 0; i < 3; ++i) {
    auto* g = new FlexGrid(client_);
    g->setObjectName(QString("MSFlexGrid1_%1").arg(i));
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->horizontalHeader()->setDefaultSectionSize(TwipsToPixels(1100));
    MSFlexGrid1[i] = g;
  }
  MSFlexGrid1[0]->SetCols(13);
  MSFlexGrid1[0]->SetFillLastColumn(true);
  MSFlexGrid1[0]->SetRows(2);
  MSFlexGrid1[1]->SetCols(2);
  MSFlexGrid1[1]->SetRows(2);
  MSFlexGrid1[1]->hide();  // never shown
  MSFlexGrid1[2]->SetCols(2);
  MSFlexGrid1[2]->SetRows(130);
  MSFlexGrid1[2]->hide();

  Frame1 = new QFrame(client_);
  Frame1->setObjectName("Frame1");
  Frame1->hide();

  Text2 = new QLineEdit(MSFlexGrid1[2]->viewport());
  Text2->setObjectName("Text2");
  Text2->hide();

  Combo1 = new QComboBox(client_);
  Combo1->setObjectName("Combo1");
  for (const char* s : {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"})
    Combo1->addItem(s);
  Combo1->hide();
  ComboCTCSS = new QComboBox(client_);
  ComboCTCSS->setObjectName("ComboCTCSS");
  ComboDCS = new QComboBox(client_);
  ComboDCS->setObjectName("ComboDCS");

  imgSplitter = new QWidget(client_);
  imgSplitter->setObjectName("imgSplitter");
  imgSplitter->setCursor(Qt::SplitHCursor);
  imgSplitter->installEventFilter(this);
  picSplitter = new QFrame(client_);
  picSplitter->setObjectName("picSplitter");
  picSplitter->setAutoFillBackground(true);
  QPalette pal = picSplitter->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  picSplitter->setPalette(pal);

  BuildListControls();
}

void frmMain::Form_Load() {
  FormLoaded = false;
  ListRefreshing = true;

  mnuTestData->setVisible(ModTestData::FactoryMode);
  MnuHelpContent->setVisible(ModFunEnable::HelpEnabled);
  MnuViewScan->setVisible(ModFunEnable::ScanEnabled);
  MnuViewAlert->setVisible(ModFunEnable::AlertEnabled);

  tvTreeView->show();
  picSplitter->hide();
  splitterLeft_ = dragBarLeft_ = InitialSplitter;
  picSplitter->raise();

  Module1::ApplyFormLanguage(this);

  MnuViewToolBar->setChecked(true);
  MnuViewStatusBar->setChecked(true);

  // Window position of the last run, in twips, of the window's outer edges (frame and title
  // included); the first run fills the part of the screen that windows may use.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const double left = SettingTwips("MainLeft", PixelsToTwips(avail.x()));
  const double top = SettingTwips("MainTop", PixelsToTwips(avail.y()));
  const double width = SettingTwips("MainWidth", PixelsToTwips(avail.width()));
  const double height = SettingTwips("MainHeight", PixelsToTwips(avail.height()));
  outerGeometry_ = QRect(TwipsToPixels(left), TwipsToPixels(top),
                         std::max(TwipsToPixels(width), TwipsToPixels(MinFormWidth)),
                         std::max(TwipsToPixels(height), 1));
  ApplyOuterGeometry();

  ComboCTCSS->clear();
  for (const char* t : ModToneTable::CTCSSToneText) ComboCTCSS->addItem(t);
  ComboDCS->clear();
  for (int i = 0; i < ModToneTable::DCSCodeCount; ++i)
    ComboDCS->addItem(QString::fromStdString(ModToneTable::DCSCodeText(i)));
  ComboCTCSS->hide();
  ComboDCS->hide();

  // Initial grid layout: a 500-twip header row in the channel grid, column 0 1000 twips wide
  // in every grid, and the fixed widths of the bandwidth, power and tone columns.
  MSFlexGrid1[0]->SetRowHeight(0, 500);
  for (FlexGrid* g : MSFlexGrid1) g->SetColWidth(0, 1000);
  const std::pair<int, double> widths[] = {{3, 1200}, {5, 1500}, {6, 0},   {7, 1200},
                                           {8, 1400}, {9, 1400}};
  for (auto [col, w] : widths) MSFlexGrid1[0]->SetColWidth(col, w);

  ModRidTextMenu::HookTextMenu(Text2);
  ModGlobeV::BroadcastEditRow = ModGlobeV::BroadcastEditCol = 0;

  LoadShowTree();
  ShowListByData();
  SizeControls(splitterLeft_);

  ListRefreshing = false;
  FormLoaded = true;
}

// ---------------------------------------------------------------- public operations

void frmMain::Form_ReLoad() {
  RunCommand([this] { CommitPendingEdits(); });
  Module1::ApplyFormLanguage(this);
  LoadShowTree();
  ShowListByData();
}

void frmMain::LoadShowTree() {
  FileFilter = ModMain::LangText(ModMain::DataFileText) + " (*.dat)|*.dat";

  struct Node { const char* key; const char* parent; int textId; bool present; };
  const Node nodes[] = {
      {"N100", "N1", LangId(5070), true},
      {"N101", "N1", LangId(5071), true},
      {"N102", "N1", LangId(5072), true},
      {"N103", "N1", LangId(5073), true},
      {"N4", "N0", LangId(5021), true},
      {"N5", "N0", LangId(5023), true},
      {"N6", "N0", LangId(5024), true},
      {"N7", "N0", LangId(5025), true},
      {"N10", "N0", LangId(2400), ModFunEnable::ScanEnabled},
      {"N11", "N0", LangId(2600), ModFunEnable::AlertEnabled},
      {"N8", "N0", LangId(5804), true},
      {"N15", "N0", LangId(3300), true},
      {"N9", "N0", LangId(5028), true},
      {"N14", "N0", LangId(8000), ModTestData::FactoryMode},
  };
  tvTreeView->clear();
  auto add = [](QTreeWidgetItem* parent, const QString& key, const QString& text) {
    auto* it = new QTreeWidgetItem(parent);
    it->setText(0, text);
    it->setData(0, Qt::UserRole, key);
    return it;
  };
  auto* n0 = new QTreeWidgetItem(tvTreeView);
  n0->setText(0, QString::fromStdString(ModMain::ModelName));
  n0->setData(0, Qt::UserRole, QString("N0"));
  QTreeWidgetItem* n1 = add(n0, "N1", "CH");
  for (const Node& n : nodes) {
    if (!n.present) continue;
    add(QString(n.parent) == "N1" ? n1 : n0, n.key, LangText(n.textId));
  }
  n0->setExpanded(true);
  n1->setExpanded(true);
}

QTreeWidgetItem* frmMain::NodeByKey(const QString& key) const {
  for (QTreeWidgetItemIterator it(tvTreeView); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
  return nullptr;
}

QAction* frmMain::ToolButton(const QString& key) const {
  for (QAction* a : tbToolBar->actions())
    if (a->data().toString() == key) return a;
  return nullptr;
}

// ---------------------------------------------------------------- layout (twips)

double frmMain::InnerWidthTwips() const { return PixelsToTwips(client_->width()); }

double frmMain::InnerHeightTwips() const {
  double h = PixelsToTwips(client_->height());
  if (!tbToolBar->isHidden()) h += PixelsToTwips(tbToolBar->height());
  if (!sbStatusBar->isHidden()) h += PixelsToTwips(sbStatusBar->height());
  return h;
}

void frmMain::SizeControls(double x) {
  const double formWidth = PixelsToTwips(width());
  const double innerWidth = InnerWidthTwips();
  const double innerHeight = InnerHeightTwips();
  const bool toolBar = !tbToolBar->isHidden();
  const bool statusBar = !sbStatusBar->isHidden();
  const double toolBarHeight = toolBar ? PixelsToTwips(tbToolBar->height()) : 0;
  // The grids and the tree live below the tool bar: form coordinates less this offset.
  const double offset = toolBarHeight;

  if (x < SplitterMargin) x = SplitterMargin;
  if (x > formWidth - SplitterMargin) x = formWidth - SplitterMargin;
  splitterLeft_ = x;

  treeTop_ = toolBar ? toolBarHeight : 0;
  treeHeight_ = innerHeight - (statusBar ? PixelsToTwips(sbStatusBar->height()) : 0);
  if (toolBar) treeHeight_ -= toolBarHeight;  // the tool bar's top edge is 0
  if (treeHeight_ < 0) treeHeight_ = 0;
  const double gridHeight = std::max(0.0, treeHeight_ - SplitterMargin);

  auto place = [&](QWidget* w, double l, double t, double wd, double ht) {
    w->setGeometry(TwipsToPixels(l), TwipsToPixels(t - offset), TwipsToPixels(wd),
                   TwipsToPixels(ht));
  };

  place(tvTreeView, 0, treeTop_, x, treeHeight_);
  place(imgSplitter, x, treeTop_, SplitterWidth, treeHeight_);

  const double gridLeft = x + SplitterMargin;
  for (int i : {0, 2}) {
    FlexGrid* g = MSFlexGrid1[i];
    double w = innerWidth - gridLeft;
    const double minWidth = i == 0 ? MinChannelGridWidth : MinBroadcastGridWidth;
    if (w < minWidth) w = minWidth;
    place(g, gridLeft, treeTop_, w, gridHeight);
    if (i == 0) g->FitLastColumn();  // the spare width goes to the filler column
    if (i == 2 && Text2->isVisible()) {
      const QRect cell =
          g->CellRect(ModGlobeV::BroadcastEditRow, ModGlobeV::BroadcastEditCol);
      if (cell.isValid()) Text2->setGeometry(cell);
    }
  }
  // The hyper panel keeps its place in the window over the lower part of the grid's area.
  place(Frame1, 3240, 4680, 8775, 3975);
  Frame1->raise();
  imgSplitter->raise();
  picSplitter->raise();
}

// The frame is known only once the window is shown (the window system adds it), so the inner
// size is set again whenever the frame turns out other than the one allowed for.
void frmMain::ApplyOuterGeometry() {
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  appliedFrame_ = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
  move(outerGeometry_.topLeft());  // a window's position is that of its frame
  resize(std::max(outerGeometry_.width() - appliedFrame_.left() - appliedFrame_.right(),
                  TwipsToPixels(MinFormWidth)),
         std::max(outerGeometry_.height() - appliedFrame_.top() - appliedFrame_.bottom(), 1));
}

void frmMain::FitFrame() {
  if (frameFitted_ || !isVisible() || isMinimized() || isMaximized()) return;
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  const QMargins now(inner.left() - frame.left(), inner.top() - frame.top(),
                     frame.right() - inner.right(), frame.bottom() - inner.bottom());
  if (now == appliedFrame_) return;
  ApplyOuterGeometry();
  frameFitted_ = !now.isNull();
}

void frmMain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  FitFrame();
  QTimer::singleShot(0, this, [this] { FitFrame(); });
}

void frmMain::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  FitFrame();
}

void frmMain::Form_Resize() {
  if (isMinimized()) return;
  if (width() < TwipsToPixels(MinFormWidth)) resize(TwipsToPixels(MinFormWidth), height());
  SizeControls(splitterLeft_);
}

void frmMain::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FitFrame();
  Form_Resize();
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
  if (ListEventFilter(watched, e)) return true;
  if (watched == client_ && e->type() == QEvent::Resize) {
    SizeControls(splitterLeft_);  // tool bar or status bar shown or hidden
  } else if (watched == imgSplitter) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        imgSplitter_MouseDown();
        return true;
      case QEvent::MouseMove:
        imgSplitter_MouseMove(PixelsToTwips(static_cast<QMouseEvent*>(e)->position().x()));
        return true;
      case QEvent::MouseButtonRelease:
        imgSplitter_MouseUp();
        return true;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

void frmMain::imgSplitter_MouseDown() {
  const double offset = tbToolBar->isHidden() ? 0 : PixelsToTwips(tbToolBar->height());
  dragBarLeft_ = splitterLeft_;
  picSplitter->setGeometry(TwipsToPixels(splitterLeft_), TwipsToPixels(treeTop_ - offset),
                           TwipsToPixels(std::floor(SplitterWidth / 2)),
                           TwipsToPixels(std::max(0.0, treeHeight_ - 20)));
  picSplitter->show();
  picSplitter->raise();
  SplitterDragging = true;
}

void frmMain::imgSplitter_MouseMove(double x) {
  if (!SplitterDragging) return;
  const double wanted = splitterLeft_ + x;
  const double half = PixelsToTwips(width()) / 2;
  if (wanted < SplitterMargin) dragBarLeft_ = SplitterMargin;
  else if (wanted < half) dragBarLeft_ = wanted;
  else dragBarLeft_ = half;
  picSplitter->move(TwipsToPixels(dragBarLeft_), picSplitter->y());
}

void frmMain::imgSplitter_MouseUp() {
  if (SplitterDragging) SizeControls(dragBarLeft_);
  picSplitter->hide();
  SplitterDragging = false;
}

// ---------------------------------------------------------------- commands

void frmMain::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception&) {
    // the command stops where it failed; the program goes on
  }
}

void frmMain::tbToolBar_ButtonClick(QAction* button) {
  if (!button) return;
  const QString key = button->data().toString();
  RunCommand([this, key] {
    CommitPendingEdits();
    if (key == "TNewFile") mnuFileNew_Click();
    else if (key == "TOpenFile") mnuFileOpen_Click();
    else if (key == "TSaveFile") mnuFileSave_Click();
    else if (key == "TCommRead") mnuProRead_Click();
    else if (key == "TCommPort") MnuSetCom_Click();
    else if (key == "TCommWrite") MnuProWrite_Click();
    else if (key == "TAbout") MnuHelpAbout_Click();
  });
}

void frmMain::tvTreeView_NodeClick(QTreeWidgetItem* node) {
  Text2->hide();
  Combo1->hide();
  if (!node) return;
  const QString key = node->data(0, Qt::UserRole).toString();
  // a node that runs a command writes a value still open in the channel grid first
  if (key != "N0" && key != "N1") SaveOldData();
  if (key == "N1") {
    // back to the channel grid; the list kind and the hyper panel stay as they are
    MSFlexGrid1[0]->show();
    MSFlexGrid1[2]->hide();
  } else if (key == "N100") mnuEditCH_Normal_Click();
  else if (key == "N101") mnuEditCH_Limit_Click();
  else if (key == "N102") mnuEditCH_Hyper1_Click();
  else if (key == "N103") mnuEditCH_Hyper2_Click();
  else if (key == "N4") MnuViewSetMode_Click();
  else if (key == "N5") MnuViewDTMF_Click();
  else if (key == "N6") MnuView2Tone_Click();
  else if (key == "N7") MnuView5Tone_Click();
  else if (key == "N10") MnuViewScan_Click();
  else if (key == "N11") MnuViewAlert_Click();
  else if (key == "N8") MnuCommBook_Click();
  else if (key == "N15") MnuViewNote_Click();
  else if (key == "N9") MnuEMg_Click();
  else if (key == "N14") mnuTestData_Click();
}

void frmMain::ShowGridView(int view) {
  Text2->hide();
  Combo1->hide();
  if (view == 0) {
    Frame1->setVisible(ModGlobeV::ChannelListKind == 2 || ModGlobeV::ChannelListKind == 3);
    MSFlexGrid1[0]->show();
    MSFlexGrid1[2]->hide();
  } else if (view == 2) {
    Frame1->hide();
    MSFlexGrid1[2]->show();
    MSFlexGrid1[0]->hide();
  }
}

void frmMain::SetListKind(int kind) {
  // An open editor is written into the list it was opened on before the list changes.
  CommitPendingEdits();
  ModGlobeV::ChannelListKind = kind;
  ShowGridView(0);
  ShowListByData();
  // The rebuild left the cursor in the filler column of the last even row, so the double-click
  // action that follows records that cell and opens no editor; the view shows the list's top.
  FlexGrid* g = MSFlexGrid1[0];
  g->scrollToTop();
  g->horizontalScrollBar()->setValue(0);
  GridDblClick(0);
}

void frmMain::mnuFilePrint_Click() {}
void frmMain::mnuFileExit_Click() { close(); }

// Model
void frmMain::MnuModelInfo_Click() {
  FrmModel dlg(this);
  dlg.exec();
}

// Edit
void frmMain::mnuEditCH_Normal_Click() { SetListKind(0); }
void frmMain::mnuEditCH_Limit_Click() { SetListKind(1); }
void frmMain::mnuEditCH_Hyper1_Click() { SetListKind(2); }
void frmMain::mnuEditCH_Hyper2_Click() { SetListKind(3); }
void frmMain::MnuViewRadio_Click() {
  CommitPendingEdits();
  ShowGridView(2);
  ShowListByData();
  GridDblClick(2);
}
// The editor dialogs, the radio link and the calibration editor open here once they are part of
// the program.
void frmMain::MnuViewSetMode_Click() {
  FrmOption dlg(this);
  dlg.Show();
}
void frmMain::MnuViewDTMF_Click() {
  // modal, without an owner window; a person's opening writes the record's range corrections
  FrmDTMF dlg(FrmDTMF::Use::Edit);
  dlg.Show();
}
void frmMain::MnuView2Tone_Click() {}
void frmMain::MnuView5Tone_Click() {}
void frmMain::MnuViewScan_Click() {
  FrmScan dlg(this);
  dlg.Show();
}
void frmMain::MnuViewAlert_Click() {
  FrmAlert dlg(this);
  dlg.Show();
}
void frmMain::MnuCommBook_Click() {}
void frmMain::MnuViewNote_Click() {}
void frmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }
void frmMain::mnuTestData_Click() {
  FrmTestData dlg(this);
  dlg.exec();
}
void frmMain::MnuCHBatch_Click() {}

// Set
void frmMain::MnuSetLanguage_Click() {
  FrmLanguage dlg(this);
  dlg.exec();
}

// Program: read, write and the radio password are in frmMainRadio.cpp.

// View
void frmMain::MnuViewToolBar_Click() {
  // the item toggles its own check mark when triggered
  tbToolBar->setVisible(MnuViewToolBar->isChecked());
  SizeControls(splitterLeft_);
}

void frmMain::MnuViewStatusBar_Click() {
  sbStatusBar->setVisible(MnuViewStatusBar->isChecked());
  SizeControls(splitterLeft_);
}

// Help
void frmMain::MnuHelpContent_Click() {}  // help files are switched off in this program

void frmMain::MnuHelpAbout_Click() {
  frmAbout dlg(this);
  dlg.exec();
}

// ---------------------------------------------------------------- shut-down

bool frmMain::Form_Unload() {
  // a cell still being edited counts as part of the data
  RunCommand([this] { CommitPendingEdits(); });
  // Unsaved changes: Yes saves (and stays when nothing was saved), No closes, Cancel stays.
  if (ModPreFile::IsDataModified()) {
    const std::string prompt = ModFunLang::GetSectionText("MSG", 9001);
    const int answer =
        platform::MsgBox(prompt, platform::vbYesNoCancel | platform::vbExclamation);
    if (answer == platform::vbCancel) return false;
    if (answer == platform::vbYes) {
      RunCommand([this] { mnuFileSave_Click(); });
      if (ModPreFile::IsDataModified()) return false;
    }
  }

  ModRidTextMenu::UnhookTextMenu(Text2);

  // close every other window still open, the most recent first
  const QWidgetList tops = QApplication::topLevelWidgets();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();

  if (!isMinimized()) {
    // the outer edges, frame and title included, as the next start reads them
    const QRect g = frameGeometry();
    auto save = [](const char* key, int px) {
      platform::SaveSetting(kAppName, kSettings, key,
                            std::to_string(std::lround(PixelsToTwips(px))));
    };
    save("MainLeft", g.x());
    save("MainTop", g.y());
    save("MainWidth", g.width());
    save("MainHeight", g.height());
  }

  ModMain::SaveFeatureFlags();  // a failure leaves the flags of the last run; nothing is said
  return true;
}

void frmMain::closeEvent(QCloseEvent* e) {
  if (unloaded_) {
    e->accept();
    return;
  }
  if (!Form_Unload()) {
    e->ignore();
    return;
  }
  unloaded_ = true;
  clock_->stop();
  e->accept();
}
