#pragma once
// The first program's main window: navigation tree on the left, the channel grids on the right,
// menu bar, tool bar and status bar. Its geometry and layout are worked out in twips.
#include "app/shell/FileCommands.h"
#include "app/shell/ShellWindow.h"

#include "common/model/Records.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTableWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
namespace platform {
class QtCommPort;
class OneShotTimer;
}  // namespace platform

class frmMain : public ShellWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // The one main window while it exists.
  static frmMain* Instance();

  // Layout constants (twips).
  static constexpr double SplitterWidth = 150;
  static constexpr double MinChannelGridWidth = 11438;
  static constexpr double MinBroadcastGridWidth = 1830;
  static constexpr double InitialSplitter = 2400;

  // ---- public operations ----
  std::function<void()> KeepData() override;
  // Where the variables KeepData keeps live, in its order.
  static std::vector<const void*> KeptData();
  void Form_ReLoad();        // language texts again, tree and list rebuilt
  void ReShowListByData();   // redraws the whole channel list from the records
  void ShowListByData();     // lays the grids out for the list kind, then redraws them
  void InitShowListContent();
  void LoadShowList();
  void ShowCHInfoByList(int rIDIndex);  // one row from RowChannel
  void ReShowSuperByBand();
  // Redraws row rRow of grid rIndex from the records (grid 0 only); rCol is not used.
  void ReShowGrid(int rIndex, int rRow, int rCol);
  void SaveOldData();               // commits the open cell editor of the channel grid
  void SaveOldGridData(int Index);  // commits the broadcast grid's editor (Index 2)
  void LoadShowTree();       // builds the tree and sets the file-dialog filter
  void ReadRMGDataFromRadio();

  // ---- controls ----
  std::array<FlexGrid*, 3> MSFlexGrid1{};  // 0 channel grid, 1 unused, 2 broadcast grid
  QFrame* Frame1;                        // hyper panel
  std::array<QComboBox*, 20> Combo2{};   // hyper panel lists
  std::array<QCheckBox*, 16> Check1{};   // hyper panel switches
  std::array<QLabel*, 11> Label1{};
  std::array<QLabel*, 2> Label2{};
  QLabel* Label3 = nullptr;
  // In-grid cell editors of the channel grid.
  QLineEdit *TextFreRx = nullptr, *TextFreTx = nullptr, *TextName = nullptr;
  QComboBox *ComboStep, *ComboWN, *ComboPower, *ComboOptSig;
  QComboBox *ComboDe_CTC_Type, *ComboEn_CTC_Type, *ComboDe_CTCSS, *ComboEn_CTCSS, *ComboDe_CDCSS,
      *ComboEn_CDCSS;
  QLineEdit* Text2;                          // broadcast grid's frequency editor
  QComboBox* Combo1;                         // step texts (hidden)
  QComboBox* ComboCTCSS;                     // CTCSS tone texts (hidden)
  QComboBox* ComboDCS;                       // DCS code texts (hidden)

  QMenu *mnuEdit, *mnuEditCH, *MnuSet, *MnuHelp;
  QAction *mnuEditCH_Normal, *mnuEditCH_Limit, *mnuEditCH_Hyper1, *mnuEditCH_Hyper2;
  QAction *MnuViewRadio, *MnuViewSetMode, *MnuViewDTMF, *MnuView2Tone, *MnuView5Tone,
      *MnuViewScan, *MnuViewAlert, *MnuCommBook, *MnuViewNote, *MnuEMg, *mnuTestData,
      *mnuEditBar0, *MnuCHBatch;
  QAction *MnuSetCom, *MnuSetLanguage, *MnuSetInit;
  QAction *MnuHelpContent, *MnuHelpAbout;

  // The file dialog's filter, "Data File (*.dat)|*.dat" in the language in force.
  std::string FileFilter;

  // Opens the channel editor dialog FrmCHEdit on ModGlobeV::EditChannelNo (the ">>" column),
  // modal; tests may replace it.
  std::function<void()> OpenChannelEditor;

  ChannelRecord RowChannel;  // the channel ShowCHInfoByList formats
  bool SuppressToneClick = false;
  bool FormLoaded = false;
  bool ListRefreshing = false;
  bool LayoutBusy = false;

  // Serial-port control and the one-shot 300 ms response timer of the radio link; both are
  // driven by the link's session engine (frmMainRadio.cpp).
  platform::QtCommPort* MSComm1 = nullptr;
  platform::OneShotTimer* WaitTimer = nullptr;

 public slots:
  // File
  void mnuFileNew_Click() override;
  void mnuFileOpen_Click() override;
  void mnuFileSave_Click() override;
  void mnuFileSaveAs_Click() override;
  void mnuFilePrint_Click() override;
  // Model
  void MnuModelInfo_Click() override;
  // Edit
  void mnuEditCH_Normal_Click();
  void mnuEditCH_Limit_Click();
  void mnuEditCH_Hyper1_Click();
  void mnuEditCH_Hyper2_Click();
  void MnuViewRadio_Click();
  void MnuViewSetMode_Click() override;
  void MnuViewDTMF_Click() override;
  void MnuView2Tone_Click() override;
  void MnuView5Tone_Click() override;
  void MnuViewScan_Click() override;
  void MnuViewAlert_Click() override;
  void MnuCommBook_Click() override;
  void MnuViewNote_Click();
  void MnuEMg_Click() override;
  void mnuTestData_Click() override;
  void MnuCHBatch_Click();
  // Set
  void MnuSetCom_Click() override;
  void MnuSetLanguage_Click();
  void MnuSetInit_Click();
  // Program
  void mnuProRead_Click() override;
  void MnuProWrite_Click() override;
  void MnuProPassWord_Click() override;
  // Help
  void MnuHelpContent_Click();
  void MnuHelpAbout_Click() override;

  void tvTreeView_NodeClick(QTreeWidgetItem* node);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  // A value still open in a grid is written before any command runs or any dialog opens.
  void BeforeCommand() override { CommitPendingEdits(); }
  void ShowDataAgain() override { ReShowListByData(); }
  void PlaceGrids(double left, double top, double height) override;
  bool Form_Unload() override;  // false when the person chose to stay

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildClient();
  void Form_Load();
  void ShowGridView(int view);
  void SetListKind(int kind);
  // Channel list: building the editors and the hyper panel, and their events.
  void BuildListControls();
  void BuildHyperPanel();
  void ShowHyperPanel();
  void HyperPanelChanged(QObject* control);
  void GridDblClick(int g);
  void GridEnterCell(int g);
  bool GridKeyDown(QKeyEvent* e);
  bool EditorKey(QObject* editor, QKeyEvent* e);
  bool RequireRxFrequency(int row);
  void ShowDecodeToneCombo(int mode);
  void ShowEncodeToneCombo(int mode);
  void ShowToneValueCombo(QComboBox* type, QComboBox* ctcss, QComboBox* dcs, bool decode);
  void ToneTypeSelected(QComboBox* type, int position);
  void ListEditorSelected(QComboBox* list, int position);
  void ClearGridRow(int row);
  void PlaceEditor(QWidget* editor, int row, int col, bool takeHeight);
  void OpenTextEditor(QLineEdit* editor, int row, int col);
  void OpenListEditor(QComboBox* list, int row, int col, int value);
  void CloseCellEditors();  // hides every cell editor without writing
  void CommitPendingEdits();  // commits both grids' editors before data are replaced
  // Every node but the model ("N0") and the channel node ("N1") runs a command.
  static bool NodeRunsCommand(const QTreeWidgetItem* node);
  void BroadcastEnterCell();
  void OpenFile();
  bool ListEventFilter(QObject* watched, QEvent* e);
  void SaveDataFile();
  void ShowFileCaption();  // the window caption names the file in force

  // Creates the port and the timer and connects them to the link (frmMainRadio.cpp).
  void AttachRadioLink();
  void DetachRadioLink();

  std::vector<QWidget*> cellEditors_;
  std::unique_ptr<FileCommands> files_;
};
