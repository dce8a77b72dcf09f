#pragma once
// The production export: the export selections, the export map the packers mark while the export
// dialog is open, the table of memory channels in readable form, and the export file (".EPM").
//
// The export file is text in the ANSI code page (the Chinese captions in CP936), every line ended
// by CR LF: the line "R,9" (R rows of 9 columns), the 9·R cells one per line in double quotes
// ("caption|value"), the 1024 entries of the export map, then the 16384 bytes of the memory image,
// one decimal number per line.
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Model2::Mod_AutoTest {

// The export selection each packing unit consults.
enum ExportField : int {
  ExportChannels = 0,
  ExportOptions = 4,
  ExportDTMF = 6,
  ExportTwoTone = 7,
  ExportFiveTone = 8,
  ExportAlarm = 9,
  ExportBook = 10,
  ExportScan = 11,
};
constexpr int ExportFieldCount = 12;
constexpr int ExportColumns = 9;
constexpr int ExportCellCount = 4096;
constexpr int MaxExportRows = ExportCellCount / ExportColumns;

extern bool ExportDialogOpen;                            // while the export dialog is loaded
extern std::array<Integer, ExportFieldCount> ExportFields;  // the dialog's twelve selections (0/1)
extern std::array<std::uint8_t, Mod_CommSpeed::BlockCount> ExportBlockMap;  // 1 = block exported
extern std::array<std::string, ExportCellCount> ExportRows;  // cell (r, c) at 9·r + c, UTF-8
extern int ExportRowCount;                               // complete rows of the export table

// The default selections: the channels only.
void InitAutoTestItems();
// The export map cleared and no rows (the image blanking calls it while the dialog is open).
void ClearExportData();
// Marks the blocks of address .. address + length - 1 with 1: in the transfer plan while
// Mod_CommSpeed::PackForRadio is true, else in the export map.
void MarkAutoTestBlocks(long address, long length);
// One export row for a packed memory channel: the nine cells of the channel, its IDs being its
// number plus the display and the channel offset. Nothing while packing for the radio, and
// nothing once the table is full.
void AddChannelRow(const ChannelRecord& ch, int displayOffset, int channelOffset);
// Cell `column` of the row being added: caption, "|", value.
void SetExportCell(int column, const std::string& caption, const std::string& value);

// Column texts. Transmit frequency: the receive text for direction 0, the receive text minus
// (1) or plus (2) the offset, "" for other directions and without a receive frequency.
std::string GetFreqText(int direction, const std::string& offsetDigits, const std::string& rxText);
// "88.5" for CTCSS (type 1), "D023N" / "D023I" for DCS (type 2), else "Off".
std::string GetCodeText(int toneType, int ctcssIndex, int dcsValue, int dcsInverted);
std::string GetPowerText(int power);
std::string GetBandwidthText(int bandwidth);
// "DTMF-n" (the code counted from 1), "2Tone-n", "5Tone-n" (as stored), else "Off".
std::string GetSignalText(int signalling, int dtmfCode, int twoToneCode, int fiveToneCode);

// The bytes of the export file from the rows, the export map and the memory image.
std::vector<std::uint8_t> EPMFileBytes();
// Writes the export file, replacing the file at path as a whole. A failure shows
// "错误！文件无法操作！", leaves the old file as it was and returns false.
bool SaveEPMFile(const std::string& path);

}  // namespace Model2::Mod_AutoTest
