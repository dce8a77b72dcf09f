// The second program's main window: menus, tool bar, tree, layout, the dialogs its commands open,
// and the end of the program. The channel list is in frmMainList.cpp.
#include "model2/shell/frmMain.h"

#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "app/link/FrmPassWord.h"
#include "app/print/FrmPrintList.h"
#include "app/shell/frmAbout.h"
#include "common/model/KeepVariables.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModMainStart.h"
#include "common/model/ModTestData.h"
#include "common/model/ModToneTable.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModModel.h"
#include "model2/data/ModPreFile.h"
#include "model2/data/Mod_Matrix.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/data/ModTestData.h"
#include "model2/print/ModPrint.h"
#include "model2/settings/Frm2Tone.h"
#include "model2/settings/Frm5Tone.h"
#include "model2/settings/FrmAlert.h"
#include "model2/settings/FrmCommuBook.h"
#include "model2/settings/FrmDTMF.h"
#include "model2/settings/FrmOption.h"
#include "model2/settings/FrmScan.h"
#include "model2/shell/FrmModel.h"
#include "model2/shell/Frm_File_Password.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

using Module1::LangId;

namespace Model2 {

namespace {

frmMain* g_instance = nullptr;

QString LangText(int id) { return QString::fromStdString(::ModFunLang::GetLangText(id)); }

// Pictures of the four channel clipboard buttons, drawn here since the widget style has none.
QIcon ClipboardIcon(char command) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen ink(QColor(40, 40, 40), 2);
  auto sheet = [&](QRectF r) {
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    for (double y = r.top() + 5; y < r.bottom() - 3; y += 4)
      p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  };
  switch (command) {
    case 'X':  // scissors
      p.setPen(ink);
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(9, 4), QPointF(21, 22));
      p.drawLine(QPointF(23, 4), QPointF(11, 22));
      p.setPen(QPen(QColor(180, 30, 30), 2.5));
      p.drawEllipse(QPointF(9, 25), 4, 4);
      p.drawEllipse(QPointF(23, 25), 4, 4);
      break;
    case 'C':  // two sheets
      sheet(QRectF(4, 3, 15, 19));
      sheet(QRectF(13, 10, 15, 19));
      break;
    case 'V':  // a sheet on a clipboard
      p.setPen(ink);
      p.setBrush(QColor(190, 140, 80));
      p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
      p.setBrush(QColor(160, 160, 160));
      p.drawRect(QRectF(10, 2, 8, 5));
      sheet(QRectF(14, 12, 14, 17));
      break;
    default:  // a red cross
      p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 8), QPointF(24, 24));
      p.drawLine(QPointF(24, 8), QPointF(8, 24));
      break;
  }
  return QIcon(pm);
}

}  // namespace

frmMain* frmMain::Instance() { return g_instance; }

frmMain::frmMain(QWidget* parent)
    : ShellWindow({"VQ_MB72", SplitterWidth, SplitterWidth, InitialSplitter}, parent) {
  g_instance = this;
  setObjectName("frmMain");
  setWindowTitle("VQ_MB72");
  BuildMenus();
  BuildToolBar();
  BuildClient();
  ModShowFreFun::ReShowListByData = [this] { ShowListByData(); };
  AttachRadioLink();
  Frm_File_Password::Install();
  FileCommands::Profile files;
  files.IsDataModified = [] { return ModPreFile::IsDataModified(); };
  files.SaveDataFile = [](const std::string& path) { return ModPreFile::SaveDataFile(path); };
  files.OpenDataFile = [](const std::string& path) { return ModPreFile::OpenDataFile(path); };
  files.NewDataFile = [] { ModPreFile::NewDataFile(); };
  files.DataFileName = &ModGlobeV::DataFileName;
  files.FileUntitled = &ModGlobeV::FileUntitled;
  files.InitialiseMode = &ModGlobeV::InitialiseMode;
  files.Filter = &FileFilter;
  files.FileChanged = [this] { ShowFileCaption(); };
  files_ = std::make_unique<FileCommands>(std::move(files));
  Form_Load();
}

