#include "model2/codec/Mod_AutoTest.h"

namespace Model2::Mod_AutoTest {

bool ExportDialogOpen = false;
std::array<Integer, ExportFieldCount> ExportFields{1};
std::array<std::uint8_t, Mod_CommSpeed::BlockCount> ExportBlockMap{};
int ExportRowCount = 0;
std::function<void(const ChannelRecord&, int, int)> WriteChannelRow;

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

void AddChannelRow(const ChannelRecord& ch, int displayOffset, int channelOffset) {
  if (Mod_CommSpeed::PackForRadio) return;
  if (WriteChannelRow) WriteChannelRow(ch, displayOffset, channelOffset);
  ++ExportRowCount;
}

}  // namespace Model2::Mod_AutoTest
