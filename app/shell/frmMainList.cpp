// The main window's channel list: the channel and broadcast grids laid out and filled from the
// records, the hyper panel, editing in the grids, and the File commands around the data files.
// The grids hold no data of their own: every edit writes the records and redraws from them.
#include "app/kit/FlexGrid.h"
#include "app/kit/Kit.h"
#include "app/kit/ModGrid.h"
#include "app/kit/Module1.h"
#include "app/shell/ModListText.h"
#include "app/shell/frmMain.h"
#include "common/model/Frequency.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFreDataFun.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModHyper.h"
#include "common/model/ModHyperChannel.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModPubFun.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModToneTable.h"
#include "platform/FileDialog.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <optional>

using Module1::LangId;
using Module1::TwipsToPixels;

namespace {

QString Lang(int id) { return QString::fromStdString(ModFunLang::GetLangText(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor kHeaderText(0, 0, 155);
const QColor kLabelText(0, 0, 255);
const QColor kEvenRowBack(250, 250, 240);

// Language texts a row needs, read once per redraw (the language file is read from disk).
struct RowTexts {
  QString high, mid, low, off;
};
RowTexts g_rowTexts;
void LoadRowTexts() {
  g_rowTexts = {Lang(LangId(1204)), Lang(LangId(1221)), Lang(LangId(1205)), Lang(LangId(1206))};
}

// Sets item i of a list: replaces it when the list has more than i items, appends it when it
// has exactly i, so a repeated fill never doubles the items.
void SetItem(QComboBox* c, int i, const QString& text) {
  if (c->count() > i) c->setItemText(i, text);
  else if (c->count() == i) c->addItem(text);
}

QString DcsText(int code, bool inverted) {
  return QString("D%1%2").arg(code, 3, 8, QChar('0')).arg(inverted ? 'I' : 'N');
}

// The channel with that number in the list in view, if it is in use.
std::optional<ChannelRecord> ViewChannel(int no) {
  const auto& data = ModGlobeV::WorkingRadioData;
  switch (ModGlobeV::ChannelListKind) {
    case 0: {
      const int n = ModDataDefine::UsedChannelCount(data.ChannelCount);
      for (int i = 0; i < n; ++i)
        if (ModDataDefine::WorkingChannels[i].ChannelNo == no) return ModDataDefine::WorkingChannels[i];
      return std::nullopt;
    }
    case 1:
      if (no >= 1 && no <= MaxLimitChannels && data.LimitChannels[no - 1].Valid == 1)
        return data.LimitChannels[no - 1];
      return std::nullopt;
    case 2:
    case 3:
      if (ModHyperChannel::IsHyperChannelValid(no, ModGlobeV::ChannelListKind - 2))
        return ModHyperChannel::ReadHyperChannel(no, ModGlobeV::ChannelListKind - 2);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Any record of the list in view at that place (used or not), for the editors' current values.
ChannelRecord ViewRecordOrEmpty(int no) {
  if (auto c = ViewChannel(no)) return *c;
  return ChannelRecord{};
}

// Header words of the hyper panel's lists and check boxes (index -> word; -1 none).
constexpr int kComboWord[20] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 14, 20, -1, -1, 21, 24, 22, 25, 23, 26};
constexpr int kCheckWord[16] = {15, 13, 12, 11, 18, 17, 16, 10, 19, 28, 29, 30, 31, 32, 33, 27};

// The characters the frequency editors take ("0" to "9" and "."); the name editor takes printable
// ASCII without "\" and "~" (kit::NameChars). Every way text enters an editor passes its filter:
// typed keys, Shift+Insert, the context menu's Paste, middle-click and drag and drop.
kit::CharFilter FreqChars() { return kit::Chars("0123456789.", false); }

// Ctrl+C, Ctrl+V and Ctrl+X (the characters 3, 22 and 24), which the text editors swallow; the
// other clipboard keys (Shift+Insert, Ctrl+Insert, Shift+Delete) and the context menu work.
bool IsClipboardChar(const QKeyEvent* k) {
  const Qt::KeyboardModifiers m = k->modifiers();
  return (m & Qt::ControlModifier) && !(m & Qt::AltModifier) &&
         (k->key() == Qt::Key_C || k->key() == Qt::Key_V || k->key() == Qt::Key_X);
}

bool IsEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The modifier keys held, without the keypad flag (a keypad key is no modifier of its own).
Qt::KeyboardModifiers Held(const QKeyEvent* k) { return k->modifiers() & ~Qt::KeypadModifier; }

bool IsArrow(const QKeyEvent* k) {
  return k->key() >= Qt::Key_Left && k->key() <= Qt::Key_Down && Held(k) == Qt::NoModifier;
}

// An arrow key's effect in a drop-down list, open or closed: Left and Up choose the item before,
// Right and Down the item after (none past either end). The list's selection handler writes it.
void StepList(QComboBox* list, int key) {
  if (list->count() == 0) return;
  const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
  const int i = std::clamp(list->currentIndex() + step, 0, list->count() - 1);
  if (list->view()->isVisible())
    list->view()->setCurrentIndex(list->model()->index(i, list->modelColumn()));
  list->setCurrentIndex(i);
}

// The vertical movement keys, which a text editor does nothing with: they are consumed, so they
// never reach the grid behind the editor.
bool IsVerticalMove(const QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---------------------------------------------------------------- building

void frmMain::BuildListControls() {
  FlexGrid* g0 = MSFlexGrid1[0];
  for (int i : {0, 2}) MSFlexGrid1[i]->SetEvenRowBackColor(kEvenRowBack);
  QWidget* vp = g0->viewport();
  // The filter goes in first, so the window's key handler (Enter, the swallowed Ctrl keys) sees a
  // key before it; the editors keep the standard context menu.
  auto text = [&](const char* name, int maxLen, const kit::CharFilter& chars) {
    auto* t = new QLineEdit(vp);
    t->setObjectName(name);
    kit::SetCharFilter(t, chars, maxLen);
    t->setFrame(false);
    t->hide();
    t->installEventFilter(this);
    cellEditors_.push_back(t);
    return t;
  };
  TextFreRx = text("TextFreRx", 9, FreqChars());
  TextFreTx = text("TextFreTx", 9, FreqChars());
  TextName = text("TextName", 6, kit::NameChars());
  kit::SetCharFilter(Text2, FreqChars(), 8);
  Text2->installEventFilter(this);

  auto list = [&](const char* name) {
    auto* c = new QComboBox(vp);
    c->setObjectName(name);
    c->setEditable(false);
    c->hide();
    c->installEventFilter(this);  // when first shown, it also watches the list's view
    cellEditors_.push_back(c);
    return c;
  };
  ComboStep = list("ComboStep");
  ComboWN = list("ComboWN");
  ComboPower = list("ComboPower");
  ComboDe_CTC_Type = list("ComboDe_CTC_Type");
  ComboDe_CTCSS = list("ComboDe_CTCSS");
  ComboDe_CDCSS = list("ComboDe_CDCSS");
  ComboEn_CTC_Type = list("ComboEn_CTC_Type");
  ComboEn_CTCSS = list("ComboEn_CTCSS");
  ComboEn_CDCSS = list("ComboEn_CDCSS");
  ComboOptSig = list("ComboOptSig");
  // Design items: the tone-type and signalling lists and the 51 standard tones.
  for (QComboBox* c : {ComboDe_CTC_Type, ComboEn_CTC_Type}) c->addItems({"Off", "CTCSS", "DCS"});
  ComboOptSig->addItems({"Off", "DTMF", "2Tone", "5Tone"});
  for (QComboBox* c : {ComboDe_CTCSS, ComboEn_CTCSS})
    for (int i = 0; i < ModToneTable::CTCSSToneCount; ++i)
      c->addItem(QString());  // texts set from ComboCTCSS at load

  for (QComboBox* c : {ComboStep, ComboWN, ComboPower, ComboOptSig})
    connect(c, &QComboBox::currentIndexChanged, this,
            [this, c](int i) { RunCommand([=, this] { ListEditorSelected(c, i); }); });
  for (QComboBox* c : {ComboDe_CTC_Type, ComboEn_CTC_Type})
    connect(c, &QComboBox::currentIndexChanged, this,
            [this, c](int i) { RunCommand([=, this] { ToneTypeSelected(c, i); }); });
  const std::pair<QComboBox*, std::pair<int, int>> values[] = {
      {ComboDe_CTCSS, {8, 1}}, {ComboDe_CDCSS, {8, 2}}, {ComboEn_CTCSS, {9, 1}}, {ComboEn_CDCSS, {9, 2}}};
  for (auto [c, code] : values)
    connect(c, &QComboBox::currentIndexChanged, this, [this, code = code](int i) {
      RunCommand([=, this] {
        if (SuppressToneClick || i < 0) return;
        std::string v = std::to_string(i);
        ModFreDataFun::SetChannelFreqField(ModGlobeV::EditChannelNo, v, code.first, code.second);
        ReShowGrid(0, ModGlobeV::EditChannelNo, 0);
      });
    });

  for (int i : {0, 2}) {
    FlexGrid* g = MSFlexGrid1[i];
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    connect(g, &QTableWidget::currentCellChanged, this,
            [this, i] { RunCommand([=, this] { GridEnterCell(i); }); });
    connect(g, &QTableWidget::cellClicked, this,
            [this, i] { RunCommand([=, this] { GridEnterCell(i); }); });
    connect(g, &QTableWidget::cellDoubleClicked, this,
            [this, i] { RunCommand([=, this] { GridDblClick(i); }); });
    // editors sit in the viewport: keep them over their cells while the grid scrolls
    auto follow = [this, i] {
      if (i == 2) {
        if (Text2->isVisible())
          Text2->setGeometry(MSFlexGrid1[2]->CellRect(ModGlobeV::BroadcastEditRow,
                                                      ModGlobeV::BroadcastEditCol));
        return;
      }
      for (QWidget* w : cellEditors_)
        if (w->isVisible())
          PlaceEditor(w, ModGlobeV::EditChannelNo, ModGlobeV::CurGridCol, qobject_cast<QLineEdit*>(w));
    };
    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
  }

  BuildHyperPanel();
}

void frmMain::BuildHyperPanel() {
  Frame1->setFrameShape(QFrame::NoFrame);
  auto geo = [](QWidget* w, double l, double t, double wd, double h) {
    w->setGeometry(TwipsToPixels(l), TwipsToPixels(t), TwipsToPixels(wd), TwipsToPixels(h));
  };
  struct ComboPlace { int i; double l, t, w; };
  const ComboPlace combos[] = {
      {4, 6120, 0, 1455},    {5, 7680, 0, 1455},    {0, 1800, 600, 1455},  {1, 3360, 600, 1455},
      {2, 1800, 960, 1455},  {3, 3360, 960, 1455},  {6, 1800, 1320, 1455}, {7, 3360, 1320, 1455},
      {13, 4920, 1680, 3735}, {9, 1800, 1800, 1455}, {10, 1800, 2160, 1455}, {14, 1800, 2640, 1455},
      {15, 3360, 2640, 1455}, {16, 1800, 3000, 1455}, {17, 3360, 3000, 1455}, {18, 1800, 3360, 1455},
      {19, 3360, 3360, 1455}, {12, 1800, 4680, 1455}, {8, 3720, 5280, 1455}, {11, 5280, 5520, 2175}};
  for (const ComboPlace& p : combos) {
    auto* c = new QComboBox(Frame1);
    c->setObjectName(QString("Combo2_%1").arg(p.i));
    geo(c, p.l, p.t, p.w, 315);
    Combo2[p.i] = c;
  }
  Combo2[11]->addItems({"VFO", "CH"});
  Combo2[12]->addItems({"CROSS", "A-TX", "B-TX"});
  Combo2[13]->addItems({"HandSPK Close | MainSPK Open", "HandSPK Open | MainSPK Open",
                        "HandSPK Open | MainSPK Close"});
  for (int i : {14, 15})
    Combo2[i]->addItems({"1 -- 200", "201 -- 300", "301 -- 400", "401 -- 500", "501 -- 600",
                         "601 -- 700", "701 -- 758"});
  for (int i : {16, 17}) Combo2[i]->addItems({"Channel", "Group"});
  for (int i : {18, 19}) Combo2[i]->addItems({"Off", "On"});

  struct CheckPlace { int i; double l, t, w; const char* caption; };
  const CheckPlace checks[] = {
      {0, 5640, 360, 2895, "VFO Band Edge"}, {1, 5640, 600, 2895, "AM Auto"},
      {2, 5640, 840, 2895, "Auto Repeater Split"}, {7, 5640, 1080, 2895, "VFO TRACK"},
      {15, 5640, 2160, 2895, "Bank CH"}, {9, 5640, 2400, 2895, "Bank A"},
      {10, 5640, 2640, 2895, "Bank B"}, {11, 5640, 2880, 2895, "Bank C"},
      {12, 5640, 3120, 2895, "Bank D"}, {13, 5640, 3360, 2895, "Bank E"},
      {14, 5640, 3600, 2895, "Bank F"}, {4, 5040, 4560, 2895, "TV Function"},
      {5, 5280, 4800, 2695, "TV Priority"}, {6, 5280, 5040, 2695, "TV Background"},
      {8, 5280, 5280, 2695, "TV Open"}, {3, 600, 5640, 2895, "Hyper Auto Save"}};
  for (const CheckPlace& p : checks) {
    auto* c = new QCheckBox(QString::fromUtf8(p.caption), Frame1);
    c->setObjectName(QString("Check1_%1").arg(p.i));
    geo(c, p.l, p.t, p.w, 240);
    Check1[p.i] = c;
  }

  auto label = [&](const QString& caption, double l, double t, double w, Qt::Alignment a) {
    auto* lb = new QLabel(caption, Frame1);
    lb->setAlignment(a | Qt::AlignVCenter);
    geo(lb, l, t, w, 240);
    return lb;
  };
  Label2[0] = label("Main", 2160, 240, 1000, Qt::AlignLeft);
  Label2[1] = label("Sub", 3840, 240, 1000, Qt::AlignLeft);
  // Labels right-aligned to their lists get their left edge when their captions are set.
  const std::pair<int, int> rightAligned[] = {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8},
                                              {5, 9}, {6, 10}, {7, 12}};
  const char* design[] = {"Mode", "Normal ID", "Home Return", "VFO", "Display Mode",
                          "Sub Display", "Main", "Relay"};
  for (auto [li, ci] : rightAligned)
    Label1[li] = label(design[li], 0, Combo2[ci]->y() * Module1::TwipsPerPixel() + 45, 1700,
                       Qt::AlignRight);
  Label1[8] = label("Bank Data", 360, 2685, 1400, Qt::AlignLeft);
  Label1[9] = label("Bank Group", 360, 3045, 1400, Qt::AlignLeft);
  Label1[10] = label("Bank Link", 360, 3405, 1400, Qt::AlignLeft);
  Label3 = label("Speaker", 4920, 1440, 3735, Qt::AlignLeft);

  for (int i = 0; i < 20; ++i) {
    QComboBox* c = Combo2[i];
    connect(c, &QComboBox::currentIndexChanged, this,
            [this, c] { RunCommand([=, this] { HyperPanelChanged(c); }); });
  }
  for (int i = 0; i < 16; ++i) {
    QCheckBox* c = Check1[i];
    connect(c, &QCheckBox::stateChanged, this,
            [this, c] { RunCommand([=, this] { HyperPanelChanged(c); }); });
  }
}

// ---------------------------------------------------------------- layout (lists and texts)

void frmMain::ShowListByData() {
  ListRefreshing = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{ListRefreshing};
  InitShowListContent();
  ReShowListByData();
}

void frmMain::InitShowListContent() {
  LayoutBusy = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{LayoutBusy};

  CloseCellEditors();
  FlexGrid* g0 = MSFlexGrid1[0];
  FlexGrid* g2 = MSFlexGrid1[2];
  g2->ClearTexts();

  const int kind = ModGlobeV::ChannelListKind;
  const bool hyper = kind == 2 || kind == 3;
  g0->SetRows(kind == 0 ? MaxChannels + 1 : kind == 1 ? MaxLimitChannels + 1 : 13);
  g0->SetColWidth(3, hyper ? 0 : 1200);
  Frame1->setVisible(hyper && !g0->isHidden());

  for (FlexGrid* g : {g0, g2}) {
    g->SetRedraw(false);
    for (int c = 0; c < g->Cols(); ++c) g->SetCellForeColor(0, c, kHeaderText);
    for (int r = 1; r < g->Rows(); ++r) {
      g->SetCellForeColor(r, 0, kLabelText);
      if (r % 2 == 0)
        for (int c = 1; c < g->Cols(); ++c) g->SetCellBackColor(r, c, kEvenRowBack);
    }
    g->SetRedraw(true);
  }
  // Colouring walks the channel grid's cursor over the even rows, so it ends in the last column
  // of the last even row, where it stays; the view itself does not scroll there.
  if (g0->Rows() > 2) {
    g0->setAutoScroll(false);
    g0->SetCurrentCell((g0->Rows() - 1) / 2 * 2, g0->Cols() - 1);
    g0->setAutoScroll(true);
    g0->clearSelection();
  }

  LoadShowList();

  g0->SetRedraw(false);
  for (int r = 1; r < g0->Rows(); ++r) {
    g0->SetTextMatrix(r, g0->Cols() - 2, ">>");
    QString label;
    if (kind == 0) label = QString::number(r);
    else if (kind == 1) label = QString("%1%2").arg(r % 2 ? 'L' : 'U').arg((r + 1) / 2);
    else label = Q(ModHyper::GetHyperLabel(r));
    g0->SetTextMatrix(r, 0, label);
  }
  g0->SetRedraw(true);
  for (int r = 1; r <= 128; ++r) g2->SetTextMatrix(r, 0, QString::number(r));
  g2->SetTextMatrix(129, 0, "VFO");
}

void frmMain::LoadShowList() {
  FlexGrid* g0 = MSFlexGrid1[0];
  const std::pair<int, QString> headers[] = {
      {0, Lang(LangId(3006))}, {1, Lang(LangId(1101))}, {2, Lang(LangId(1140))}, {3, Lang(LangId(1103))},
      {4, Lang(LangId(1104))}, {5, Lang(LangId(1106))}, {6, Lang(LangId(1108))}, {7, Lang(LangId(1109))},
      {8, Lang(LangId(1107)) + "\n" + Lang(LangId(1112))}, {9, Lang(LangId(1107)) + "\n" + Lang(LangId(1113))},
      {10, Lang(LangId(1110))}, {11, Lang(LangId(1117))}};
  for (const auto& [c, t] : headers) g0->SetTextMatrix(0, c, t);

  Combo1->clear();
  for (const char* s : {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"})
    Combo1->addItem(s);
  Text2->hide();
  Combo1->hide();
  MSFlexGrid1[2]->SetTextMatrix(0, 0, "ID");
  MSFlexGrid1[2]->SetTextMatrix(0, 1, Lang(LangId(1101)));

  // The editor lists are refilled without their selection handlers: nothing is written.
  const QList<QComboBox*> editors = {ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type,
                                     ComboEn_CTC_Type, ComboDe_CTCSS, ComboEn_CTCSS,
                                     ComboDe_CDCSS, ComboEn_CDCSS, ComboOptSig};
  for (QComboBox* c : editors) c->blockSignals(true);
  ComboStep->clear();
  for (int i = 0; i < Combo1->count(); ++i) ComboStep->addItem(Combo1->itemText(i));
  SetItem(ComboWN, 0, "25KHz");
  SetItem(ComboWN, 1, "20KHz");
  SetItem(ComboWN, 2, "12.5KHz");
  SetItem(ComboPower, 0, Lang(LangId(1204)));
  SetItem(ComboPower, 1, Lang(LangId(1221)) + "1");
  SetItem(ComboPower, 2, Lang(LangId(1221)) + "2");
  SetItem(ComboPower, 3, Lang(LangId(1205)));
  SetItem(ComboDe_CTC_Type, 0, Lang(LangId(1206)));
  SetItem(ComboEn_CTC_Type, 0, Lang(LangId(1206)));
  for (int i = 0; i < ModToneTable::CTCSSToneCount && i < ComboCTCSS->count(); ++i) {
    SetItem(ComboDe_CTCSS, i, ComboCTCSS->itemText(i));
    SetItem(ComboEn_CTCSS, i, ComboCTCSS->itemText(i));
  }
  // The custom-tone item is added once, after the 51 standard tones.
  bool numeric = false;
  ComboDe_CTCSS->itemText(ComboDe_CTCSS->count() - 1).toDouble(&numeric);
  if (numeric) {
    const int at = ComboDe_CTCSS->count();
    const QString custom = Lang(LangId(4031));
    for (QComboBox* c : {ComboCTCSS, ComboEn_CTCSS, ComboDe_CTCSS}) SetItem(c, at, custom);
  }
  QStringList dcs;
  dcs.reserve(1024);
  for (int i = 0; i < ModToneTable::DCSCodeCount; ++i) dcs << DcsText(i, false);
  for (int i = 0; i < ModToneTable::DCSCodeCount; ++i) dcs << DcsText(i, true);
  for (QComboBox* c : {ComboDe_CDCSS, ComboEn_CDCSS}) {
    c->clear();
    c->addItems(dcs);
  }
  SetItem(ComboOptSig, 0, Lang(LangId(1206)));
  for (QComboBox* c : editors) c->blockSignals(false);

  // Hyper panel captions and lists; filled without writing into the header words.
  for (QComboBox* c : Combo2) c->blockSignals(true);
  auto alignTo = [](QLabel* l, QComboBox* c) {
    l->move(c->x() - l->width() - TwipsToPixels(50), l->y());
  };
  const int labelIds[] = {LangId(7001), LangId(7002), LangId(7003), LangId(7004),
                          LangId(7005), LangId(7006), LangId(7007)};
  for (int i = 0; i <= 6; ++i) {
    Label1[i]->setText(Lang(labelIds[i]));
    alignTo(Label1[i], Combo2[i <= 3 ? 2 * i : i + 4]);
  }
  Label1[7]->setText(Lang(LangId(7008)));
  alignTo(Label1[7], Combo2[12]);
  Label3->setText(Lang(LangId(7070)));
  const int speakerIds[] = {LangId(7071), LangId(7072), LangId(7073)};
  for (int i = 0; i < 3; ++i) SetItem(Combo2[13], i, Lang(speakerIds[i]));
  const int checkIds[] = {LangId(7020), LangId(7021), LangId(7022), LangId(7023), LangId(7024),
                          LangId(7025), LangId(7026), LangId(7027), LangId(7028)};
  for (int i = 0; i <= 8; ++i) Check1[i]->setText(Lang(checkIds[i]));
  const int modeIds[] = {LangId(7050), LangId(7051), LangId(7052)};
  for (int i = 0; i < 3; ++i) SetItem(Combo2[0], i, Lang(modeIds[i]));
  for (int i = 0; i < Combo2[0]->count(); ++i) SetItem(Combo2[1], i, Combo2[0]->itemText(i));

  Combo2[2]->clear();
  Combo2[3]->clear();
  std::vector<int> all, tx;
  const int n = ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount);
  for (int i = 0; i < n; ++i) {
    const ChannelRecord& ch = ModDataDefine::WorkingChannels[i];
    all.push_back(ch.ChannelNo);
    const auto f = freq::ParseMHz(ModShowFreFun::DigitsToFreqText(ch.RxFreq.text()));
    if (f && ModHyper::IsTxFreqAllowed(*f)) tx.push_back(ch.ChannelNo);
  }
  std::stable_sort(all.begin(), all.end());
  std::stable_sort(tx.begin(), tx.end());
  for (int no : all) Combo2[2]->addItem(QString::number(no));
  for (int no : tx) Combo2[3]->addItem(QString::number(no));

  SetItem(Combo2[4], 0, Lang(LangId(7050)));
  SetItem(Combo2[4], 1, Lang(LangId(7051)));
  for (int i = 0; i < Combo2[4]->count(); ++i) SetItem(Combo2[5], i, Combo2[4]->itemText(i));
  for (QComboBox* c : Combo2) c->blockSignals(false);
  ReShowSuperByBand();
  for (QComboBox* c : Combo2) c->blockSignals(true);
  const int displayIds[] = {LangId(1750), LangId(1751), LangId(1752)};
  for (int i = 0; i < 3; ++i) SetItem(Combo2[8], i, Lang(displayIds[i]));
  const int subIds[] = {LangId(7053), LangId(7054), LangId(7055)};
  for (int i = 0; i < 3; ++i) SetItem(Combo2[9], i, Lang(subIds[i]));
  SetItem(Combo2[10], 0, Lang(LangId(7056)));
  SetItem(Combo2[10], 1, Lang(LangId(7057)));
  for (QComboBox* c : Combo2) c->blockSignals(false);
}

void frmMain::ReShowSuperByBand() {
  FlexGrid* g0 = MSFlexGrid1[0];
  const int kind = ModGlobeV::ChannelListKind;
  const bool hyper = kind == 2 || kind == 3;
  for (int r : {3, 4, 9, 10}) {
    if (hyper && ModMain::BandType == 1) g0->SetRowHeight(r, 0);
    else g0->SetRowHeightDefault(r);
  }
  Combo2[6]->blockSignals(true);
  Combo2[7]->blockSignals(true);
  Combo2[6]->clear();
  if (ModMain::BandType == 1) {
    for (int b : {1, 4}) Combo2[6]->addItem(Q(ModHyper::GetHyperBandText(b)));
  } else {
    for (int b : {1, 2, 3, 4}) Combo2[6]->addItem(Q(ModHyper::GetHyperBandText(b)));
  }
  SetItem(Combo2[7], 0, Q(ModHyper::GetHyperBandText(5)));
  SetItem(Combo2[7], 1, Q(ModHyper::GetHyperBandText(6)));
  Combo2[6]->blockSignals(false);
  Combo2[7]->blockSignals(false);
  if (hyper)
    for (int r = 1; r <= 12 && r < g0->Rows(); ++r)
      g0->SetTextMatrix(r, 0, Q(ModHyper::GetHyperLabel(r)));
}

// ---------------------------------------------------------------- rows

void frmMain::ShowCHInfoByList(int row) {
  FlexGrid* g = MSFlexGrid1[0];
  if (row < 1 || row >= g->Rows()) return;
  const ChannelRecord& ch = RowChannel;

  const QString rx = Q(ModShowFreFun::DigitsToFreqText(ch.RxFreq.text()));
  g->SetTextMatrix(row, 1, rx);

  QString tx;
  if (const auto rv = freq::ParseMHz(rx.toStdString()); rv && ModHyper::IsInMainBands(*rv)) {
    const Freq10 o =
        freq::ParseMHz(ModShowFreFun::DigitsToOffsetText(ch.Offset.text())).value_or(0);
    if (ch.Direction == 1) tx = Q(freq::FormatMHz(*rv - o, 1, 5));
    else if (ch.Direction == 2) tx = Q(freq::FormatMHz(*rv + o, 1, 5));
    else tx = rx;
  }
  g->SetTextMatrix(row, 2, tx);
  g->SetTextMatrix(row, 3, Q(platform::AnsiToUtf8(ch.Name.text())));
  g->SetTextMatrix(row, 4, ModPubFun::GetComboItem(*Combo1, ch.Step));

  const int bw = ch.Bandwidth;
  g->SetTextMatrix(row, 5, bw == 0 ? "25K" : bw == 1 ? "20K" : bw == 2 ? "12.5K" : bw > 2 ? "20K" : "12.5K");

  int power = ch.TxPower;
  if (power > 3) power = 0;
  if (power >= 0) {
    const QString p[] = {g_rowTexts.high, g_rowTexts.mid + "1", g_rowTexts.mid + "2", g_rowTexts.low};
    g->SetTextMatrix(row, 7, p[power]);
  }

  // the custom tone (index 51) is the last item of the tone list
  auto tone = [&](int type, int ctcss, int dcs, int invert) {
    return ModListText::ToneText(*ComboCTCSS, *ComboDCS, type, ctcss, dcs, invert,
                                 ModToneTable::CustomCTCSSIndex, g_rowTexts.off);
  };
  g->SetTextMatrix(row, 8, tone(ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert));
  g->SetTextMatrix(row, 9, tone(ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert));
  g->SetTextMatrix(row, 10, ModListText::SignallingText(ch.Signalling, ch.DTMFCodeNo, ch.TwoToneNo,
                                                        ch.FiveToneNo, g_rowTexts.off));
}

void frmMain::ClearGridRow(int row) {
  FlexGrid* g = MSFlexGrid1[0];
  for (int c = 1; c <= g->Cols() - 3; ++c) g->SetTextMatrix(row, c, QString());
}

void frmMain::ReShowListByData() {
  // A value still open in an editor is written before the rows are drawn again, never dropped;
  // the commands that replace the data commit it before they do, so it goes to the data it was
  // typed on.
  CommitPendingEdits();
  LoadRowTexts();
  ReShowSuperByBand();
  setWindowTitle(Q("VQ_471[" + ModMain::ModelName + "][" + ModFunLang::GetLangText(2012) + ":" +
                   ModGlobeV::DataFileName + "]"));

  FlexGrid* g0 = MSFlexGrid1[0];
  FlexGrid* g2 = MSFlexGrid1[2];
  // Whatever happens while the rows are drawn, the flag gets its value back and both grids draw
  // again: a grid left frozen or a flag left set would stop cell edits from being committed.
  struct Restore {
    bool& flag;
    bool was;
    FlexGrid* grids[2];
    ~Restore() {
      for (FlexGrid* g : grids) g->SetRedraw(true);
      flag = was;
    }
  } restore{ListRefreshing, ListRefreshing, {g0, g2}};
  ListRefreshing = true;
  g0->SetRedraw(false);
  const int kind = ModGlobeV::ChannelListKind;
  auto& data = ModGlobeV::WorkingRadioData;
  if (kind == 0) {
    std::vector<bool> used(g0->Rows(), false);
    const int n = ModDataDefine::UsedChannelCount(data.ChannelCount);
    for (int i = 0; i < n; ++i) {
      RowChannel = ModDataDefine::WorkingChannels[i];
      const int no = RowChannel.ChannelNo;
      if (no < 1 || no >= g0->Rows()) continue;
      used[no] = true;
      ShowCHInfoByList(no);
    }
    for (int r = 1; r < g0->Rows(); ++r)
      if (!used[r] && !g0->TextMatrix(r, 1).trimmed().isEmpty()) ClearGridRow(r);
  } else if (kind == 1) {
    for (int j = 0; j < MaxLimitChannels && j + 1 < g0->Rows(); ++j) {
      if (data.LimitChannels[j].Valid == 1) {
        RowChannel = data.LimitChannels[j];
        ShowCHInfoByList(j + 1);
      } else {
        ClearGridRow(j + 1);
      }
    }
  } else if (kind == 2 || kind == 3) {
    for (int no = 1; no <= 12 && no < g0->Rows(); ++no) {
      if (ModHyperChannel::IsHyperChannelValid(no, kind - 2)) {
        RowChannel = ModHyperChannel::ReadHyperChannel(no, kind - 2);
        ShowCHInfoByList(no);
      } else {
        ClearGridRow(no);
      }
    }
    ShowHyperPanel();
  }

  g2->SetRedraw(false);
  for (int m = 0; m < BroadcastMemoryCount; ++m) {
    const auto& e = data.BroadcastMemory[m];
    g2->SetTextMatrix(m + 1, 1,
                      e.Used == 1 ? Q(ModShowFreFun::Digits8ToFreqText(e.Freq.raw())) : QString());
  }
}

void frmMain::ReShowGrid(int rIndex, int rRow, int /*rCol*/) {
  if (rIndex != 0) return;
  FlexGrid* g = MSFlexGrid1[0];
  if (rRow < 1 || rRow >= g->Rows()) return;
  LoadRowTexts();
  if (auto ch = ViewChannel(rRow)) {
    RowChannel = *ch;
    ShowCHInfoByList(rRow);
  } else {
    ClearGridRow(rRow);
  }
}

// ---------------------------------------------------------------- hyper panel

void frmMain::ShowHyperPanel() {
  const int kind = ModGlobeV::ChannelListKind;
  if (kind != 2 && kind != 3) return;
  const auto& data = ModGlobeV::WorkingRadioData;
  const auto& w = data.HyperSets[kind - 2].Header.Words;
  // Showing the set writes nothing back: the controls are set without their change handlers.
  for (QComboBox* c : Combo2) c->blockSignals(true);
  for (QCheckBox* c : Check1) c->blockSignals(true);
  auto show = [](QComboBox* c, int value) {
    if (c->count() == 0) return;
    c->setCurrentIndex(value < 0 || value >= c->count() ? 0 : value);
  };
  for (int i = 0; i < 20; ++i) {
    if (i == 2 || i == 3 || i == 7 || i == 12 || i == 13) continue;
    show(Combo2[i], w[kComboWord[i]]);
  }
  show(Combo2[7], w[8] - 4);
  ModPubFun::SelectComboText(*Combo2[2], QString::number(w[3] + 1));
  ModPubFun::SelectComboText(*Combo2[3], QString::number(w[4] + 1));
  show(Combo2[13], data.HyperSetOption[kind - 2]);
  for (int i = 0; i < 16; ++i) Check1[i]->setChecked(w[kCheckWord[i]] != 0);
  for (QComboBox* c : Combo2) c->blockSignals(false);
  for (QCheckBox* c : Check1) c->blockSignals(false);
  // What a control shows is what its word holds from now on: a value without an item shows the
  // first item, and that is written back, as the control's change handler does.
  for (QComboBox* c : Combo2) HyperPanelChanged(c);
  for (QCheckBox* c : Check1) HyperPanelChanged(c);
}

void frmMain::HyperPanelChanged(QObject* control) {
  const int kind = ModGlobeV::ChannelListKind;
  if (kind != 2 && kind != 3) return;
  auto& data = ModGlobeV::WorkingRadioData;
  auto& w = data.HyperSets[kind - 2].Header.Words;
  for (int i = 0; i < 16; ++i)
    if (control == Check1[i]) {
      w[kCheckWord[i]] = Check1[i]->isChecked() ? 1 : 0;
      return;
    }
  for (int i = 0; i < 20; ++i) {
    if (control != Combo2[i]) continue;
    const int pos = Combo2[i]->currentIndex();
    if (pos < 0) return;  // no item chosen (an empty list): nothing to write
    switch (i) {
      case 2:
      case 3: {
        const long no = ModPubFun::TextToLongOr(Combo2[i]->itemText(pos).toStdString(), 1);
        w[i == 2 ? 3 : 4] = static_cast<Integer>(no - 1);
        break;
      }
      case 7: w[8] = static_cast<Integer>(pos + 4); break;
      case 12: break;
      case 13: data.HyperSetOption[kind - 2] = static_cast<Integer>(pos); break;
      default: w[kComboWord[i]] = static_cast<Integer>(pos); break;
    }
    return;
  }
}

// ---------------------------------------------------------------- in-grid editing

void frmMain::PlaceEditor(QWidget* editor, int row, int col, bool takeHeight) {
  const QRect cell = MSFlexGrid1[0]->CellRect(row, col);
  if (!cell.isValid()) return;
  const int h = takeHeight ? cell.height() : std::max(cell.height(), editor->sizeHint().height());
  editor->setGeometry(cell.x(), cell.y(), cell.width(), h);
}

void frmMain::OpenTextEditor(QLineEdit* editor, int row, int col) {
  MSFlexGrid1[0]->scrollTo(MSFlexGrid1[0]->model()->index(row - 1, col));
  PlaceEditor(editor, row, col, true);
  editor->setText(MSFlexGrid1[0]->TextMatrix(row, col));
  editor->show();
  editor->raise();
  editor->setFocus();
  if (!editor->text().isEmpty()) editor->selectAll();
}

void frmMain::OpenListEditor(QComboBox* list, int row, int col, int value) {
  MSFlexGrid1[0]->scrollTo(MSFlexGrid1[0]->model()->index(row - 1, col));
  PlaceEditor(list, row, col, false);
  list->show();
  list->raise();
  const int pos = value >= 0 && value < list->count() ? value : 0;
  list->blockSignals(true);
  list->setCurrentIndex(pos);
  list->blockSignals(false);
  // A value without an item is replaced by the first item, as a selection would.
  if (pos != value) ListEditorSelected(list, pos);
  list->setFocus();
}

void frmMain::GridDblClick(int g) {
  if (g != 0) return;
  FlexGrid* grid = MSFlexGrid1[0];
  const int R = grid->Row(), C = grid->Col();
  if (R < 1 || C < 1) return;
  SaveOldData();
  ModGlobeV::CurGridRow = R;
  ModGlobeV::CurGridCol = C;
  ModGlobeV::EditChannelNo = R;
  const int cols = grid->Cols();
  if (C == cols - 2) {
    if (OpenChannelEditor) OpenChannelEditor();
    return;
  }
  if (C == 6 || C >= cols - 2) return;
  if (C == 1) {
    OpenTextEditor(TextFreRx, R, 1);
    return;
  }
  if (!RequireRxFrequency(R)) return;
  const ChannelRecord ch = ViewRecordOrEmpty(R);
  switch (C) {
    case 2: OpenTextEditor(TextFreTx, R, 2); break;
    case 3: OpenTextEditor(TextName, R, 3); break;
    case 4: OpenListEditor(ComboStep, R, C, ch.Step); break;
    case 5: OpenListEditor(ComboWN, R, C, ch.Bandwidth); break;
    case 7: OpenListEditor(ComboPower, R, C, ch.TxPower); break;
    case 10: OpenListEditor(ComboOptSig, R, C, ch.Signalling); break;
    case 8:
    case 9: {
      QComboBox* type = C == 8 ? ComboDe_CTC_Type : ComboEn_CTC_Type;
      const int value = C == 8 ? ch.RxToneType : ch.TxToneType;
      grid->scrollTo(grid->model()->index(R - 1, C));
      PlaceEditor(type, R, C, false);
      type->show();
      type->raise();
      SuppressToneClick = true;
      type->setCurrentIndex(value >= 0 && value < type->count() ? value : 0);
      SuppressToneClick = false;
      type->setFocus();
      break;
    }
    default: break;
  }
}

bool frmMain::RequireRxFrequency(int row) {
  FlexGrid* grid = MSFlexGrid1[0];
  if (!grid->TextMatrix(row, 1).trimmed().isEmpty()) return true;
  grid->SetCurrentCell(row, 1);
  GridDblClick(0);
  SuppressToneClick = false;
  return false;
}

void frmMain::ListEditorSelected(QComboBox* list, int position) {
  if (position < 0 || !list->isVisible()) return;
  const int field = list == ComboStep ? 4 : list == ComboWN ? 5 : list == ComboPower ? 7 : 10;
  std::string v = std::to_string(position);
  ModFreDataFun::SetChannelFreqField(ModGlobeV::EditChannelNo, v, field, 0);
  ReShowGrid(0, ModGlobeV::EditChannelNo, 0);
}

void frmMain::ToneTypeSelected(QComboBox* type, int position) {
  if (SuppressToneClick || position < 0) return;
  const bool decode = type == ComboDe_CTC_Type;
  std::string v = std::to_string(position);
  ModFreDataFun::SetChannelFreqField(ModGlobeV::EditChannelNo, v, decode ? 8 : 9, 0);
  if (!type->view()->isVisible()) {
    if (decode) ShowDecodeToneCombo(1);
    else ShowEncodeToneCombo(1);
  }
  ReShowGrid(0, ModGlobeV::EditChannelNo, 0);
}

void frmMain::ShowDecodeToneCombo(int mode) {
  if (mode == 1) ShowToneValueCombo(ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS, true);
}

void frmMain::ShowEncodeToneCombo(int mode) {
  if (mode == 1) ShowToneValueCombo(ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, false);
}

void frmMain::ShowToneValueCombo(QComboBox* type, QComboBox* ctcss, QComboBox* dcs, bool decode) {
  const int pos = type->currentIndex();
  QComboBox* list = pos == 1 ? ctcss : pos == 2 ? dcs : nullptr;
  if (!list) return;
  const QRect r = type->geometry();
  list->setGeometry(r);
  list->show();
  list->raise();
  if (type->hasFocus()) list->setFocus(Qt::OtherFocusReason);
  type->hide();
  const ChannelRecord ch = ViewRecordOrEmpty(ModGlobeV::EditChannelNo);
  int value = 0;
  if (pos == 1) value = decode ? ch.RxCTCSS : ch.TxCTCSS;
  else value = decode ? ch.RxDCSInvert * 512 + ch.RxDCS : ch.TxDCSInvert * 512 + ch.TxDCS;
  SuppressToneClick = true;
  list->setCurrentIndex(value >= 0 && value < list->count() ? value : 0);
  SuppressToneClick = false;
  list->setFocus();
}

// Hiding a focused editor would pass the focus on as a Tab does, and the grid answers a Tab
// focus by moving its cursor; the grid takes the focus first, so the cursor stays put.
static void HideEditor(QWidget* editor, QWidget* grid) {
  if (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()))
    grid->setFocus(Qt::OtherFocusReason);
  editor->hide();
}

void frmMain::SaveOldData() {
  const int no = ModGlobeV::EditChannelNo;
  // The editor is hidden before anything is written, so a warning shown while writing cannot
  // commit it a second time.
  if (TextFreRx->isVisible()) {
    const std::string t = TextFreRx->text().toStdString();
    HideEditor(TextFreRx, MSFlexGrid1[0]);
    if (ModGlobeV::CurGridCol != 1) return;
    if (!t.empty() && freq::IsNumber(t)) {
      std::string v = t;
      if (ModShowFreFun::ChannelExists(no)) ModFreDataFun::SetChannelFreqField(no, v, 1, 0);
      else ModFreDataFun::SetChannelRxFreq(no, t);
    } else if (ModShowFreFun::ChannelExists(no)) {
      ModFreDataFun::DeleteChannel(no, ModGlobeV::ChannelListKind);
    }
    ReShowGrid(0, no, 0);
    ModShowFreFun::FixChannelRefs();
    return;
  }
  if (TextFreTx->isVisible()) {
    std::string v = TextFreTx->text().toStdString();
    HideEditor(TextFreTx, MSFlexGrid1[0]);
    if (ModGlobeV::CurGridCol != 2) return;
    ModFreDataFun::SetChannelFreqField(no, v, 2, 0);
    ReShowGrid(0, no, 0);
    return;
  }
  if (TextName->isVisible()) {
    std::string v = platform::Utf8ToAnsi(TextName->text().toStdString());
    HideEditor(TextName, MSFlexGrid1[0]);
    if (ModGlobeV::CurGridCol != 3) return;
    ModFreDataFun::SetChannelFreqField(no, v, 3, 0);
    ReShowGrid(0, no, 0);
    return;
  }
  for (QComboBox* c : {ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type, ComboDe_CTCSS,
                       ComboDe_CDCSS, ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig})
    if (c->isVisible()) {
      c->hidePopup();
      HideEditor(c, MSFlexGrid1[0]);
      return;
    }
}

void frmMain::CloseCellEditors() {
  for (QWidget* w : cellEditors_) {
    if (auto* c = qobject_cast<QComboBox*>(w)) c->hidePopup();
    HideEditor(w, MSFlexGrid1[0]);
  }
}

void frmMain::CommitPendingEdits() {
  SaveOldData();
  if (Text2->isVisible()) SaveOldGridData(2);
  Text2->hide();
  ModGlobeV::BroadcastEditRow = ModGlobeV::BroadcastEditCol = 0;
}

void frmMain::GridEnterCell(int g) {
  if (ListRefreshing || LayoutBusy || !FormLoaded) return;
  if (g == 2) {
    BroadcastEnterCell();
    return;
  }
  if (g != 0) return;
  FlexGrid* grid = MSFlexGrid1[0];
  if (grid->Col() == 1 && grid->Row() == ModGlobeV::EditChannelNo && TextFreRx->isVisible()) return;
  SaveOldData();
}

bool frmMain::GridKeyDown(QKeyEvent* k) {
  // A key an editor over the grid left unhandled passes on to the grid: it is no key of the grid.
  FlexGrid* grid = MSFlexGrid1[0];
  if (QWidget* f = QApplication::focusWidget(); f && f != grid && grid->isAncestorOf(f))
    return false;
  // Enter, on the keypad as well, and with Shift held, as a double-click.
  if (IsEnter(k) && (Held(k) & ~Qt::ShiftModifier) == Qt::NoModifier) {
    RunCommand([this] { GridDblClick(0); });
    return true;
  }
  if (Held(k) != Qt::ControlModifier) return false;
  const int R = MSFlexGrid1[0]->Row();
  bool consumed = false;
  RunCommand([&] {
    if (k->key() == Qt::Key_C) {
      ModGlobeV::ClipboardValid[0] = true;
      ModShowFreFun::CopyChannel(0, R);
      consumed = true;
    } else if (k->key() == Qt::Key_X) {
      ModGlobeV::ClipboardValid[0] = true;
      ModShowFreFun::CutChannel(0, R);
      ReShowGrid(0, R, 1);
      consumed = true;
    } else if (k->key() == Qt::Key_V) {
      if (ModGlobeV::ClipboardValid[0]) {
        ModShowFreFun::PasteChannel(0, R);
        ReShowGrid(0, R, 1);
      }
      consumed = true;
    }
    // every key with Ctrl alone held, the Ctrl key itself included
    ModShowFreFun::FixChannelRefs();
  });
  return consumed;
}

bool frmMain::EditorKey(QObject* editor, QKeyEvent* k) {
  if (editor == Text2) {
    if (IsEnter(k)) {
      FlexGrid* g = MSFlexGrid1[2];
      const int row = ModGlobeV::BroadcastCurRow < g->Rows() - 1 ? ModGlobeV::BroadcastCurRow + 1 : 1;
      g->SetCurrentCell(row, std::max(1, ModGlobeV::BroadcastCurCol));
      return true;
    }
    return IsClipboardChar(k) || IsVerticalMove(k);
  }
  if (editor == TextFreRx || editor == TextFreTx || editor == TextName) {
    if (IsEnter(k)) {
      RunCommand([this] { SaveOldData(); });
      MSFlexGrid1[0]->setFocus();
      return true;
    }
    return IsClipboardChar(k) || IsVerticalMove(k);
  }
  auto* list = qobject_cast<QComboBox*>(editor);
  if (!list) return false;
  const bool toneType = list == ComboDe_CTC_Type || list == ComboEn_CTC_Type;
  const bool toneValue = list == ComboDe_CTCSS || list == ComboDe_CDCSS ||
                         list == ComboEn_CTCSS || list == ComboEn_CDCSS;
  if (IsArrow(k)) {
    // a tone list drops down first; then the key moves the selection, which is written
    if ((toneType || toneValue) && !list->view()->isVisible()) list->showPopup();
    RunCommand([=] { StepList(list, k->key()); });
    return true;
  }
  if (!IsEnter(k)) return false;
  // Enter ends the list, dropped down or not: commit, the grid takes the focus, and a tone type
  // of CTCSS or DCS goes on to its value list.
  list->hidePopup();
  RunCommand([=, this] {
    SaveOldData();
    MSFlexGrid1[0]->setFocus();
    if (list == ComboDe_CTC_Type) ShowDecodeToneCombo(1);
    else if (list == ComboEn_CTC_Type) ShowEncodeToneCombo(1);
  });
  return true;
}

bool frmMain::ListEventFilter(QObject* watched, QEvent* e) {
  if (!MSFlexGrid1[0] || !MSFlexGrid1[2] || !TextFreRx) return false;
  for (int i : {0, 2}) {
    if (watched == MSFlexGrid1[i]->viewport() && e->type() == QEvent::Wheel) {
      return ModGrid::GridWheelProc(MSFlexGrid1[i], e);
    }
  }
  if (e->type() == QEvent::Show) {
    // Keys reach a list's own view while it is dropped down. The view is made when first asked
    // for (after its container, whose filter this one must come before), so it is watched from
    // the list's first showing on rather than from the start.
    auto* c = qobject_cast<QComboBox*>(watched);
    if (c && !c->property("viewWatched").toBool() &&
        std::find(cellEditors_.begin(), cellEditors_.end(), c) != cellEditors_.end()) {
      c->view()->installEventFilter(this);
      c->setProperty("viewWatched", true);
    }
    return false;
  }
  if (e->type() == QEvent::FocusIn) {
    // the text editors select all their text whenever they receive the focus
    for (QLineEdit* t : {TextFreRx, TextFreTx, TextName})
      if (watched == t) QTimer::singleShot(0, t, [t] { t->selectAll(); });
    return false;
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (watched == MSFlexGrid1[0]) return GridKeyDown(k);
  // a list editor's keys while it is dropped down arrive at its view
  for (QWidget* w : cellEditors_)
    if (auto* c = qobject_cast<QComboBox*>(w); c && watched == c->view())
      return EditorKey(c, k);
  if (watched == Text2 ||
      std::find(cellEditors_.begin(), cellEditors_.end(), watched) != cellEditors_.end())
    return EditorKey(watched, k);
  return false;
}

// ---------------------------------------------------------------- broadcast grid

void frmMain::BroadcastEnterCell() {
  FlexGrid* g = MSFlexGrid1[2];
  const int R = g->Row(), C = g->Col();
  if (R < 1 || C < 1) return;
  ModGlobeV::BroadcastCurRow = R;
  ModGlobeV::BroadcastCurCol = C;
  if (R == ModGlobeV::BroadcastEditRow && C == ModGlobeV::BroadcastEditCol && Text2->isVisible())
    return;
  // A text left in the hidden editor (another view, new data) is dropped, never written.
  if (Text2->isVisible()) SaveOldGridData(2);
  ModGlobeV::BroadcastEditRow = R;
  ModGlobeV::BroadcastEditCol = C;
  Text2->setGeometry(g->CellRect(R, C));
  Text2->setText(g->TextMatrix(R, C));
  Text2->show();
  Text2->raise();
  Text2->setFocus();
}

void frmMain::SaveOldGridData(int Index) {
  if (Index != 2 || ModGlobeV::BroadcastEditRow < 1 || ModGlobeV::BroadcastEditCol < 1) return;
  if (ModGlobeV::BroadcastEditRow > BroadcastMemoryCount) return;
  auto& e = ModGlobeV::WorkingRadioData.BroadcastMemory[ModGlobeV::BroadcastEditRow - 1];
  e.MemNo = static_cast<Integer>(ModGlobeV::BroadcastEditRow);
  const std::string t = Text2->text().toStdString();
  std::string s;
  if (!t.empty()) s = ModShowFreFun::FreqTextToDigits8(ModShowFreFun::FormatClampedFreq(t));
  s = ModShowFreFun::GetFixedText(s);
  if (!s.empty() && s != "FFFFFFFF") {
    e.Used = 1;
  } else if (ModGlobeV::BroadcastEditRow == BroadcastMemoryCount) {
    platform::MsgBox("TV VFO can't be null!", platform::vbOKOnly);
    return;
  } else {
    e.Used = 0;
  }
  e.Freq = s;
  MSFlexGrid1[2]->SetTextMatrix(ModGlobeV::BroadcastEditRow, ModGlobeV::BroadcastEditCol,
                                Q(ModShowFreFun::Digits8ToFreqText(s)));
}

// ---------------------------------------------------------------- File commands

// The commands themselves are shared with the second program (FileCommands).
void frmMain::mnuFileNew_Click() { files_->New(); }
void frmMain::MnuSetInit_Click() { files_->Initialise(); }
void frmMain::mnuFileOpen_Click() { files_->Open(); }
void frmMain::OpenFile() { files_->OpenFile(); }
void frmMain::mnuFileSave_Click() { files_->Save(); }
void frmMain::mnuFileSaveAs_Click() { files_->SaveAs(); }
void frmMain::SaveDataFile() { files_->SaveCurrent(); }

void frmMain::ShowFileCaption() {
  // the caption names the file in force
  setWindowTitle(Q("VQ_471[" + ModMain::ModelName + "][" + ModFunLang::GetLangText(2012) + ":" +
                   ModGlobeV::DataFileName + "]"));
}