frmMain::~frmMain() {
  DetachRadioLink();
  if (g_instance == this) {
    g_instance = nullptr;
    ModShowFreFun::ReShowListByData = nullptr;
    Mod_Matrix::PasswordPrompt = nullptr;
  }
}

// ---------------------------------------------------------------- building the window

void frmMain::BuildMenus() {
  auto item = [this](QMenu* m, const char* name, int id, void (frmMain::*slot)()) {
    return AddMenuItem(m, name, id, [this, slot] { (this->*slot)(); });
  };

  AddFileMenu();

  AddModelMenu();

  // The channel clipboard commands; their shortcuts act wherever the focus is in the window.
  MnuCHEdit = AddMenu(nullptr, "MnuCHEdit", LangId(1070));
  MnuCHCut = item(MnuCHEdit, "MnuCHCut", LangId(1071), &frmMain::MnuCHCut_Click);
  MnuCHCopy = item(MnuCHEdit, "MnuCHCopy", LangId(1072), &frmMain::MnuCHCopy_Click);
  MnuCHPaste = item(MnuCHEdit, "MnuCHPaste", LangId(1073), &frmMain::MnuCHPaste_Click);
  MnuCHDelete = item(MnuCHEdit, "MnuCHDelete", LangId(1074), &frmMain::MnuCHDelete_Click);
  MnuCHCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  MnuCHCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  MnuCHPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  MnuCHDelete->setShortcut(QKeySequence(Qt::Key_Delete));

  mnuEdit = AddMenu(nullptr, "mnuEdit", LangId(1010));
  mnuEditCH = item(mnuEdit, "mnuEditCH", LangId(1011), &frmMain::mnuEditCH_Click);
  MnuViewSetMode = item(mnuEdit, "MnuViewSetMode", LangId(1021), &frmMain::MnuViewSetMode_Click);
  MnuViewDTMF = item(mnuEdit, "MnuViewDTMF", LangId(1023), &frmMain::MnuViewDTMF_Click);
  MnuView2Tone = item(mnuEdit, "MnuView2Tone", LangId(1024), &frmMain::MnuView2Tone_Click);
  MnuView5Tone = item(mnuEdit, "MnuView5Tone", LangId(1025), &frmMain::MnuView5Tone_Click);
  MnuViewScan = item(mnuEdit, "MnuViewScan", LangId(2401), &frmMain::MnuViewScan_Click);
  MnuViewAlert = item(mnuEdit, "MnuViewAlert", LangId(2601), &frmMain::MnuViewAlert_Click);
  MnuCommBook = item(mnuEdit, "MnuCommBook", LangId(1804), &frmMain::MnuCommBook_Click);
  MnuEMg = item(mnuEdit, "MnuEMg", LangId(1028), &frmMain::MnuEMg_Click);
  mnuTestData = item(mnuEdit, "mnuTestData", LangId(8001), &frmMain::mnuTestData_Click);

  MnuSet = AddMenu(nullptr, "MnuSet", LangId(1030));
  MnuSetCom = item(MnuSet, "MnuSetCom", LangId(1031), &frmMain::MnuSetCom_Click);
  MnuSetInit = item(MnuSet, "MnuSetInit", LangId(1033), &frmMain::MnuSetInit_Click);

  AddProgramMenu();

  AddViewMenu();

  // No help contents and no language command in this program.
  MnuHelp = AddMenu(nullptr, "MnuHelp", LangId(1050));
  MnuHelpAbout = item(MnuHelp, "MnuHelpAbout", LangId(1052), &frmMain::MnuHelpAbout_Click);
  MnuHelpAutoTest =
      item(MnuHelp, "MnuHelpAutoTest", LangId(1053), &frmMain::MnuHelpAutoTest_Click);
}

