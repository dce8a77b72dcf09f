#pragma once
// The second model's 16 KB memory image and the codec between it and the records.
//
// InitCommData blanks the image at the start of every session and of the production export;
// SetCommData packs the working records into it (a write at its block-transfer pass, the export)
// and marks the blocks it fills, in the transfer plan when packing for the radio and in the export
// map for the export; GetCommData unpacks it after a successful read, right after ApplyRadioBand.
// Packing units that fail show their fixed English message, clear ModGlobeV::CommDataOK and stop;
// unpacking never fails.
#include "model2/data/Records.h"

#include <array>
#include <cstdint>

namespace Model2::ModComm {

constexpr int CommDataSize = 0x4000;  // 16 KB
extern std::array<std::uint8_t, CommDataSize> CommData;

// Image addresses of the units.
constexpr int AddrPresenceBits = 0x0100;  // bit set = channel absent (memory channels, PA, PB)
constexpr int AddrScanBits = 0x0120;      // bit set = scan skip
constexpr int AddrPowerOnPassword = 0x0210;
constexpr int AddrKeyLock = 0x021A;
constexpr int AddrOption = 0x0220;
constexpr int AddrKeys = 0x0240;
constexpr int AddrSlotPB = 0x0260;
constexpr int AddrSlotPA = 0x0280;
constexpr int AddrSlotCall = 0x02A0;
constexpr int AddrSlotVfo = 0x02C0;
constexpr int AddrDTMF = 0x02E0;
constexpr int AddrTwoToneHeader = 0x0300;
constexpr int AddrFiveTone = 0x0320;
constexpr int AddrDTMFPTTID = 0x0340;        // begin and end codes
constexpr int AddrFiveTonePTTIDBegin = 0x0360;
constexpr int AddrFiveTonePTTIDEnd = 0x0370;
constexpr int AddrTwoToneBitmap = 0x0380;   // 32 entries
constexpr int AddrFiveToneBitmap = 0x0390;  // 100 entries
constexpr int AddrAlert = 0x03A0;
constexpr int AddrScan = 0x03B0;
constexpr int AddrPowerOnText = 0x03E0;
constexpr int AddrDTMFMemories = 0x0400;
constexpr int AddrInfoCodes = 0x0500;
constexpr int AddrPTTIDDigits = 0x0600;     // 5 bytes per memory channel, never transferred
constexpr int AddrTwoToneEntries = 0x0B00;   // 16 bytes each
constexpr int AddrFiveToneEntries = 0x0D00;  // 32 bytes each
constexpr int AddrBookIDs = 0x1980;
constexpr int AddrBookNames = 0x1C00;
constexpr int AddrChannels = 0x2000;        // memory channel n at 2000h + 32 (n - 1)
constexpr int ChannelSlotSize = 32;

// --- Driver ---------------------------------------------------------------------------------
// Writes the blank pattern (0000h-000Fh keep their bytes); while the export dialog is open it
// also clears the export map and rows.
void InitCommData();
// Packs scan, alarm and channels, then (when the channels packed) options, five-tone, two-tone,
// DTMF and book, each only while ModGlobeV::CommDataOK stays true. The caller sets CommDataOK
// true before; the result is CommDataOK.
bool SetCommData();
void SetCommDataBySettings();
// Unpacks the whole image into the working records and the channel table.
void GetCommData();
void GetCommDataBySettings();
// The band the radio reported becomes the band of the data; the limits follow it.
void ApplyRadioBand();
// Decodes the information area 0017h-00FFh into ModGlobeV::RadioInfo.
void GetRadioInfoFromComm();
// The marking rule: true when packing for the radio, or for the export when the unit's export
// selection `flag` is set.
bool IsMarkBlockNeeded(int flag);

// --- Units ------------------------------------------------------------------------------------
void SetCommDataByFrequency();
void GetCommDataByFrequency();
void SetCommDataByDTMF();
void GetCommDataByDTMF();
void SetCommDataBy2Tone();
void GetCommDataBy2Tone();
void SetCommDataBy5Tone();
void GetCommDataBy5Tone();
// One five-tone entry (withName 1) or PTT-ID code (withName 0) at an image address; one decode
// information code. The setters throw on a code digit that is not hexadecimal.
void SetFiveToneEntryCommData(const FiveToneEntry& entry, int address, int withName);
void GetFiveToneEntryCommData(FiveToneEntry& entry, int address, int withName);
void SetInfoCodeCommData(const FiveToneInfoCode& info, int address);
void GetInfoCodeCommData(FiveToneInfoCode& info, int address);
void SetCommDataByOption();
void GetCommDataByOption();
void SetCommDataByScan();
void GetCommDataByScan();
void SetCommDataByAlert();
void GetCommDataByAlert();
void SetCommDataByDTMFCommuBook();
void GetCommDataByDTMFCommuBook();

}  // namespace Model2::ModComm
