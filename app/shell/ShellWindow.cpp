/*
 * Builds the main window that the programs share: a fixed tool bar, a status bar with a live date
 * and time, and a client widget holding the tree view and a draggable splitter, all laid out in
 * twips. Menu items and tool buttons all run their commands through RunCommand, which snapshots
 * the data first, puts them back after any exception and reports the failure. The window's outer
 * rectangle is read from and saved to the settings, fitted to a screen and corrected once the
 * frame's size is known. PlaceGrids and OtherToolButton are empty here, and closing asks
 * Form_Unload once.
 */
#include "app/shell/ShellWindow.h"

#include "app/kit/Module1.h"
#include "common/model/KeepVariables.h"
#include "common/model/ModFunLang.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <exception>

using Module1::PixelsToTwips;
using Module1::TwipsToPixels;

namespace {

// The settings section that holds the window position, under the application name given in the
// profile.
const char* const kSettings = "Settings";

// A stored window position value in twips; def when missing or not a whole number.
double SettingTwips(const char* app, const char* key, double def) {
  // The value is read as text with "" as its default, so a missing key fails toLong and gives def;
  // " 1200 " gives 1200 after trimming, and "12.5" gives def.
  const std::string v = platform::GetSetting(app, kSettings, key, "");
  bool ok = false;
  const long n = QString::fromStdString(v).trimmed().toLong(&ok);
  return ok ? static_cast<double>(n) : def;
}

}  // namespace