void frmMain::BuildToolBar() {
  AddToolSeparator();
  AddFileAndRadioButtons();
  AddToolButton("CHCut", LangId(1071), ClipboardIcon('X'));
  AddToolButton("CHCopy", LangId(1072), ClipboardIcon('C'));
  AddToolButton("CHPaste", LangId(1073), ClipboardIcon('V'));
  AddToolButton("CHDelete", LangId(1074), ClipboardIcon('D'));
  AddToolSeparator();
  AddToolButton("TAbout", LangId(1052), QStyle::SP_MessageBoxInformation);
}

namespace {

// What a failed command puts back.
auto KeptVariables() {
  return std::tie(
      // the data and the dialogs' working records
      ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels, ModGlobeV::RadioInfo,
      ModGlobeV::EditChannel, ModGlobeV::EditChannelNo,
      // the saved copy and its files, with the file's password header
      ModGlobeV::SavedRadioData, ModDataDefine::SavedChannels, ModGlobeV::DataFileName,
      ModGlobeV::FileUntitled, ModGlobeV::BookFileName, ModTestData::TestDataFileName,
      Mod_Matrix::FilePassword, Mod_Matrix::HeaderBuffer,
      // the band with its texts and limits
      ModMain::BandType, ModMain::BandText, ModMain::BandRxText, ModMain::BandTxText,
      ModGlobeV::RxLowLimit, ModGlobeV::RxHighLimit, ModGlobeV::TxLowLimit,
      ModGlobeV::TxHighLimit,
      // the calibration bytes and whether they were set
      ModTestData::TestData, ModTestData::SavedTestData, ModTestData::TestDataSet,
      // the channel clipboard, and the killed and stunned state of the radio last identified,
      // which new data clear
      ModGlobeV::ChannelClipboard, ModGlobeV::ClipboardValid, ModGlobeV::RadioKilled,
      ModGlobeV::RadioStunned);
}

}  // namespace

std::function<void()> frmMain::KeepData() { return datakeep::KeepVariables(KeptVariables()); }

std::vector<const void*> frmMain::KeptData() { return datakeep::AddressesOf(KeptVariables()); }

void frmMain::BuildClient() {
  connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    RunCommand([this, node] { tvTreeView_NodeClick(node); }, node->text(0));
  });

  for (int i = 0; i < 3; ++i) {
    auto* g = new FlexGrid(client_);
    g->setObjectName(QString("MSFlexGrid1_%1").arg(i));
    g->horizontalHeader()->setDefaultSectionSize(Module1::TwipsToPixels(1100));
    g->SetCols(GridCols);
    g->SetRows(GridRows);
    MSFlexGrid1[i] = g;
  }
  FlexGrid* list = MSFlexGrid1[0];
  list->SetFillLastColumn(true);
  // the label of the current row stands out, so a person sees the row a command acts on
  list->verticalHeader()->setHighlightSections(true);
  list->installEventFilter(this);
  connect(list, &QTableWidget::cellDoubleClicked, this,
          [this] { RunCommand([this] { MSFlexGrid1_DblClick(0); }); });
  MSFlexGrid1[1]->hide();  // grids 1 and 2 hold nothing in this program and are never shown
  MSFlexGrid1[2]->hide();

  Combo1 = new QComboBox(client_);
  Combo1->setObjectName("Combo1");
  ComboCTCSS = new QComboBox(client_);
  ComboCTCSS->setObjectName("ComboCTCSS");
  ComboDCS = new QComboBox(client_);
  ComboDCS->setObjectName("ComboDCS");
  for (QComboBox* c : {Combo1, ComboCTCSS, ComboDCS}) c->hide();
}

