#include "app/shell/frmMain.h"

#include "app/editors/channel/FrmCHBatch.h"
#include "app/editors/channel/FrmCHEdit.h"
#include "app/editors/fivetone/Frm5Tone.h"
#include "app/editors/settings/Frm2Tone.h"
#include "app/editors/settings/FrmCommuBook.h"
#include "app/editors/settings/FrmNote.h"
#include "app/editors/settings/FrmAlert.h"
#include "app/editors/settings/FrmOption.h"
#include "app/editors/settings/FrmScan.h"
#include "app/editors/settings/FrmDTMF.h"
#include "app/link/FrmTestData.h"
#include "app/kit/FlexGrid.h"
#include "app/print/FrmPrintList.h"
#include "app/shell/FrmLanguage.h"
#include "app/shell/FrmModel.h"
#include "app/kit/ModRidTextMenu.h"
#include "app/kit/Module1.h"
#include "app/shell/frmAbout.h"
#include "common/model/KeepVariables.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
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

QString LangText(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }

}  // namespace

frmMain* frmMain::Instance() { return g_instance; }

frmMain::frmMain(QWidget* parent)
    : ShellWindow({"VQ_471", SplitterWidth, SplitterMargin, InitialSplitter}, parent) {
  g_instance = this;
  setObjectName("frmMain");
  setWindowTitle(QString::fromStdString(platform::AppTitle()));
  // The language's font first, so every control is made in it; the load applies the texts and
  // then finds the font in place (changing the font of a built window lays out every control).
  Module1::ApplyFormLanguage(this);
  BuildMenus();
  BuildToolBar();
  BuildClient();
  ModShowFreFun::ReShowListByData = [this] { ReShowListByData(); };
  OpenChannelEditor = [this] {
    FrmCHEdit dlg(this);
    dlg.ReShowGrid = [this](int grid, int row, int col) { ReShowGrid(grid, row, col); };
    dlg.Show();
  };
  FileCommands::Profile files;
  files.IsDataModified = [] { return ModPreFile::IsDataModified(); };
  files.SaveDataFile = [](const std::string& path) { return ModPreFile::SaveDataFile(path); };
  files.OpenDataFile = [](const std::string& path) { return ModPreFile::OpenDataFile(path); };
  files.NewDataFile = [] { ModPreFile::NewDataFile(); };
  files.DataFileName = &ModGlobeV::DataFileName;
  files.FileUntitled = &ModGlobeV::FileUntitled;
  files.InitialiseMode = &ModGlobeV::InitialiseMode;
  files.Filter = &FileFilter;
  files.CommitEdits = [this] { CommitPendingEdits(); };
  files.FileChanged = [this] { ShowFileCaption(); };
  files.OpenAfterUnsavedYes = true;
  files_ = std::make_unique<FileCommands>(std::move(files));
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
  auto menu = [this](QMenu* parentMenu, const char* name, int id) {
    return AddMenu(parentMenu, name, id);
  };
  auto item = [this](QMenu* m, const char* name, int id, void (frmMain::*slot)()) {
    return AddMenuItem(m, name, id, [this, slot] { (this->*slot)(); });
  };
  auto separator = [this](QMenu* m, const char* name) { return AddMenuSeparator(m, name); };

  AddFileMenu();
  mnuFileBar0->setVisible(false);
  mnuFilePrint->setVisible(false);  // printing is not offered in this program

  AddModelMenu();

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

  AddProgramMenu();

  AddViewMenu();

  MnuHelp = menu(nullptr, "MnuHelp", LangId(1050));
  MnuHelpContent = item(MnuHelp, "MnuHelpContent", LangId(1051), &frmMain::MnuHelpContent_Click);
  MnuHelpAbout = item(MnuHelp, "MnuHelpAbout", LangId(1052), &frmMain::MnuHelpAbout_Click);
}

void frmMain::BuildToolBar() {
  AddFileAndRadioButtons();
  AddToolButton("TAbout", LangId(1052), ToolPicture("TAbout"));
}

void frmMain::BuildClient() {
  connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    RunCommand([this, node] { tvTreeView_NodeClick(node); }, node->text(0), [this, node] {
      if (NodeRunsCommand(node)) SaveOldData();
    });
  });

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
  Text2->setMaxLength(8);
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


  // Window position of the last run, in twips; the first run fills the screen.
  ReadWindowPosition();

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

namespace {

// What a failed command puts back.
auto KeptVariables() {
  return std::tie(
      // the data and the dialogs' working records
      ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels, ModGlobeV::RadioInfo,
      ModGlobeV::EditChannel, ModGlobeV::EditChannelNo,
      // the saved copy and its files
      ModGlobeV::SavedRadioData, ModDataDefine::SavedChannels, ModGlobeV::DataFileName,
      ModGlobeV::FileUntitled, ModGlobeV::BookFileName, ModTestData::TestDataFileName,
      // the band type with its texts and limits
      ModMain::BandType, ModMain::BandText, ModMain::BandRxText, ModMain::BandTxText,
      ModGlobeV::RxLowLimit, ModGlobeV::RxHighLimit, ModGlobeV::TxLowLimit,
      ModGlobeV::TxHighLimit, ModHyper::HyperBandText, ModHyper::HyperLowText,
      ModHyper::HyperHighText,
      // the calibration bytes
      ModTestData::TestData, ModTestData::SavedTestData,
      // the channel clipboard, and the killed and stunned state of the radio last identified,
      // which new data clear
      ModGlobeV::ChannelClipboard, ModGlobeV::ClipboardValid, ModGlobeV::RadioKilled,
      ModGlobeV::RadioStunned);
}

}  // namespace

