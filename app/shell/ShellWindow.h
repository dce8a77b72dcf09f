#pragma once
// What the programs' main windows share: a navigation tree on the left, the grids on the right and
// a splitter between them that the mouse drags, a menu bar, a tool bar, and a status bar with a
// text, a date and a time panel. The layout is worked out in twips; the window position is kept
// per user between runs. Each program's main window adds its menus, tool-bar buttons, tree nodes
// and grids, and places its grids.
#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <QStyle>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class ShellWindow : public QMainWindow {
  Q_OBJECT
 public:
  // What differs between the programs' windows.
  struct Profile {
    const char* settingsApp;  // per-user settings of the window position
    double splitterWidth;     // twips
    double gridGap;           // from the splitter's left edge to the grids' left edge
    double initialSplitter;   // tree width when the window opens
  };

  // Layout constants (twips).
  static constexpr double SplitterMargin = 30;
  static constexpr double MinFormWidth = 3000;

  // A stored window rectangle (frame and title included, pixels) placed in area, the part of a
  // screen that windows may use: unchanged when it lies inside; else as wide and tall as it was
  // where that fits, else as wide and tall as area (never narrower than minWidth), and moved
  // the least so that the whole of it lies inside (from area's left edge when it is wider).
  static QRect FitToArea(const QRect& outer, const QRect& area, int minWidth);

  explicit ShellWindow(const Profile& profile, QWidget* parent = nullptr);
  ~ShellWindow() override;

  // Lays the window out for a splitter at x twips: tree, splitter and grids below the tool bar and
  // above the status bar (when shown).
  void SizeControls(double x);

  QTreeWidgetItem* NodeByKey(const QString& key) const;
  QAction* ToolButton(const QString& key) const;

  // Runs a command named name (a menu item's caption, a tool-bar button's tip, a tree node's
  // text; empty for a command of the grids). prepare, when given, runs first and writes a value
  // still open in a grid into the data, so that the copy taken before the command holds it. A
  // failure inside either ends the command, never the program: the data are put back as they
  // were before it and shown again, and a message says which command failed.
  void RunCommand(const std::function<void()>& command, const QString& name = {},
                  const std::function<void()>& prepare = {});
  // Takes a copy of everything a failed command must leave as it was (each program names its
  // variables: the data, their saved copy and file, the band in force, the calibration bytes, the
  // channel clipboard and the radio's killed and stunned state) and returns what puts the copy
  // back; nothing by default. The end of a read from the radio takes one too.
  virtual std::function<void()> KeepData() { return {}; }

  // Geometry in twips as the layout set it (tests and the next layout read these).
  double SplitterLeft() const { return splitterLeft_; }
  double DragBarLeft() const { return dragBarLeft_; }
  double InnerWidthTwips() const;
  double InnerHeightTwips() const;

  QTreeWidget* tvTreeView = nullptr;
  QWidget* imgSplitter = nullptr;
  QFrame* picSplitter = nullptr;  // the bar shown while the splitter is dragged
  QToolBar* tbToolBar = nullptr;
  QStatusBar* sbStatusBar = nullptr;
  std::array<QLabel*, 3> sbPanels{};  // the text panel "Status", the date, the time
  bool SplitterDragging = false;

  // The menus both programs have: File, Model, Program and View.
  QMenu* mnuFile = nullptr;
  QAction *mnuFileNew = nullptr, *mnuFileOpen = nullptr, *mnuFileSave = nullptr,
          *mnuFileSaveAs = nullptr, *mnuFileBar0 = nullptr, *mnuFilePrint = nullptr,
          *mnuFileBar1 = nullptr, *mnuFileExit = nullptr;
  QMenu* MnuModel = nullptr;
  QAction* MnuModelInfo = nullptr;
  QMenu* mnuPro = nullptr;
  QAction *mnuProRead = nullptr, *MnuProWrite = nullptr, *MnuProPassWord = nullptr;
  // The View menu: tool bar and status bar shown or hidden, both checked when the window opens.
  QMenu* MnuView = nullptr;
  QAction* MnuViewToolBar = nullptr;
  QAction* MnuViewStatusBar = nullptr;

 public slots:
  virtual void mnuFileNew_Click() = 0;
  virtual void mnuFileOpen_Click() = 0;
  virtual void mnuFileSave_Click() = 0;
  virtual void mnuFileSaveAs_Click() = 0;
  virtual void mnuFilePrint_Click() = 0;
  void mnuFileExit_Click();  // closes the window, which ends the program
  virtual void MnuModelInfo_Click() = 0;
  virtual void mnuProRead_Click() = 0;
  virtual void MnuProWrite_Click() = 0;
  virtual void MnuProPassWord_Click() = 0;
  virtual void MnuViewSetMode_Click() = 0;
  virtual void MnuViewDTMF_Click() = 0;
  virtual void MnuView2Tone_Click() = 0;
  virtual void MnuView5Tone_Click() = 0;
  virtual void MnuViewScan_Click() = 0;
  virtual void MnuViewAlert_Click() = 0;
  virtual void MnuCommBook_Click() = 0;
  virtual void MnuEMg_Click() = 0;
  virtual void mnuTestData_Click() = 0;
  virtual void MnuSetCom_Click() = 0;
  virtual void MnuHelpAbout_Click() = 0;
  // A tool-bar button runs the command of its menu item.
  void tbToolBar_ButtonClick(QAction* button);
  void MnuViewToolBar_Click();
  void MnuViewStatusBar_Click();

  // Splitter mouse events; x is the pointer's offset from the splitter's left edge in twips.
  void imgSplitter_MouseDown();
  void imgSplitter_MouseMove(double x);
  void imgSplitter_MouseUp();

 protected:
  // A menu of the menu bar (parent null) or a submenu, and an item, whose captions are text ids
  // that the language applier swaps for their texts; a separator.
  QMenu* AddMenu(QMenu* parent, const char* name, int id);
  QAction* AddMenuItem(QMenu* menu, const char* name, int id, std::function<void()> handler);
  QAction* AddMenuSeparator(QMenu* menu, const char* name);
  // A tool-bar button selected by its key; its tool tip is a text id (0 for none).
  QAction* AddToolButton(const char* key, int tipId, QStyle::StandardPixmap picture);
  QAction* AddToolButton(const char* key, int tipId, const QIcon& picture);
  QAction* AddToolSeparator();
  // The tool-bar pictures, drawn: "TNewFile", "TOpenFile", "TSaveFile", "TCommRead", "TCommPort",
  // "TCommWrite" and "TAbout" (an empty picture for any other key).
  static QIcon ToolPicture(const QString& key);
  // Shows the data again once a failed command has put them back: the list and the caption.
  virtual void ShowDataAgain() {}
  // A menu item's caption as a command's name: no access key, no shortcut.
  static QString CommandName(const QAction* item);
  // Runs before every command of a menu item or a tool-bar button, as its prepare step.
  virtual void BeforeCommand() {}
  // The buttons of the file and radio commands: "TNewFile", "TOpenFile", "TSaveFile", a
  // separator, "TCommRead", "TCommPort", "TCommWrite" and a separator.
  void AddFileAndRadioButtons();
  // The File menu (New Ctrl+N, Open Ctrl+O, Save Ctrl+S, Save As, a separator, Print, a
  // separator, Exit), the Model menu (band information), the Program menu (Read, Write, Radio
  // Password) and the View menu, each at this place of the menu bar.
  void AddFileMenu();
  void AddModelMenu();
  void AddProgramMenu();
  void AddViewMenu();
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text);

  // The command of a tree node both programs have: "N4" options, "N5" DTMF, "N6" two-tone, "N7"
  // five-tone, "N10" scan, "N11" alarm, "N8" book, "N9" radio information, "N14" calibration data.
  // False for any other key.
  bool RunSharedNodeCommand(const QString& key);
  // The command of a program's own tool-bar button (a key the shared buttons do not have).
  virtual void OtherToolButton(const QString& key);


  // Places a control of the client area in twips measured from the window's inner top edge (the
  // tool bar's top edge).
  void PlaceTwips(QWidget* w, double left, double top, double width, double height);
  // Places the grids for a layout whose grids start at left, top and are height tall.
  virtual void PlaceGrids(double left, double top, double height);

  // Window position from the per-user settings (twips), of the window's outer edges, frame and
  // title included: left, top, width and height of the screen's free area when missing or not a
  // whole number; never narrower than MinFormWidth. A rectangle that does not fit the free area
  // of its screen (the one holding its centre, else the primary one) is fitted to it. The frame
  // is known only once the window is shown, so the inner size is set again when the frame turns
  // out other than allowed for.
  void ReadWindowPosition();
  // Unless minimised, the window's position with its frame (the maximised one when maximised).
  void SaveWindowPosition();
  // Closes every other top-level window still open, the most recent first.
  void UnloadOtherForms();
  // The window is closing: false keeps it open.
  virtual bool Form_Unload() { return true; }

  void Form_Resize();
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  QWidget* client_ = nullptr;
  double splitterLeft_ = 0;
  double dragBarLeft_ = 0;

 private:
  void BuildStatusBar();
  void UpdateClock();
  void ApplyOuterGeometry();  // places the window so its outer edges are outerGeometry_
  void FitFrame();            // again when the frame has changed since

  QRect outerGeometry_;       // the window's place and size with its frame, in pixels
  QMargins appliedFrame_;     // the frame the last placement allowed for
  bool frameFitted_ = false;  // placed with the frame the window system gave it

  Profile profile_;
  QTimer* clock_ = nullptr;
  double treeTop_ = 0, treeHeight_ = 0;
  bool unloaded_ = false;
};