void frmMain::Form_Load() {
  // The image packers work for the radio until the production-export dialog opens.
  Mod_AutoTest::ExportDialogOpen = false;
  Mod_CommSpeed::PackForRadio = true;

  mnuTestData->setVisible(::ModTestData::FactoryMode);
  MnuHelpAutoTest->setVisible(::ModTestData::FactoryMode);
  SetFeatureItemsVisible();

  picSplitter->hide();
  picSplitter->raise();

  Module1::ApplyFormLanguage(this);


  ReadWindowPosition();

  ComboCTCSS->clear();
  for (const char* t : ::ModToneTable::CTCSSToneText) ComboCTCSS->addItem(t);
  ComboDCS->clear();
  for (int i = 0; i < ::ModToneTable::DCSCodeCount; ++i)
    ComboDCS->addItem(QString::fromStdString(::ModToneTable::DCSCodeText(i)));

  // Start layout of the list: a header row tall enough for two lines, every cell centred, and
  // the fixed widths of the label, bandwidth, power and tone columns (column 6 hidden).
  FlexGrid* g = MSFlexGrid1[0];
  g->SetRowHeight(0, 500);
  const std::pair<int, double> widths[] = {{0, 600}, {5, 1500}, {6, 0}, {7, 1200}, {8, 1400},
                                           {9, 1400}};
  for (auto [col, w] : widths) g->SetColWidth(col, w);

  LoadShowTree();
  ShowListByData();
  SizeControls(splitterLeft_);
}

void frmMain::SetFeatureItemsVisible() {
  MnuView5Tone->setVisible(ModGlobeV::FeatureFlags[0] != 0);
  MnuView2Tone->setVisible(ModGlobeV::FeatureFlags[1] != 0);
  MnuViewDTMF->setVisible(ModGlobeV::FeatureFlags[2] != 0);
}

void frmMain::ShowFeatureItems() {
  SetFeatureItemsVisible();
  LoadShowTree();
}

// ---------------------------------------------------------------- tree and layout

void frmMain::LoadShowTree() {
  FileFilter = ModMain::LangText(ModMain::DataFileText) + " (*.dat)|*.dat";

  struct Node { const char* key; int textId; bool present; };
  const auto& flags = ModGlobeV::FeatureFlags;
  const Node nodes[] = {
      {"N4", LangId(5021), true},
      {"N5", LangId(5023), flags[2] != 0},
      {"N6", LangId(5024), flags[1] != 0},
      {"N7", LangId(5025), flags[0] != 0},
      {"N10", LangId(2400), true},
      {"N11", LangId(2600), true},
      {"N8", LangId(5804), true},
      {"N9", LangId(5028), true},
      {"N14", LangId(8000), ::ModTestData::FactoryMode},
  };
  tvTreeView->clear();
  QTreeWidgetItem* n0 = AddNode(
      nullptr, "N0",
      QString::fromStdString(ModModel::GetShowModelName(ModMain::RadioModel, ModMain::BandType)));
  AddNode(n0, "N1", "CH");
  for (const Node& n : nodes)
    if (n.present) AddNode(n0, n.key, LangText(n.textId));
  n0->setExpanded(true);
  ShowSessionCommands();  // node N9 again as a running session needs it
}

void frmMain::PlaceGrids(double gridLeft, double top, double gridHeight) {
  double w = InnerWidthTwips() - gridLeft;
  if (w < MinGridWidth) w = MinGridWidth;  // the grid then reaches beyond the window's edge
  for (FlexGrid* g : MSFlexGrid1) PlaceTwips(g, gridLeft, top, w, gridHeight);
  MSFlexGrid1[0]->FitLastColumn();  // the spare width goes to the empty last column
}

void frmMain::tvTreeView_NodeClick(QTreeWidgetItem* node) {
  if (!node) return;
  const QString key = node->data(0, Qt::UserRole).toString();
  if (key == "N1") {
    MSFlexGrid1[0]->show();
    MSFlexGrid1[1]->hide();
    MSFlexGrid1[2]->hide();
  } else {
    RunSharedNodeCommand(key);
  }
}

