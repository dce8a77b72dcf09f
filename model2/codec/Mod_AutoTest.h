#pragma once
// What the packer needs of the production export: the export selections, the export map it marks
// while the export dialog is open, and the channel rows of the export table.
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/data/Records.h"

#include <array>
#include <cstdint>
#include <functional>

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

extern bool ExportDialogOpen;                            // while the export dialog is loaded
extern std::array<Integer, ExportFieldCount> ExportFields;  // the dialog's twelve selections (0/1)
extern std::array<std::uint8_t, Mod_CommSpeed::BlockCount> ExportBlockMap;  // 1 = block exported
extern int ExportRowCount;                               // complete rows of the export table

// Writes the cells of one channel row; set by the export, which owns the table.
extern std::function<void(const ChannelRecord&, int displayOffset, int channelOffset)> WriteChannelRow;

// The export map cleared and no rows (the image blanking calls it while the dialog is open).
void ClearExportData();
// Marks the blocks of address .. address + length - 1 with 1: in the transfer plan while
// Mod_CommSpeed::PackForRadio is true, else in the export map.
void MarkAutoTestBlocks(long address, long length);
// One export row for a packed memory channel; nothing while packing for the radio.
void AddChannelRow(const ChannelRecord& ch, int displayOffset, int channelOffset);

}  // namespace Model2::Mod_AutoTest