// Menus and tool buttons are added later by the Add* methods; no child gets a geometry until
// SizeControls runs.
ShellWindow::ShellWindow(const Profile& profile, QWidget* parent)
    : QMainWindow(parent), profile_(profile) {
  // Both start equal, so a press and release without a move leaves the splitter where it was.
  splitterLeft_ = dragBarLeft_ = profile_.initialSplitter;

  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName("tbToolBar");
  tbToolBar->setMovable(false);
  tbToolBar->setFloatable(false);
  // The tool bar cannot be hidden from the main window's context menu, so its visibility only
  // changes through MnuViewToolBar, whose check mark then stays in step.
  tbToolBar->toggleViewAction()->setVisible(false);
  tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  addToolBar(Qt::TopToolBarArea, tbToolBar);
  connect(tbToolBar, &QToolBar::actionTriggered, this, &ShellWindow::tbToolBar_ButtonClick);

  BuildStatusBar();

  client_ = new QWidget(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  // Resizes of the client area reach eventFilter, which lays the children out again.
  client_->installEventFilter(this);

  tvTreeView = new QTreeWidget(client_);
  tvTreeView->setObjectName("tvTreeView");
  tvTreeView->setHeaderHidden(true);
  tvTreeView->setColumnCount(1);
  // long node texts scroll instead of being cut short
  tvTreeView->setTextElideMode(Qt::ElideNone);
  // The column grows to its longest text instead of stretching, so long nodes get a horizontal
  // scroll bar.
  tvTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tvTreeView->header()->setStretchLastSection(false);

  imgSplitter = new QWidget(client_);
  imgSplitter->setObjectName("imgSplitter");
  imgSplitter->setCursor(Qt::SplitHCursor);
  // eventFilter takes this widget's mouse press, move and release to run the drag.
  imgSplitter->installEventFilter(this);
  // The grey bar that follows the mouse during a drag and marks where the splitter will land.
  picSplitter = new QFrame(client_);
  picSplitter->setObjectName("picSplitter");
  picSplitter->setAutoFillBackground(true);
  QPalette pal = picSplitter->palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  picSplitter->setPalette(pal);
}

ShellWindow::~ShellWindow() = default;

// ---------------------------------------------------------------- building the window

QMenu* ShellWindow::AddMenu(QMenu* parentMenu, const char* name, int id) {
  // With no parent menu the menu goes on the menu bar; its caption stays empty here, and the id is
  // kept as the tag of its action.
  QMenu* m = parentMenu ? parentMenu->addMenu(QString()) : menuBar()->addMenu(QString());
  m->setObjectName(name);
  m->menuAction()->setObjectName(name);
  Module1::SetTag(m->menuAction(), id);
  return m;
}

QAction* ShellWindow::AddMenuItem(QMenu* m, const char* name, int id,
                                  std::function<void()> handler) {
  auto* a = new QAction(this);
  a->setObjectName(name);
  Module1::SetTag(a, id);
  m->addAction(a);
  // The item's caption is read when it fires, so the error message names the command in the
  // language then in force; BeforeCommand runs as RunCommand's prepare step.
  connect(a, &QAction::triggered, this, [this, a, handler] {
    RunCommand(handler, CommandName(a), [this] { BeforeCommand(); });
  });
  return a;
}

QAction* ShellWindow::AddMenuSeparator(QMenu* m, const char* name) {
  QAction* a = m->addSeparator();
  a->setObjectName(name);
  return a;
}

QAction* ShellWindow::AddToolButton(const char* key, int tipId, QStyle::StandardPixmap picture) {
  return AddToolButton(key, tipId, style()->standardIcon(picture));
}

QAction* ShellWindow::AddToolButton(const char* key, int tipId, const QIcon& picture) {
  QAction* a = tbToolBar->addAction(picture, QString());
  a->setObjectName(key);
  // The key is kept in the action's data, which tbToolBar_ButtonClick and ToolButton compare
  // against.
  a->setData(QString(key));
  // A tipId of 0, as TCommPort has, leaves the tool tip empty, so a failure there is reported with
  // message 9003 instead of 9002.
  if (tipId > 0) a->setToolTip(QString::number(tipId));  // the id; the language applier swaps it
  return a;
}

QAction* ShellWindow::AddToolSeparator() { return tbToolBar->addSeparator(); }

void ShellWindow::AddFileAndRadioButtons() {
  using Module1::LangId;
  AddToolButton("TNewFile", LangId(1001), ToolPicture("TNewFile"));
  AddToolButton("TOpenFile", LangId(1002), ToolPicture("TOpenFile"));
  AddToolButton("TSaveFile", LangId(1003), ToolPicture("TSaveFile"));
  AddToolSeparator();
  AddToolButton("TCommRead", LangId(1041), ToolPicture("TCommRead"));
  AddToolButton("TCommPort", 0, ToolPicture("TCommPort"));
  AddToolButton("TCommWrite", LangId(1042), ToolPicture("TCommWrite"));
  AddToolSeparator();
}

// A page, a folder, a disk, reading from and writing to the radio, the port, and the About sign.
// Drawing them costs nothing next to looking pictures up in the desktop's icon themes and
// decoding image files, which every start would wait for.
QIcon ShellWindow::ToolPicture(const QString& key) {
  // Coordinates below are in 24 logical pixels; with a device pixel ratio of 2 the pixmap is 48 by
  // 48 and the same drawing fills it.
  constexpr int kSize = 24;
  const qreal dpr = qApp->devicePixelRatio();
  QPixmap pm(QSize(kSize, kSize) * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  // For down (reading) the white arrow's tip is at y 19 with its base at y 13 and a stem from y 5
  // to 12; for up (writing) the tip is at y 5, the base at y 11 and the stem from y 12 to 19.
  auto arrowInCircle = [&](bool down) {
    p.setBrush(QColor(46, 160, 67));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setBrush(Qt::white);
    const qreal d = down ? 1 : -1;
    p.drawPolygon(QPolygonF({QPointF(12, 12 + 7 * d), QPointF(6, 12 + d), QPointF(18, 12 + d)}));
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
  } else if (key == "TCommRead" || key == "TCommWrite") {
    arrowInCircle(key == "TCommRead");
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
  // The painter must end before the pixmap is turned into an icon.
  p.end();
  return QIcon(pm);
}

void ShellWindow::AddFileMenu() {
  using Module1::LangId;
  // Wraps a member function pointer into the handler that AddMenuItem runs through RunCommand.
  auto item = [this](const char* name, int id, void (ShellWindow::*slot)()) {
    return AddMenuItem(mnuFile, name, id, [this, slot] { (this->*slot)(); });
  };
  mnuFile = AddMenu(nullptr, "mnuFile", LangId(1000));
  mnuFileNew = item("mnuFileNew", LangId(1001), &ShellWindow::mnuFileNew_Click);
  mnuFileOpen = item("mnuFileOpen", LangId(1002), &ShellWindow::mnuFileOpen_Click);
  mnuFileSave = item("mnuFileSave", LangId(1003), &ShellWindow::mnuFileSave_Click);
  mnuFileSaveAs = item("mnuFileSaveAs", LangId(1004), &ShellWindow::mnuFileSaveAs_Click);
  mnuFileBar0 = AddMenuSeparator(mnuFile, "mnuFileBar0");
  mnuFilePrint = item("mnuFilePrint", LangId(1005), &ShellWindow::mnuFilePrint_Click);
  mnuFileBar1 = AddMenuSeparator(mnuFile, "mnuFileBar1");
  mnuFileExit = item("mnuFileExit", LangId(1006), &ShellWindow::mnuFileExit_Click);
  // Only New, Open and Save get keyboard shortcuts.
  mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
}

void ShellWindow::AddModelMenu() {
  using Module1::LangId;
  MnuModel = AddMenu(nullptr, "MnuModel", LangId(1060));
  MnuModelInfo =
      AddMenuItem(MnuModel, "MnuModelInfo", LangId(1061), [this] { MnuModelInfo_Click(); });
}

void ShellWindow::AddProgramMenu() {
  using Module1::LangId;
  mnuPro = AddMenu(nullptr, "mnuPro", LangId(1040));
  mnuProRead = AddMenuItem(mnuPro, "mnuProRead", LangId(1041), [this] { mnuProRead_Click(); });
  MnuProWrite = AddMenuItem(mnuPro, "MnuProWrite", LangId(1042), [this] { MnuProWrite_Click(); });
  MnuProPassWord =
      AddMenuItem(mnuPro, "MnuProPassWord", LangId(1043), [this] { MnuProPassWord_Click(); });
}

// close() goes through closeEvent, so Form_Unload can still keep the window open.
void ShellWindow::mnuFileExit_Click() { close(); }

void ShellWindow::AddViewMenu() {
  using Module1::LangId;
  MnuView = AddMenu(nullptr, "MnuView", LangId(1020));
  MnuViewToolBar =
      AddMenuItem(MnuView, "MnuViewToolBar", LangId(1026), [this] { MnuViewToolBar_Click(); });
  MnuViewStatusBar =
      AddMenuItem(MnuView, "MnuViewStatusBar", LangId(1027), [this] { MnuViewStatusBar_Click(); });
  // Both items start checked, since both bars are shown when the window is built.
  MnuViewToolBar->setCheckable(true);
  MnuViewStatusBar->setCheckable(true);
  MnuViewToolBar->setChecked(true);
  MnuViewStatusBar->setChecked(true);
}

void ShellWindow::MnuViewToolBar_Click() {
  // the item toggles its own check mark when triggered
  tbToolBar->setVisible(MnuViewToolBar->isChecked());
  // The client height changes with the bar, so the tree and splitter are laid out again at the
  // current splitter position.
  SizeControls(splitterLeft_);
}

void ShellWindow::MnuViewStatusBar_Click() {
  sbStatusBar->setVisible(MnuViewStatusBar->isChecked());
  SizeControls(splitterLeft_);
}

QTreeWidgetItem* ShellWindow::AddNode(QTreeWidgetItem* parentNode, const QString& key,
                                      const QString& text) {
  // A null parent makes the node a top-level item of the tree.
  auto* it = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(tvTreeView);
  it->setText(0, text);
  // The key is kept in UserRole, which NodeByKey searches.
  it->setData(0, Qt::UserRole, key);
  return it;
}

void ShellWindow::BuildStatusBar() {
  sbStatusBar = new QStatusBar(this);
  sbStatusBar->setObjectName("sbStatusBar");
  setStatusBar(sbStatusBar);
  // Panel 0 stretches with the text, while panels 1 and 2 sit on the right as permanent date and
  // time panels.
  for (auto*& p : sbPanels) {
    p = new QLabel(sbStatusBar);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
  }
  sbPanels[0]->setObjectName("Status");
  sbPanels[0]->setText("Status");  // nothing in the programs writes to it
  sbStatusBar->addWidget(sbPanels[0], 1);
  sbStatusBar->addPermanentWidget(sbPanels[1]);
  sbStatusBar->addPermanentWidget(sbPanels[2]);
  clock_ = new QTimer(this);
  connect(clock_, &QTimer::timeout, this, &ShellWindow::UpdateClock);
  // A one-second tick keeps the minute display at most a second late; the direct call fills the
  // panels before the first tick.
  clock_->start(1000);
  UpdateClock();
}

void ShellWindow::UpdateClock() {
  const QDateTime now = QDateTime::currentDateTime();
  sbPanels[1]->setText(now.toString("yyyy-MM-dd"));
  sbPanels[2]->setText(now.toString("HH:mm"));
}

QTreeWidgetItem* ShellWindow::NodeByKey(const QString& key) const {
  // Walks every node depth first and returns the first whose key matches, so with duplicate keys
  // the earlier node wins; nullptr when none matches.
  for (QTreeWidgetItemIterator it(tvTreeView); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
  return nullptr;
}

QAction* ShellWindow::ToolButton(const QString& key) const {
  for (QAction* a : tbToolBar->actions())
    if (a->data().toString() == key) return a;
  return nullptr;
}

void ShellWindow::tbToolBar_ButtonClick(QAction* button) {
  if (!button) return;
  const QString key = button->data().toString();
  // The tool tip serves as the command name in the failure message and is empty for a button
  // without one.
  const QString name = button->toolTip();
  RunCommand(
      [this, key] {
        if (key == "TNewFile") mnuFileNew_Click();
        else if (key == "TOpenFile") mnuFileOpen_Click();
        else if (key == "TSaveFile") mnuFileSave_Click();
        else if (key == "TCommRead") mnuProRead_Click();
        else if (key == "TCommPort") MnuSetCom_Click();
        else if (key == "TCommWrite") MnuProWrite_Click();
        else if (key == "TAbout") MnuHelpAbout_Click();
        else OtherToolButton(key);
      },
      name, [this] { BeforeCommand(); });
}

// Empty here, so a key the switch above does not know does nothing.
void ShellWindow::OtherToolButton(const QString&) {}

// Returns false for any other key, so the caller can handle the nodes that belong only to its own
// program.
bool ShellWindow::RunSharedNodeCommand(const QString& key) {
  if (key == "N4") MnuViewSetMode_Click();
  else if (key == "N5") MnuViewDTMF_Click();
  else if (key == "N6") MnuView2Tone_Click();
  else if (key == "N7") MnuView5Tone_Click();
  else if (key == "N10") MnuViewScan_Click();
  else if (key == "N11") MnuViewAlert_Click();
  else if (key == "N8") MnuCommBook_Click();
  else if (key == "N9") MnuEMg_Click();
  else if (key == "N14") mnuTestData_Click();
  else return false;
  return true;
}

// Takes a snapshot, runs prepare, takes the snapshot again and runs the command; an exception of
// any type in prepare or the command puts the snapshot back, redraws and shows a message.
void ShellWindow::RunCommand(const std::function<void()>& command, const QString& name,
                             const std::function<void()>& prepare) {
  std::function<void()> restore;
  try {
    // Taken before prepare so that a failure inside prepare itself also has something to put back.
    restore = KeepData();
    if (prepare) {
      prepare();
      // what prepare wrote belongs to the data as they were before the command
      restore = KeepData();
    }
    command();
    // A command that completes skips the restore and the message.
    return;
  } catch (...) {
    // the command stops where it failed; the program goes on
  }
  // the list, and the caption, since the file name may have come back too
  datakeep::PutBack(restore, [this] { ShowDataAgain(); });
  // the language file's text, read afresh each time into a buffer of 512 characters
  const std::string text =
      name.isEmpty()
          ? ModFunLang::GetSectionText("MSG", "9003", 512)
          : QString::fromStdString(ModFunLang::GetSectionText("MSG", "9002", 512))
                .arg(name)
                .toStdString();
  // The message only informs, with OK alone, and the program goes on running.
  platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation);
}

// For example "Save(&S)\tCtrl+S" loses "(&S)", then everything from the tab on, and gives "Save";
// "&Open" gives "Open".
QString ShellWindow::CommandName(const QAction* a) {
  QString name = a->text();
  // Removed before the lone "&" so that no empty parentheses are left behind.
  name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));  // a Chinese caption's "(&F)"
  name.remove(QLatin1Char('&'));
  const qsizetype tab = name.indexOf(QLatin1Char('\t'));
  if (tab >= 0) name.truncate(tab);
  return name.trimmed();
}

// ---------------------------------------------------------------- layout (twips)

double ShellWindow::InnerWidthTwips() const { return PixelsToTwips(client_->width()); }

// Adds the visible bars back to the client height, giving the height in the coordinates where the
// tool bar's top is 0, which SizeControls and PlaceTwips use.
double ShellWindow::InnerHeightTwips() const {
  double h = PixelsToTwips(client_->height());
  if (!tbToolBar->isHidden()) h += PixelsToTwips(tbToolBar->height());
  if (!sbStatusBar->isHidden()) h += PixelsToTwips(sbStatusBar->height());
  return h;
}

// With a tool bar 450 twips high, a widget asked for at t = 450 lands at the top of the client
// area.
void ShellWindow::PlaceTwips(QWidget* w, double l, double t, double wd, double ht) {
  // The client area lives below the tool bar: window coordinates less its height.
  const double offset = tbToolBar->isHidden() ? 0 : PixelsToTwips(tbToolBar->height());
  w->setGeometry(TwipsToPixels(l), TwipsToPixels(t - offset), TwipsToPixels(wd),
                 TwipsToPixels(ht));
}

// Empty here, so no grid is placed.
void ShellWindow::PlaceGrids(double, double, double) {}

// For example, an inner height of 6000 twips with a 450-twip tool bar and a 300-twip status bar
// puts the tree at top 450 with height 5250, and the grids get 5250 less SplitterMargin.
void ShellWindow::SizeControls(double x) {
  const double formWidth = PixelsToTwips(width());
  const double innerHeight = InnerHeightTwips();
  const bool toolBar = !tbToolBar->isHidden();
  const bool statusBar = !sbStatusBar->isHidden();
  const double toolBarHeight = toolBar ? PixelsToTwips(tbToolBar->height()) : 0;

  // The second clamp is applied last, so on a form narrower than twice SplitterMargin x ends below
  // the margin.
  if (x < SplitterMargin) x = SplitterMargin;
  if (x > formWidth - SplitterMargin) x = formWidth - SplitterMargin;
  splitterLeft_ = x;

  treeTop_ = toolBar ? toolBarHeight : 0;
  treeHeight_ = innerHeight - (statusBar ? PixelsToTwips(sbStatusBar->height()) : 0);
  if (toolBar) treeHeight_ -= toolBarHeight;  // the tool bar's top edge is 0
  // A very small window would otherwise give the widgets a negative height.
  if (treeHeight_ < 0) treeHeight_ = 0;
  const double gridHeight = std::max(0.0, treeHeight_ - SplitterMargin);

  PlaceTwips(tvTreeView, 0, treeTop_, x, treeHeight_);
  PlaceTwips(imgSplitter, x, treeTop_, profile_.splitterWidth, treeHeight_);
  PlaceGrids(x + profile_.gridGap, treeTop_, gridHeight);
  // Keeps the splitter and the drag bar above the tree and the grids wherever they overlap.
  imgSplitter->raise();
  picSplitter->raise();
}

void ShellWindow::Form_Resize() {
  // A minimized window has no useful size to lay out.
  if (isMinimized()) return;
  // The resize call raises another resize event, which lays the children out at the minimum width.
  if (width() < TwipsToPixels(MinFormWidth)) resize(TwipsToPixels(MinFormWidth), height());
  SizeControls(splitterLeft_);
}

void ShellWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FitFrame();
  Form_Resize();
}

void ShellWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  FitFrame();
}

void ShellWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  FitFrame();
  // Asked again once the event loop runs, since the window's frame may only get its size after it
  // has first been shown.
  QTimer::singleShot(0, this, [this] { FitFrame(); });
}

bool ShellWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == client_ && e->type() == QEvent::Resize) {
    SizeControls(splitterLeft_);  // tool bar or status bar shown or hidden
  } else if (watched == imgSplitter) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        imgSplitter_MouseDown();
        // Returning true keeps these mouse events from reaching the splitter widget itself.
        return true;
      case QEvent::MouseMove:
        // The position is relative to imgSplitter, which sits at splitterLeft_, so MouseMove adds
        // the two to get the client position.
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

void ShellWindow::imgSplitter_MouseDown() {
  const double offset = tbToolBar->isHidden() ? 0 : PixelsToTwips(tbToolBar->height());
  dragBarLeft_ = splitterLeft_;
  // The bar is half the splitter's rounded width wide and 20 twips shorter than the tree; a
  // splitterWidth of 75 gives 37 twips.
  picSplitter->setGeometry(TwipsToPixels(splitterLeft_), TwipsToPixels(treeTop_ - offset),
                           TwipsToPixels(std::floor(std::round(profile_.splitterWidth) / 2)),
                           TwipsToPixels(std::max(0.0, treeHeight_ - 20)));
  picSplitter->show();
  picSplitter->raise();
  SplitterDragging = true;
}

