#pragma once
// The batch channel editor's item choice: 21 one-byte flags kept in the program folder's binary
// file "BatchFun.ini", so that the choice survives from one run to the next.
#include <array>
#include <cstdint>
#include <string>

namespace ModBatch {

constexpr int BatchItemCount = 21;
using BatchItemRecord = std::array<std::uint8_t, BatchItemCount>;

// Byte positions of the flags in the record (the order of the file, not of the dialog's items).
enum BatchItem : int {
  UseRxFreq = 0, UseTxFreq, UseRxTone, UseTxTone, UseName, UseStep, UseBandwidth, UseTxPower,
  UseSignalling, UseSquelch, UsePTTID, UseScrambler, UseBusyLock, UseFMAM, UseCustomCTCSS,
  UseTxProhibit, UseCompander, UseScanSkip, UseReverse, UseTalkAround, UseSMAMAuto
};

extern BatchItemRecord BatchItemFlags;  // 0 not chosen, anything else chosen

std::string BatchFilePath();

// Start-up: reads the record from "BatchFun.ini" and clears the SM/AM flag; when the file does not
// exist, sets the defaults and creates it. Errors end it silently.
void LoadBatchItems();
// Bytes 0 to 19 chosen, byte 20 not.
void SetDefaultItems();
// 1 when the flag byte is not 0, else 0.
int IsItemSelected(std::uint8_t flag);
// Writes the 21 bytes at the start of the file; a longer tail of an existing file is kept.
// False when the file cannot be written (the old file is then unchanged).
bool SaveBatchItems();

}  // namespace ModBatch