void frmMain::OtherToolButton(const QString& key) {
  if (key == "CHCut") MnuCHCut_Click();
  else if (key == "CHCopy") MnuCHCopy_Click();
  else if (key == "CHPaste") MnuCHPaste_Click();
  else if (key == "CHDelete") MnuCHDelete_Click();
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
  if (watched == MSFlexGrid1[0] && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // the Enter character: the Enter key, on the keypad too, alone or with Shift
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
      RunCommand([this] { MSFlexGrid1_KeyPress(0, 13); });
      return true;
    }
  }
  return ShellWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- commands

// File commands (shared with the first program: FileCommands). A Yes to a save prompt whose save
// did not happen ends New, Open, Initialise and Exit with nothing changed.
void frmMain::mnuFileNew_Click() { files_->New(); }
void frmMain::mnuFileOpen_Click() { files_->Open(); }
void frmMain::OpenFile() { files_->OpenFile(); }
void frmMain::mnuFileSave_Click() { files_->Save(); }
void frmMain::mnuFileSaveAs_Click() { files_->SaveAs(); }
void frmMain::SaveDataFile() { files_->SaveCurrent(); }

// The print-item dialog with this program's report.
void frmMain::mnuFilePrint_Click() {
  FrmPrintList dlg(nullptr, ModPrint::SecondModel());
  dlg.Show();
}

// Dialogs opened from the main window are modal and have no owner; only the About box is owned
// by the main window.
void frmMain::MnuModelInfo_Click() {
  FrmModel dlg;
  dlg.Show();
}

// The settings and signalling dialogs of the second model; those not yet part of the program
// open nothing.
void frmMain::MnuViewSetMode_Click() {
  // OK rebuilds the tree, whose root names the model and whose nodes follow the options
  FrmOption dlg;
  dlg.LoadShowTree = [this] { LoadShowTree(); };
  dlg.Show();
}
void frmMain::MnuViewDTMF_Click() {
  // a person's opening writes the record's range corrections
  FrmDTMF dlg(FrmDTMF::Use::Edit);
  dlg.Show();
}
void frmMain::MnuView2Tone_Click() {
  // OK re-points the channels on emptied codes and redraws the list
  Frm2Tone dlg;
  dlg.Show();
}
void frmMain::MnuView5Tone_Click() {
  // OK re-points the channels and the alarm on emptied codes and redraws the list
  Frm5Tone dlg;
  dlg.Show();
}
void frmMain::MnuViewScan_Click() {
  // a person's opening writes the scan record's revert and beep corrections at once
  FrmScan dlg;
  dlg.Show();
}
void frmMain::MnuViewAlert_Click() {
  FrmAlert dlg;
  dlg.Show();
}
void frmMain::MnuCommBook_Click() {
  // its close sorts the working book
  ::FrmCommuBook dlg(CommBookProfile());
  dlg.Show();
}

// The factory commands are in frmMainFactory.cpp, the radio commands in frmMainRadio.cpp.

// Set > Initialise: new data of the band in force without the clear-all question.
void frmMain::MnuSetInit_Click() { files_->Initialise(); }

void frmMain::MnuProPassWord_Click() {
  FrmPassWord dlg;
  dlg.exec();
}


void frmMain::MnuHelpAbout_Click() {
  frmAbout dlg(this);
  dlg.exec();
}

// ---------------------------------------------------------------- end of the program

bool frmMain::Form_Unload() {
  // Unsaved changes: Yes saves (and stays when nothing was saved), No closes, Cancel stays.
  bool leave = false;
  RunCommand([&] { leave = files_->ConfirmExit(); });
  if (!leave) return false;

  UnloadOtherForms();
  SaveWindowPosition();
  // a failure leaves the flags of the last run; nothing is said
  ::ModMain::SaveFeatureFlags(ModGlobeV::FeatureFlags);
  return true;
}

}  // namespace Model2