void ShellWindow::imgSplitter_MouseMove(double x) {
  if (!SplitterDragging) return;
  // The drag keeps the splitter between SplitterMargin and half the window width, a tighter limit
  // than the one SizeControls applies.
  const double wanted = splitterLeft_ + x;
  const double half = PixelsToTwips(width()) / 2;
  if (wanted < SplitterMargin) dragBarLeft_ = SplitterMargin;
  else if (wanted < half) dragBarLeft_ = wanted;
  else dragBarLeft_ = half;
  // Only the x changes; the bar keeps the height and top edge set at MouseDown.
  picSplitter->move(TwipsToPixels(dragBarLeft_), picSplitter->y());
}

void ShellWindow::imgSplitter_MouseUp() {
  // Without a MouseDown first, the release only hides the bar.
  if (SplitterDragging) SizeControls(dragBarLeft_);
  picSplitter->hide();
  SplitterDragging = false;
}

// ---------------------------------------------------------------- position and closing

QRect ShellWindow::FitToArea(const QRect& outer, const QRect& area, int minWidth) {
  // A rectangle inside the area comes back unchanged; otherwise one too wide takes the area's
  // width (at least minWidth, so it may still overflow) and the height is clamped to the area and
  // kept at least 1.
  if (area.contains(outer)) return outer;
  const int w = outer.width() <= area.width() ? outer.width() : std::max(area.width(), minWidth);
  const int h = std::max(std::min(outer.height(), area.height()), 1);
  // the left and top edges win where the window is larger than the area
  const int x = std::max(std::min(outer.x(), area.x() + area.width() - w), area.x());
  // For example, an area of (0, 0, 1000, 700) and an outer rectangle at x 800 with width 400 move
  // the window to x 600 so that its right edge meets the area's.
  const int y = std::max(std::min(outer.y(), area.y() + area.height() - h), area.y());
  return QRect(x, y, w, h);
}

