#pragma once
// The calibration transfer of factory mode. A read session reads the calibration area (radio
// memory from 0000h, 16-byte blocks) before the ordinary blocks and holds the bytes aside; they
// become the model's calibration bytes only when the read session ends successfully, so a read
// that fails leaves them as they were, like the rest of the data. A write session opens the radio
// with the factory wake-up word, reads the calibration area (only the bytes that belong to the
// radio are kept), writes the calibration bytes back, and then opens the radio again with the
// ordinary wake-up command for the ordinary write. The calibration bytes never pass through the
// memory image. What differs between the radio models is the transfer profile; the first model's
// (32 bytes, bytes 0 and 1 the radio's) is in force until a program chooses another.
#include "common/link/SessionHost.h"
#include "common/model/Records.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace ModTestData {

struct TransferProfile {
  std::span<Byte> data;         // the working calibration bytes: byte i is radio address i
  std::vector<int> radioBytes;  // the bytes a factory write takes over from the radio
  // Whether a factory write may send the bytes; when not, the write runs as an ordinary one and
  // leaves the radio's calibration alone. Null: always.
  std::function<bool()> bytesSet;
  // The bytes of a factory read have just become the working ones. Null: nothing more.
  std::function<void()> readApplied;
};
// The first model's: ModTestData::TestData, bytes 0 and 1 the radio's, always sent.
TransferProfile FirstModelTransfer();

extern std::int32_t TestBlockAddr;  // radio address of the current calibration block
extern bool FactorySession;         // the running pass was opened with the factory word
extern bool CalibrationWritten;     // the last calibration block has been acknowledged

// Opens a write session with the factory wake-up word (state 1); when the profile says the bytes
// are not set, an ordinary write session instead.
void StartFactoryComm();
void StartReadTestData();
// Requests the next calibration block, or hands back to the session when all are read.
void ReadNextTestBlock();
// A calibration-area frame (echo included): not in an information read, 'W', at least 22 bytes,
// a block inside the calibration area (one reaching beyond it is refused), exact length, 06h at
// the end, checksum right. Always false while factory mode is off.
bool IsTestDataReply(const platform::Bytes& buffer);
// Stores the frame's 16 data bytes at its address, among the bytes held aside for the end of the
// read.
void StoreTestBlock(const platform::Bytes& buffer);
// The read session has ended successfully: when it read the whole calibration area, the bytes
// held aside become the working ones (and the profile hears of it).
void ApplyReadBytes();
// Stores only the bytes that belong to the radio.
void StoreTestHeader(const platform::Bytes& buffer);
void StartWriteTestData();
// Sends the next calibration block, or marks the write done and hands back.
void WriteNextTestBlock();

// The calibration exchange as the session engine reaches it: with the first model's profile, or
// with the one given (which must outlive the sessions); the profile stays in force for the
// routines above until the next call.
ModCommFun::CalibrationLink* Link();
ModCommFun::CalibrationLink* Link(const TransferProfile& profile);

}  // namespace ModTestData
