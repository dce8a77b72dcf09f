/*
 * Collects the production export while the export dialog is open. The packers call
 * MarkAutoTestBlocks, which marks ExportBlockMap instead of the transfer plan whenever
 * PackForRadio is false. Channel packing adds readable rows through AddChannelRow, whose cells
 * SetExportCell stores at 9·row + column, using the Get*Text helpers for each column.
 * ClearExportData resets the map and the rows before a repack, and SaveEPMFile writes the rows,
 * the map and the memory image through EPMFileBytes.
 */
#include "model2/codec/Mod_AutoTest.h"

#include "common/model/ModPubFun.h"
#include "common/model/ModToneTable.h"
#include "model2/codec/ModComm.h"
#include "model2/data/ModShowFreFun.h"
#include "platform/AtomicFile.h"
#include "platform/MsgBox.h"
#include "platform/System.h"

#include <algorithm>

namespace Model2::Mod_AutoTest {

bool ExportDialogOpen = false;
// Only element 0 (ExportChannels) starts as 1, which is the same state InitAutoTestItems sets.
std::array<Integer, ExportFieldCount> ExportFields{1};
std::array<std::uint8_t, Mod_CommSpeed::BlockCount> ExportBlockMap{};
std::array<std::string, ExportCellCount> ExportRows;
int ExportRowCount = 0;

void InitAutoTestItems() {
  ExportFields.fill(0);
  ExportFields[ExportChannels] = 1;
}

void ClearExportData() {
  ExportBlockMap.fill(0);
  ExportRowCount = 0;
}

void MarkAutoTestBlocks(long address, long length) {
  if (Mod_CommSpeed::PackForRadio)
    Mod_CommSpeed::MarkBlockRange(address, length, 1);
  else
    Mod_CommSpeed::MarkBlocks(ExportBlockMap, address, length, 1);
}

void SetExportCell(int column, const std::string& caption, const std::string& value) {
  const long cell = static_cast<long>(ExportColumns) * ExportRowCount + column;
  // Columns outside 0-8 and cells past the array are dropped silently; with 455 rows at most, the
  // last cell used is 454·9 + 8 = 4094.
  if (column < 0 || column >= ExportColumns || cell >= ExportCellCount) return;
  ExportRows[static_cast<std::size_t>(cell)] = caption + "|" + value;
}

void AddChannelRow(const ChannelRecord& ch, int displayOffset, int channelOffset) {
  // The row count rises only after all nine cells are set, so ExportRowCount counts complete rows
  // only.
  if (Mod_CommSpeed::PackForRadio || ExportRowCount >= MaxExportRows) return;
  const std::string rx = ModShowFreFun::DigitsToFreqText(ch.RxFreq.text());
  SetExportCell(0, "显示信道ID", std::to_string(ch.ChannelNo + displayOffset));
  SetExportCell(1, "通信信道ID", std::to_string(ch.ChannelNo + channelOffset));
  SetExportCell(2, "接收频率", rx);
  SetExportCell(3, "发射频率", GetFreqText(ch.Direction, ch.Offset.text(), rx));
  SetExportCell(4, "解码", GetCodeText(ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert));
  SetExportCell(5, "编码", GetCodeText(ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert));
  SetExportCell(6, "功率", GetPowerText(ch.TxPower));
  SetExportCell(7, "宽窄带", GetBandwidthText(ch.Bandwidth));
  SetExportCell(8, "可选信令",
                GetSignalText(ch.Signalling, ch.DTMFCodeNo, ch.TwoToneNo, ch.FiveToneNo));
  ++ExportRowCount;
}

std::string GetFreqText(int direction, const std::string& offsetDigits, const std::string& rxText) {
  if (direction == 0) return rxText;
  return ModShowFreFun::OffsetTxText(rxText, direction, offsetDigits);
}

std::string GetCodeText(int toneType, int ctcssIndex, int dcsValue, int dcsInverted) {
  switch (toneType) {
    case 1: return ::ModToneTable::CTCSSText(ctcssIndex);
    // An inverted code ends in "I", any other in "N", after the value written as three octal
    // digits.
    case 2: return "D" + ::ModPubFun::ValueToOctText(dcsValue, 3) + (dcsInverted != 0 ? "I" : "N");
    default: return "Off";
  }
}

std::string GetPowerText(int power) {
  switch (power) {
    case 0: return "高";
    case 1: return "中";
    // Any power other than 0 or 1 shows as low; bandwidth likewise falls back to narrow.
    default: return "低";
  }
}

std::string GetBandwidthText(int bandwidth) {
  switch (bandwidth) {
    case 0: return "宽带";
    case 1: return "中带";
    default: return "窄带";
  }
}

std::string GetSignalText(int signalling, int dtmfCode, int twoToneCode, int fiveToneCode) {
  switch (signalling) {
    // Only the DTMF code is shown counted from 1; the tone codes appear as stored.
    case 1: return "DTMF-" + std::to_string(dtmfCode + 1);
    case 2: return "2Tone-" + std::to_string(twoToneCode);
    case 3: return "5Tone-" + std::to_string(fiveToneCode);
    default: return "Off";
  }
}

std::vector<std::uint8_t> EPMFileBytes() {
  std::string text;
  text.reserve(6 * (Mod_CommSpeed::BlockCount + ModComm::CommDataSize));
  auto line = [&text](const std::string& s) {
    text += s;
    text += "\r\n";
  };
  // Clamping keeps rows·9 within the 4096 cells even if ExportRowCount was set out of range.
  const int rows = std::clamp(ExportRowCount, 0, MaxExportRows);
  line(std::to_string(rows) + "," + std::to_string(ExportColumns));
  for (int cell = 0; cell < rows * ExportColumns; ++cell)
    line("\"" + platform::Utf8ToAnsi(ExportRows[static_cast<std::size_t>(cell)]) + "\"");
  for (std::uint8_t b : ExportBlockMap) line(std::to_string(b));
  for (std::uint8_t b : ModComm::CommData) line(std::to_string(b));
  return {text.begin(), text.end()};
}

bool SaveEPMFile(const std::string& path) {
  // An empty path fails with the same message as a failed write.
  if (!path.empty() && platform::WriteFileAtomic(path, EPMFileBytes())) return true;
  platform::MsgBox("错误！文件无法操作！", platform::vbOKOnly);
  return false;
}

}  // namespace Model2::Mod_AutoTest