void ShellWindow::ReadWindowPosition() {
  // the first run fills the part of the screen that windows may use, frame and title included
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Used when no primary screen is reported.
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const char* app = profile_.settingsApp;
  const double left = SettingTwips(app, "MainLeft", PixelsToTwips(avail.x()));
  const double top = SettingTwips(app, "MainTop", PixelsToTwips(avail.y()));
  const double w = SettingTwips(app, "MainWidth", PixelsToTwips(avail.width()));
  const double h = SettingTwips(app, "MainHeight", PixelsToTwips(avail.height()));
  const int minWidth = TwipsToPixels(MinFormWidth);
  const QRect stored(TwipsToPixels(left), TwipsToPixels(top), std::max(TwipsToPixels(w), minWidth),
                     std::max(TwipsToPixels(h), 1));
  // a screen smaller than at the last run, or one no longer there, still shows the whole window
  const QScreen* home = QGuiApplication::screenAt(stored.center());
  if (home) screen = home;
  outerGeometry_ = FitToArea(stored, screen ? screen->availableGeometry() : avail, minWidth);
  // Lets FitFrame correct the size once the real frame is known.
  frameFitted_ = false;
  ApplyOuterGeometry();
}

// The stored rectangle includes the frame: move places the frame's corner, and the inner size is
// the outer size less the frame margins measured now; for example an outer 800 by 600 with margins
// of 1, 30, 1 and 1 gives 798 by 569.
void ShellWindow::ApplyOuterGeometry() {
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  // Kept so that FitFrame can tell when the frame has changed since the size was applied.
  appliedFrame_ = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
  move(outerGeometry_.topLeft());  // a window's position is that of its frame
  resize(std::max(outerGeometry_.width() - appliedFrame_.left() - appliedFrame_.right(),
                  TwipsToPixels(MinFormWidth)),
         std::max(outerGeometry_.height() - appliedFrame_.top() - appliedFrame_.bottom(), 1));
}

