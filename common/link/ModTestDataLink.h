#pragma once
// The calibration transfer of factory mode. A read session reads the calibration area (radio
// memory 0000h-001Fh, two 16-byte blocks) into ModTestData::TestData before the ordinary blocks. A
// write session opens the radio with the factory wake-up word, reads the calibration area (only
// bytes 0 and 1 are kept: they stay the radio's own), writes ModTestData::TestData back, and then
// opens the radio again with the ordinary wake-up command for the ordinary write. The calibration
// bytes never pass through the memory image.
#include "common/link/SessionHost.h"

#include <cstdint>

namespace ModTestData {

extern std::int32_t TestBlockAddr;  // radio address of the current calibration block
extern bool FactorySession;         // the running pass was opened with the factory word
extern bool CalibrationWritten;     // the last calibration block has been acknowledged

// Opens a write session with the factory wake-up word (state 1).
void StartFactoryComm();
void StartReadTestData();
// Requests the next calibration block, or hands back to the session when both are read.
void ReadNextTestBlock();
// A calibration-area frame (echo included): not in an information read, 'W', at least 22 bytes,
// address 0000h-0010h (a block reaching beyond 001Fh is refused), exact length, 06h at the end,
// checksum right. Always false while factory mode is off.
bool IsTestDataReply(const platform::Bytes& buffer);
// Stores the frame's 16 data bytes at its address.
void StoreTestBlock(const platform::Bytes& buffer);
// Stores only the bytes for addresses 0 and 1.
void StoreTestHeader(const platform::Bytes& buffer);
void StartWriteTestData();
// Sends the next calibration block, or marks the write done and hands back.
void WriteNextTestBlock();

// The calibration exchange as the session engine reaches it.
ModCommFun::CalibrationLink* Link();

}  // namespace ModTestData
