#pragma once
// The second program's main window: the navigation tree on the left, the channel list of the 200
// memory channels and PA, PB, CALL and VFO on the right, menu bar, tool bar and status bar. The
// list holds no data of its own: every text is built from the channel table. Its current cell is
// the row the channel editor and the clipboard commands act on.
#include "app/shell/FileCommands.h"
#include "app/shell/ShellWindow.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class FlexGrid;
class QAction;
class QComboBox;
class QMenu;
class QTreeWidgetItem;

namespace Model2 {

struct ChannelRecord;

class frmMain : public ShellWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // The one main window while it exists.
  static frmMain* Instance();

  // Layout constants (twips).
  static constexpr double SplitterWidth = 40;  // the grid starts right after the splitter
  static constexpr double InitialSplitter = 2400;
  static constexpr double MinGridWidth = 11438;
  static constexpr int GridRows = 205;  // header row and the rows 1-204
  static constexpr int GridCols = 12;   // label column, ten data columns, an empty one

  // ---- public operations ----
  std::function<void()> KeepData() override;
  // Where the variables KeepData keeps live, in its order.
  static std::vector<const void*> KeptData();
  void LoadShowTree();    // rebuilds the tree and sets the file-dialog filter
  void ShowListByData();  // tree root text, window caption and the whole list
  void ShowFileCaption();  // the caption names the model, the band and the file in force
  void InitShowListContent();
  void LoadShowList();
  // Redraws row rRow of grid rIndex from the channel table (grid 0 only); rCol is not used.
  void ReShowGrid(int rIndex, int rRow, int rCol);
  // The clipboard commands on the current row of grid rIndex: "X" cut, "C" copy, "V" paste,
  // "D" delete; any other text does nothing.
  void SetCHEdit(const QString& rType, int rIndex);
  // The information read (session mode 3): it returns while the session runs; the session shows
  // the radio's information at its end (frmMainRadio.cpp).
  void ReadRMGDataFromRadio();
  // The View menu's five-tone, two-tone and DTMF items shown for the feature flags set, and the
  // tree rebuilt.
  void ShowFeatureItems();
  // While a session runs, Read, Write, the information read (menu, tool bar, node "N9"), the
  // port dialog and the production export show as disabled (and do nothing).
  void ShowSessionCommands();

  // ---- controls ----
  std::array<FlexGrid*, 3> MSFlexGrid1{};  // 0 the channel list; 1 and 2 are never shown
  QComboBox* Combo1 = nullptr;      // step texts of the band in force (hidden)
  QComboBox* ComboCTCSS = nullptr;  // CTCSS tone texts (hidden)
  QComboBox* ComboDCS = nullptr;    // DCS code texts (hidden)

  QMenu *MnuCHEdit = nullptr, *mnuEdit = nullptr, *MnuSet = nullptr, *MnuHelp = nullptr;
  QAction *MnuCHCut = nullptr, *MnuCHCopy = nullptr, *MnuCHPaste = nullptr,
          *MnuCHDelete = nullptr;
  QAction *mnuEditCH = nullptr, *MnuViewSetMode = nullptr, *MnuViewDTMF = nullptr,
          *MnuView2Tone = nullptr, *MnuView5Tone = nullptr, *MnuViewScan = nullptr,
          *MnuViewAlert = nullptr, *MnuCommBook = nullptr, *MnuEMg = nullptr,
          *mnuTestData = nullptr;
  QAction *MnuSetCom = nullptr, *MnuSetInit = nullptr;
  QAction *MnuHelpAbout = nullptr, *MnuHelpAutoTest = nullptr;

  // The file dialog's filter, "Data File (*.dat)|*.dat".
  std::string FileFilter;

 public slots:
  // File
  void mnuFileNew_Click() override;
  void mnuFileOpen_Click() override;
  void mnuFileSave_Click() override;
  void mnuFileSaveAs_Click() override;
  void mnuFilePrint_Click() override;
  // Model
  void MnuModelInfo_Click() override;
  // Channel
  void MnuCHCut_Click();
  void MnuCHCopy_Click();
  void MnuCHPaste_Click();
  void MnuCHDelete_Click();
  // Edit
  void mnuEditCH_Click();
  void MnuViewSetMode_Click() override;
  void MnuViewDTMF_Click() override;
  void MnuView2Tone_Click() override;
  void MnuView5Tone_Click() override;
  void MnuViewScan_Click() override;
  void MnuViewAlert_Click() override;
  void MnuCommBook_Click() override;
  void MnuEMg_Click() override;
  void mnuTestData_Click() override;
  // Set
  void MnuSetCom_Click() override;
  void MnuSetInit_Click();
  // Program
  void mnuProRead_Click() override;
  void MnuProWrite_Click() override;
  void MnuProPassWord_Click() override;
  // Help
  void MnuHelpAbout_Click() override;
  void MnuHelpAutoTest_Click();

  // The open dialog and the file chosen in it; writing the data under the name in force.
  void OpenFile();
  void SaveDataFile();

  void tvTreeView_NodeClick(QTreeWidgetItem* node);

  // The channel list: a double-click, and Enter (character code 13), open the channel editor on
  // the current cell.
  void MSFlexGrid1_DblClick(int Index);
  void MSFlexGrid1_KeyPress(int Index, int KeyAscii);

 protected:
  void PlaceGrids(double left, double top, double height) override;
  void OtherToolButton(const QString& key) override;
  void ShowDataAgain() override { ShowListByData(); }
  bool Form_Unload() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildClient();
  void Form_Load();
  // The View menu's five-tone, two-tone and DTMF items visible exactly for the flags set.
  void SetFeatureItemsVisible();
  // Creates the port and the timer and connects them to the link (frmMainRadio.cpp).
  void AttachRadioLink();
  void DetachRadioLink();
  // Shows the channel editor modal on ModGlobeV::EditChannelNo; its OK redraws the row.
  void ShowChannelEditor();
  // Columns 1-10 of a row from a channel, or emptied.
  void ShowChannelRow(int row, const ChannelRecord& ch);
  void ClearChannelRow(int row);

  // Language texts a row needs, read once per redraw (the language file is read from disk).
  struct RowTexts {
    QString spare0, spare1, high, mid, low, off;
  } rowTexts_;
  void LoadRowTexts();

  std::unique_ptr<FileCommands> files_;
};

}  // namespace Model2
