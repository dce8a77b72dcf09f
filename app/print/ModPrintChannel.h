#pragma once
// The channel section both programs print: the used channels of the channel table in ascending
// order of number, five blocks of eleven lines to a page, each page begun with the header and the
// heading (text 3009) and ended with the footer; with no channel one page of header, heading and
// footer. A block is its title line (text 1751, a blank and the channel's title) and ten label /
// value rows. Labels and listed settings are the program's channel editor's own, loaded hidden
// for the section: a label is the caption the editor gives the control, a listed setting the
// entry of the editor's list at the stored index (empty where the list has none).
//
// What differs between the programs is in ChannelBlockRules: the channel's title, the text of
// CTCSS index 51, whether row 6 also shows the five-tone PTT-ID, and row 10 (scan skip).
#include "app/print/ModPrint.h"
#include "app/print/ReportPrinter.h"
#include "common/model/ModShowFreFun.h"
#include "platform/System.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class FrmCHEditBase;
class QComboBox;
class QLabel;

namespace ModPrint {

constexpr int ChannelsPerPage = 5;

// What a block prints of one channel; the frequency texts as the program shows them.
struct ChannelFields {
  QString rxFreq;  // "000.00000", empty for none
  QString offset;  // "0.00000"
  QString name;
  int direction, step, bandwidth, txPower;
  int rxToneType, rxCTCSS, rxDCS, rxDCSInvert;
  int txToneType, txCTCSS, txDCS, txDCSInvert;
  int signalling, dtmfCodeNo, twoToneNo, fiveToneNo;
  int squelch, dtmfPTTID, fiveTonePTTID, busyLock, scrambler;
  int txProhibit, compander, reverse, talkAround, scanSkip;
};

// The fields of a channel record of either model; rxFreq is the program's text of its receive
// frequency.
template <class Channel>
ChannelFields FieldsOf(const Channel& c, const QString& rxFreq) {
  ChannelFields f{rxFreq,
                  QString::fromStdString(ModShowFreFun::DigitsToOffsetText(c.Offset.text())),
                  QString::fromStdString(platform::AnsiToUtf8(ModShowFreFun::GetFixedText(c.Name))),
                  c.Direction,  c.Step,       c.Bandwidth,   c.TxPower,
                  c.RxToneType, c.RxCTCSS,    c.RxDCS,       c.RxDCSInvert,
                  c.TxToneType, c.TxCTCSS,    c.TxDCS,       c.TxDCSInvert,
                  c.Signalling, c.DTMFCodeNo, c.TwoToneNo,   c.FiveToneNo,
                  c.Squelch,    c.DTMFPTTID,  0,             c.BusyLock,   c.Scrambler,
                  c.TxProhibit, c.Compander,  c.Reverse,     c.TalkAround, c.ScanSkip};
  // the first model's channel has no five-tone PTT-ID
  if constexpr (requires { c.FiveTonePTTID; }) f.fiveTonePTTID = c.FiveTonePTTID;
  return f;
}

// The numbers of the used entries of a table, ascending.
template <class Channel>
std::vector<int> SortedChannelNumbers(std::span<const Channel> used) {
  std::vector<int> list;
  for (const Channel& c : used) list.push_back(c.ChannelNo);
  std::sort(list.begin(), list.end());
  return list;
}

// The first used entry with that number; a listed number always has one.
template <class Channel>
const Channel& UsedChannel(std::span<const Channel> used, int channelNo) {
  for (const Channel& c : used)
    if (c.ChannelNo == channelNo) return c;
  throw PrintError("a listed channel is missing");
}

// The channel editor loaded for the section: its shared controls, its lists Combo1 and their
// labels Label2.
struct ChannelEditorControls {
  const FrmCHEditBase* editor;
  std::span<QComboBox* const> lists;
  std::span<QLabel* const> labels;
};

// How a program words a block.
struct ChannelBlockRules {
  // The title after text 1751 and a blank.
  std::function<QString(int channelNo)> Title;
  // CTCSS index 51: the custom-tone text 4031 (true) or an empty text (false).
  bool CustomToneAt51;
  // Row 6 also holds the five-tone PTT-ID (Label2(8), Combo1(8)).
  bool FiveTonePTTIDRow;
  // Row 10: the scan-skip label and value.
  std::function<std::pair<QString, QString>(const ChannelEditorControls&, int scanSkip)>
      ScanSkipRow;
};

// One block: the title line and the ten rows.
void PrintChannelBlock(int channelNo, const ChannelFields& ch, const ChannelEditorControls& e,
                       const ChannelBlockRules& rules);

// The section's pages for the sorted channel numbers: before the first page loadEditor, then for
// each page the header, the heading, printBlocks(page) and the footer with a new page; with no
// channel one page of header, heading and footer, and no editor.
void PrintChannelPages(const std::vector<int>& sorted, const std::function<void()>& loadEditor,
                       const std::function<void(int page)>& printBlocks);

}  // namespace ModPrint