std::function<void()> frmMain::KeepData() { return datakeep::KeepVariables(KeptVariables()); }

std::vector<const void*> frmMain::KeptData() { return datakeep::AddressesOf(KeptVariables()); }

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
  QTreeWidgetItem* n0 = AddNode(nullptr, "N0", QString::fromStdString(ModMain::ModelName));
  QTreeWidgetItem* n1 = AddNode(n0, "N1", "CH");
  for (const Node& n : nodes) {
    if (!n.present) continue;
    AddNode(QString(n.parent) == "N1" ? n1 : n0, n.key, LangText(n.textId));
  }
  n0->setExpanded(true);
  n1->setExpanded(true);
}

// ---------------------------------------------------------------- layout (twips)

void frmMain::PlaceGrids(double gridLeft, double top, double gridHeight) {
  const double innerWidth = InnerWidthTwips();
  for (int i : {0, 2}) {
    FlexGrid* g = MSFlexGrid1[i];
    double w = innerWidth - gridLeft;
    const double minWidth = i == 0 ? MinChannelGridWidth : MinBroadcastGridWidth;
    if (w < minWidth) w = minWidth;
    PlaceTwips(g, gridLeft, top, w, gridHeight);
    if (i == 0) g->FitLastColumn();  // the spare width goes to the filler column
    if (i == 2 && Text2->isVisible()) {
      const QRect cell =
          g->CellRect(ModGlobeV::BroadcastEditRow, ModGlobeV::BroadcastEditCol);
      if (cell.isValid()) Text2->setGeometry(cell);
    }
  }
  // The hyper panel keeps its place in the window over the lower part of the grid's area.
  PlaceTwips(Frame1, 3240, 4680, 8775, 3975);
  Frame1->raise();
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
  if (ListEventFilter(watched, e)) return true;
  return ShellWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- commands

bool frmMain::NodeRunsCommand(const QTreeWidgetItem* node) {
  if (!node) return false;
  const QString key = node->data(0, Qt::UserRole).toString();
  return key != "N0" && key != "N1";
}

void frmMain::tvTreeView_NodeClick(QTreeWidgetItem* node) {
  Text2->hide();
  Combo1->hide();
  if (!node) return;
  const QString key = node->data(0, Qt::UserRole).toString();
  // a node that runs a command writes a value still open in the channel grid first
  if (NodeRunsCommand(node)) SaveOldData();
  if (key == "N1") {
    // back to the channel grid; the list kind and the hyper panel stay as they are
    MSFlexGrid1[0]->show();
    MSFlexGrid1[2]->hide();
  } else if (key == "N100") mnuEditCH_Normal_Click();
  else if (key == "N101") mnuEditCH_Limit_Click();
  else if (key == "N102") mnuEditCH_Hyper1_Click();
  else if (key == "N103") mnuEditCH_Hyper2_Click();
  else if (key == "N15") MnuViewNote_Click();
  else RunSharedNodeCommand(key);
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

void frmMain::mnuFilePrint_Click() {
  FrmPrintList dlg(this);
  dlg.Show();
}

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
void frmMain::MnuView2Tone_Click() {
  // OK re-points channels and redraws the list, so a cell still being edited is written first;
  // nothing is redrawn here afterwards
  CommitPendingEdits();
  Frm2Tone dlg(this);
  dlg.Show();
}
void frmMain::MnuView5Tone_Click() {
  // one dialog for the process, shown modal without an owner; OK re-points channels and redraws
  // the list, so a cell still being edited is written first
  CommitPendingEdits();
  Frm5Tone::Default().Show();
}
void frmMain::MnuViewScan_Click() {
  FrmScan dlg(this);
  dlg.Show();
}
void frmMain::MnuViewAlert_Click() {
  FrmAlert dlg(this);
  dlg.Show();
}
void frmMain::MnuCommBook_Click() {
  // modal, without an owner window; its close sorts the working book
  FrmCommuBook dlg;
  dlg.Show();
}
void frmMain::MnuViewNote_Click() {
  FrmNote dlg;
  dlg.Show();
}
void frmMain::MnuEMg_Click() { ReadRMGDataFromRadio(); }
void frmMain::mnuTestData_Click() {
  FrmTestData dlg(this);
  dlg.exec();
}
void frmMain::MnuCHBatch_Click() {
  // each Apply redraws the list, so a cell still being edited is written first
  CommitPendingEdits();
  FrmCHBatch dlg(this);
  dlg.Show();
}

// Set
void frmMain::MnuSetLanguage_Click() {
  FrmLanguage dlg(this);
  dlg.exec();
}

// Program: read, write and the radio password are in frmMainRadio.cpp.

// View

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
  bool leave = false;
  RunCommand([&] { leave = files_->ConfirmExit(); });
  if (!leave) return false;

  ModRidTextMenu::UnhookTextMenu(Text2);
  UnloadOtherForms();
  SaveWindowPosition();
  ModMain::SaveFeatureFlags();  // a failure leaves the flags of the last run; nothing is said
  return true;
}
