#pragma once
// The first program's main window: navigation tree on the left, the channel grids on the right,
// menu bar, tool bar and status bar. Its geometry and layout are worked out in twips.
#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include "common/model/Records.h"

#include <array>
#include <functional>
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

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // The one main window while it exists.
  static frmMain* Instance();

  // Layout constants (twips).
  static constexpr double SplitterMargin = 30;
  static constexpr double SplitterWidth = 150;
  static constexpr double MinFormWidth = 3000;
  static constexpr double MinChannelGridWidth = 11438;
  static constexpr double MinBroadcastGridWidth = 1830;
  static constexpr double InitialSplitter = 2400;

  // ---- public operations ----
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
  void SizeControls(double x);  // lays the window out for a splitter at x twips
  void ReadRMGDataFromRadio();

  // ---- controls ----
  QTreeWidget* tvTreeView;
  QWidget* imgSplitter;
  QFrame* picSplitter;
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
  QToolBar* tbToolBar;
  QStatusBar* sbStatusBar;
  std::array<QLabel*, 3> sbPanels;  // "Status", date, time

  QMenu *mnuFile, *MnuModel, *mnuEdit, *mnuEditCH, *MnuSet, *mnuPro, *MnuView, *MnuHelp;
  QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileSaveAs, *mnuFileBar0, *mnuFilePrint,
      *mnuFileBar1, *mnuFileExit;
  QAction* MnuModelInfo;
  QAction *mnuEditCH_Normal, *mnuEditCH_Limit, *mnuEditCH_Hyper1, *mnuEditCH_Hyper2;
  QAction *MnuViewRadio, *MnuViewSetMode, *MnuViewDTMF, *MnuView2Tone, *MnuView5Tone,
      *MnuViewScan, *MnuViewAlert, *MnuCommBook, *MnuViewNote, *MnuEMg, *mnuTestData,
      *mnuEditBar0, *MnuCHBatch;
  QAction *MnuSetCom, *MnuSetLanguage, *MnuSetInit;
  QAction *mnuProRead, *MnuProWrite, *MnuProPassWord;
  QAction *MnuViewToolBar, *MnuViewStatusBar;
  QAction *MnuHelpContent, *MnuHelpAbout;

  // The file dialog's filter, "Data File (*.dat)|*.dat" in the language in force.
  std::string FileFilter;

  // Opens the channel editor dialog on ModGlobeV::EditChannelNo (the ">>" column); set by the
  // channel editor once it is part of the program, until then the column opens nothing.
  std::function<void()> OpenChannelEditor;

  ChannelRecord RowChannel;  // the channel ShowCHInfoByList formats
  bool SuppressToneClick = false;
  bool FormLoaded = false;
  bool ListRefreshing = false;
  bool LayoutBusy = false;
  bool SplitterDragging = false;

  // Geometry in twips as the layout set it (tests and the next layout read these).
  double SplitterLeft() const { return splitterLeft_; }
  double DragBarLeft() const { return dragBarLeft_; }
  double InnerWidthTwips() const;
  double InnerHeightTwips() const;

  // Serial-port control and the one-shot 300 ms response timer of the radio link; both are
  // driven by the link's session engine (frmMainRadio.cpp).
  platform::QtCommPort* MSComm1 = nullptr;
  platform::OneShotTimer* WaitTimer = nullptr;

  QTreeWidgetItem* NodeByKey(const QString& key) const;
  QAction* ToolButton(const QString& key) const;

 public slots:
  // File
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuFileExit_Click();
  // Model
  void MnuModelInfo_Click();
  // Edit
  void mnuEditCH_Normal_Click();
  void mnuEditCH_Limit_Click();
  void mnuEditCH_Hyper1_Click();
  void mnuEditCH_Hyper2_Click();
  void MnuViewRadio_Click();
  void MnuViewSetMode_Click();
  void MnuViewDTMF_Click();
  void MnuView2Tone_Click();
  void MnuView5Tone_Click();
  void MnuViewScan_Click();
  void MnuViewAlert_Click();
  void MnuCommBook_Click();
  void MnuViewNote_Click();
  void MnuEMg_Click();
  void mnuTestData_Click();
  void MnuCHBatch_Click();
  // Set
  void MnuSetCom_Click();
  void MnuSetLanguage_Click();
  void MnuSetInit_Click();
  // Program
  void mnuProRead_Click();
  void MnuProWrite_Click();
  void MnuProPassWord_Click();
  // View
  void MnuViewToolBar_Click();
  void MnuViewStatusBar_Click();
  // Help
  void MnuHelpContent_Click();
  void MnuHelpAbout_Click();

  void tvTreeView_NodeClick(QTreeWidgetItem* node);
  void tbToolBar_ButtonClick(QAction* button);

  // Splitter mouse events; x is the pointer's offset from the splitter's left edge in twips.
  void imgSplitter_MouseDown();
  void imgSplitter_MouseMove(double x);
  void imgSplitter_MouseUp();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildClient();
  void Form_Load();
  void Form_Resize();
  // Places the window so that its outer edges, frame and title included, are outerGeometry_.
  void ApplyOuterGeometry();
  void FitFrame();  // again when the frame around the window has changed since
  bool Form_Unload();  // false when the person chose to stay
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
  void BroadcastEnterCell();
  void OpenFile();
  bool ListEventFilter(QObject* watched, QEvent* e);
  void SaveDataFile();
  void ShowFileCaption();  // the window caption names the file in force

  void UpdateClock();
  // Runs a command; a failure inside it ends the command, never the program.
  void RunCommand(const std::function<void()>& command);
  // Creates the port and the timer and connects them to the link (frmMainRadio.cpp).
  void AttachRadioLink();
  void DetachRadioLink();

  QWidget* client_ = nullptr;
  QTimer* clock_ = nullptr;
  double splitterLeft_ = InitialSplitter;
  double dragBarLeft_ = InitialSplitter;
  double treeTop_ = 0, treeHeight_ = 0;
  bool unloaded_ = false;
  QRect outerGeometry_;      // the window's place and size with its frame, in pixels
  QMargins appliedFrame_;    // the frame the last placement allowed for
  bool frameFitted_ = false; // placed with the frame the window system gave it
  std::vector<QWidget*> cellEditors_;
};
