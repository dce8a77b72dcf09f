// The second program's channel list: the 204 rows drawn from the channel table, the one-row
// redraw, the channel editor opened on the current cell, and the channel clipboard commands.
#include "app/kit/FlexGrid.h"
#include "app/kit/Module1.h"
#include "app/shell/ModListText.h"
#include "common/model/Frequency.h"
#include "common/model/ModFunLang.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModFreDataFun.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModModel.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/shell/frmMain.h"
#include "platform/System.h"

#include <QComboBox>
#include <QTreeWidget>

#include <vector>

using Module1::LangId;

namespace Model2 {

namespace {

// Language texts arrive as std::string from the language module and are converted for the widgets
// here.
QString Lang(int id) { return QString::fromStdString(::ModFunLang::GetLangText(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor kHeaderText(0, 0, 155);
const QColor kLabelText(0, 0, 255);
const QColor kEvenRowBack(250, 250, 240);

// Passed to ModListText::ToneText as the highest CTCSS index that may be looked up in ComboCTCSS.
constexpr int kLastCtcss = 50;  // index of the last tone of ComboCTCSS

// Also decides the row numbering in InitShowListContent, where "VQ-519" is compared against this
// text.
std::string ShownModelName() {
  return ModModel::GetShowModelName(ModMain::RadioModel, ModMain::BandType);
}

}  // namespace

// ShowChannelRow reads rowTexts_ and never loads it, so every caller refreshes it first: once per
// full rebuild and once per single-row redraw.
void frmMain::LoadRowTexts() {
  rowTexts_ = {Lang(LangId(1202)), Lang(LangId(1203)), Lang(LangId(1204)),
               Lang(LangId(1221)), Lang(LangId(1205)), Lang(LangId(1206))};
}

// ---------------------------------------------------------------- full rebuild

void frmMain::ShowFileCaption() {
  // Builds a caption such as VQ_MB72[model:band][file label:path] from the shown model name, the
  // band text and ModGlobeV::DataFileName.
  setWindowTitle("VQ_MB72[" + Q(ShownModelName()) + ":" + Q(ModMain::BandText) + "][" +
                 Lang(LangId(2012)) + ":" + Q(ModGlobeV::DataFileName) + "]");
}

void frmMain::ShowListByData() {
  const QString shown = Q(ShownModelName());
  // The root node is renamed only when it exists, so a call made before LoadShowTree has built the
  // tree changes just the caption and the list.
  if (QTreeWidgetItem* root = NodeByKey("N0")) root->setText(0, shown);
  ShowFileCaption();

  // Repainting stays off while about 205 by 12 cells are rewritten. It is switched back on before
  // KeepCurrentCellInView, so the scroll position is worked out on a live grid.
  for (FlexGrid* g : MSFlexGrid1) g->SetRedraw(false);
  // This fills Combo1 with the band's step texts through LoadShowList, and ShowChannelRow needs
  // those texts. It must therefore run before the rows are drawn.
  InitShowListContent();

  // Entries in table order; where two entries carry the same number the first one is the
  // channel, as everywhere else.
  LoadRowTexts();
  FlexGrid* g = MSFlexGrid1[0];
  const auto store = ModDataDefine::WorkingStore();
  const int n = store.Used();
  std::vector<bool> drawn(GridRows, false);
  for (int i = 0; i < n; ++i) {
    const ChannelRecord& ch = store.entries[static_cast<std::size_t>(i)];
    // Entry numbers outside 1 to 204 are skipped. For a repeated number, only the first entry is
    // drawn: with two entries numbered 5, the second never reaches row 5.
    if (ch.ChannelNo < 1 || ch.ChannelNo >= GridRows || drawn[ch.ChannelNo]) continue;
    drawn[ch.ChannelNo] = true;
    ShowChannelRow(ch.ChannelNo, ch);
  }

  // The current cell ends on the VFO row, in the last column; the list shows it, also once the
  // window that is still being built has its final size.
  g->SetCurrentCell(GridRows - 1, GridCols - 1);
  for (FlexGrid* grid : MSFlexGrid1) grid->SetRedraw(true);
  g->KeepCurrentCellInView();
}

// Each of the three grids is reset, shown or not, so hidden grids 1 and 2 keep the same colours
// and current cell as the list.
void frmMain::InitShowListContent() {
  for (FlexGrid* g : MSFlexGrid1) {
    g->ClearTexts();
    for (int c = 0; c < GridCols; ++c) g->SetCellForeColor(0, c, kHeaderText);
    for (int r = 1; r < GridRows; ++r) {
      g->SetCellForeColor(r, 0, kLabelText);
      // Even rows get the pale background in every column except the label column, so rows 2, 4
      // and so on alternate with odd rows.
      if (r % 2 == 0)
        for (int c = 1; c < GridCols; ++c) g->SetCellBackColor(r, c, kEvenRowBack);
    }
    g->SetCurrentCell(GridRows - 1, GridCols - 1);
  }

  LoadShowList();

  // Row labels: "VQ-519" counts its memory channels from 1 and has no channel 200 to show;
  // every other model counts from 0.
  FlexGrid* g = MSFlexGrid1[0];
  const bool fromOne = ShownModelName() == "VQ-519";
  // Row 1 reads "1" for VQ-519 and "0" for any other model. Row MemoryChannelMax is then hidden by
  // height 0 or restored to the default height, because a previous model may have hidden it.
  for (int r = 1; r <= MemoryChannelMax; ++r) g->SetTextMatrix(r, 0, QString::number(fromOne ? r : r - 1));
  if (fromOne) g->SetRowHeight(MemoryChannelMax, 0);
  else g->SetRowHeightDefault(MemoryChannelMax);
  const char* special[] = {"PA", "PB", "CALL", "VFO"};
  for (int i = 0; i < 4; ++i) g->SetTextMatrix(PAChannelNo + i, 0, special[i]);
}

void frmMain::LoadShowList() {
  FlexGrid* g = MSFlexGrid1[0];
  // Columns 8 and 9 put the shared tone word above the receive and transmit words on two lines,
  // which fits the 500-twip header row set in Form_Load.
  const QString tone = Lang(LangId(1107));
  const std::pair<int, QString> headers[] = {
      {0, Lang(LangId(3006))}, {1, Lang(LangId(1101))}, {2, Lang(LangId(1140))},
      {3, Lang(LangId(1103))}, {4, Lang(LangId(1104))}, {5, Lang(LangId(1106))},
      {6, Lang(LangId(1108))}, {7, Lang(LangId(1109))}, {8, tone + "\n" + Lang(LangId(1112))},
      {9, tone + "\n" + Lang(LangId(1113))}, {10, Lang(LangId(1110))}};
  for (const auto& [c, t] : headers) g->SetTextMatrix(0, c, t);

  Combo1->clear();
  // Combo1 is rebuilt for ModMain::BandType on every full redraw, so a band change alters which
  // step index maps to which text.
  for (const std::string& t : ModShowFreFun::StepTexts(ModMain::BandType)) Combo1->addItem(Q(t));
  Combo1->hide();

  MSFlexGrid1[2]->SetTextMatrix(0, 0, "ID");
  MSFlexGrid1[2]->SetTextMatrix(0, 1, Lang(LangId(1101)));
}

// ---------------------------------------------------------------- rows

void frmMain::ShowChannelRow(int row, const ChannelRecord& ch) {
  FlexGrid* g = MSFlexGrid1[0];

  const QString rx = Q(ModShowFreFun::DigitsToFreqText(ch.RxFreq.text()));
  g->SetTextMatrix(row, 1, rx);

  // Direction 0 has no offset; without a receive frequency there is no transmit one either.
  QString tx = rx;
  // Any other direction, such as 0, copies the receive text into the transmit column unchanged.
  if (ch.Direction == 1 || ch.Direction == 2)
    tx = Q(ModShowFreFun::OffsetTxText(rx.toStdString(), ch.Direction, ch.Offset.text()));
  g->SetTextMatrix(row, 2, tx);

  g->SetTextMatrix(row, 3, Q(platform::AnsiToUtf8(ch.Name.text())));
  // A step index outside Combo1's items leaves the cell empty instead of failing.
  g->SetTextMatrix(row, 4, ch.Step >= 0 && ch.Step < Combo1->count() ? Combo1->itemText(ch.Step)
                                                                      : QString());
  // Values above 2 fall back to 20K: Bandwidth 5 becomes 1 and shows "20K". A negative value
  // matches neither 0 nor 1 and shows "12.5K".
  const int bw = ch.Bandwidth > 2 ? 1 : ch.Bandwidth;
  g->SetTextMatrix(row, 5, bw == 0 ? "25K" : bw == 1 ? "20K" : "12.5K");
  g->SetTextMatrix(row, 6, ch.Spare1 == 1 ? rowTexts_.spare1 : rowTexts_.spare0);
  // Power values other than 1 or 2, including 0 and out-of-range ones, show the high text.
  const int power = ch.TxPower == 1 || ch.TxPower == 2 ? ch.TxPower : 0;
  g->SetTextMatrix(row, 7, power == 1 ? rowTexts_.mid : power == 2 ? rowTexts_.low : rowTexts_.high);
  // tones above 50 have no item in the tone list
  auto tone = [&](int type, int ctcss, int dcs, int invert) {
    return ModListText::ToneText(*ComboCTCSS, *ComboDCS, type, ctcss, dcs, invert, kLastCtcss,
                                 rowTexts_.off);
  };
  g->SetTextMatrix(row, 8, tone(ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert));
  g->SetTextMatrix(row, 9, tone(ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert));
  g->SetTextMatrix(row, 10, ModListText::SignallingText(ch.Signalling, ch.DTMFCodeNo, ch.TwoToneNo,
                                                        ch.FiveToneNo, rowTexts_.off));
}

void frmMain::ClearChannelRow(int row) {
  for (int c = 1; c <= 10; ++c) MSFlexGrid1[0]->SetTextMatrix(row, c, QString());
}

void frmMain::ReShowGrid(int rIndex, int rRow, int /*rCol*/) {
  // Only grid 0 has channel rows, and row 0 is the header, so every other index or row is ignored.
  if (rIndex != 0 || rRow < 1 || rRow >= GridRows) return;
  LoadRowTexts();
  // A number with no entry in the working store empties the row, which is how a cut or delete
  // shows on screen.
  if (const ChannelRecord* ch = ModDataDefine::WorkingStore().Get(rRow))
    ShowChannelRow(rRow, *ch);
  else
    ClearChannelRow(rRow);
}

// ---------------------------------------------------------------- channel editor

void frmMain::MSFlexGrid1_DblClick(int Index) {
  if (Index != 0) return;
  const FlexGrid* g = MSFlexGrid1[0];
  const int col = g->Col();
  const int row = g->Row();
  // A click on the header row or the label column opens nothing.
  if (col <= 0 || row <= 0) return;
  // These globals must be set before the editor is built, because ShowChannelEditor opens it on
  // ModGlobeV::EditChannelNo.
  ModGlobeV::CurGridRow = row;
  ModGlobeV::CurGridCol = col;
  ModGlobeV::EditChannelNo = row;
  ShowChannelEditor();
}

void frmMain::MSFlexGrid1_KeyPress(int Index, int KeyAscii) {
  if (Index == 0 && KeyAscii == 13) MSFlexGrid1_DblClick(0);
}

void frmMain::mnuEditCH_Click() { MSFlexGrid1_DblClick(0); }

void frmMain::ShowChannelEditor() {
  FrmCHEdit dlg(this);
  // The editor's OK calls back here so that only the edited row is redrawn.
  dlg.ReShowGrid = [this](int grid, int row, int col) { ReShowGrid(grid, row, col); };
  dlg.Show();
}

// ---------------------------------------------------------------- clipboard commands

void frmMain::SetCHEdit(const QString& rType, int rIndex) {
  // The grid index is checked first because it selects both a grid and its ClipboardValid flag.
  if (rIndex < 0 || rIndex >= static_cast<int>(MSFlexGrid1.size())) return;
  const int r = MSFlexGrid1[rIndex]->Row();
  if (rType == "C") {
    // Copy leaves the channel unchanged, so it returns without a redraw.
    ModGlobeV::ClipboardValid[rIndex] = true;
    ModShowFreFun::CopyChannel(rIndex, r);
    return;
  }
  if (rType == "X") {
    ModGlobeV::ClipboardValid[rIndex] = true;
    ModShowFreFun::CutChannel(rIndex, r);
  } else if (rType == "V") {
    // A paste before any cut or copy on this grid does nothing.
    if (!ModGlobeV::ClipboardValid[rIndex]) return;
    ModShowFreFun::PasteChannel(rIndex, r);
  } else if (rType == "D") {
    ModFreDataFun::DeleteChannel(r);
  } else {
    return;
  }
  // The row is read again after the command, and the column argument is ignored by ReShowGrid.
  ReShowGrid(rIndex, MSFlexGrid1[rIndex]->Row(), 1);
}

// All four menu commands and their tool buttons act on the current row of the channel list, grid
// 0.
void frmMain::MnuCHCut_Click() { SetCHEdit("X", 0); }
void frmMain::MnuCHCopy_Click() { SetCHEdit("C", 0); }
void frmMain::MnuCHPaste_Click() { SetCHEdit("V", 0); }
void frmMain::MnuCHDelete_Click() { SetCHEdit("D", 0); }

}  // namespace Model2