// Maximized or minimized windows and windows not yet shown are skipped, since their frames do not
// reflect the stored rectangle.
void ShellWindow::FitFrame() {
  if (frameFitted_ || outerGeometry_.isNull() || !isVisible() || isMinimized() || isMaximized())
    return;
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  const QMargins now(inner.left() - frame.left(), inner.top() - frame.top(),
                     frame.right() - inner.right(), frame.bottom() - inner.bottom());
  if (now == appliedFrame_) return;
  ApplyOuterGeometry();
  // Margins of all zeros do not count as fitted, so a later event with the real frame applies the
  // rectangle once more.
  frameFitted_ = !now.isNull();
}

void ShellWindow::SaveWindowPosition() {
  // A minimized window keeps the position saved before.
  if (isMinimized()) return;
  // the outer edges, frame and title included, as the next start reads them
  const QRect g = frameGeometry();
  auto save = [this](const char* key, int px) {
    platform::SaveSetting(profile_.settingsApp, kSettings, key,
                          std::to_string(std::lround(PixelsToTwips(px))));
  };
  save("MainLeft", g.x());
  save("MainTop", g.y());
  save("MainWidth", g.width());
  save("MainHeight", g.height());
}

void ShellWindow::UnloadOtherForms() {
  const QWidgetList tops = QApplication::topLevelWidgets();
  // Closes every visible top-level window other than this one, last listed first; hidden ones are
  // left alone.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();
}

void ShellWindow::closeEvent(QCloseEvent* e) {
  // After one accepted unload, any further close is accepted without asking Form_Unload again.
  if (unloaded_) {
    e->accept();
    return;
  }
  if (!Form_Unload()) {
    // Form_Unload returning false keeps the window open and the program running.
    e->ignore();
    return;
  }
  unloaded_ = true;
  // Stops the clock's one-second timer before the window goes away.
  clock_->stop();
  e->accept();
}
