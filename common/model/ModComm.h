#pragma once
// The radio's memory image and the codec between it and the configuration records.
//
// The session reads blocks into CommData and writes blocks from it; the codec translates only
// around a session: InitCommData blanks the image, SetCommData packs the working records into it
// before a write, GetCommData unpacks it after a successful read. Packing units that fail show
// their fixed English message, clear ModGlobeV::CommDataOK and stop; unpacking never fails.
#include "common/model/Records.h"

#include <array>
#include <cstdint>

namespace ModComm {

constexpr int CommDataSize = 0x8000;  // 32 KB
extern std::array<std::uint8_t, CommDataSize> CommData;

// Image addresses of the units.
constexpr int AddrChannelFlags = 0x0100;    // one nibble per channel slot 0-767
constexpr int AddrOption = 0x0280;
constexpr int AddrPowerOnPassword = 0x02D0;
constexpr int AddrDTMF = 0x02E0;
constexpr int AddrDTMFKill = 0x02F0;
constexpr int AddrDTMFStun = 0x02F8;
constexpr int AddrTwoToneHeader = 0x0300;
constexpr int AddrFiveTone = 0x0320;
constexpr int AddrDTMFPTTIDBegin = 0x0340;
constexpr int AddrDTMFPTTIDEnd = 0x0350;
constexpr int AddrFiveTonePTTIDBegin = 0x0360;
constexpr int AddrFiveTonePTTIDEnd = 0x0370;
constexpr int AddrFiveToneBitmap = 0x0380;  // 13 bytes, 100 bits
constexpr int AddrTwoToneBitmap = 0x038D;   // 3 bytes, 24 bits
constexpr int AddrAlert = 0x03A0;
constexpr int AddrScan = 0x03B0;
constexpr int AddrUserTones = 0x03C0;
constexpr int AddrPowerOnText = 0x03E0;
constexpr int AddrDTMFMemories = 0x0400;
constexpr int AddrHyperChannels = 0x0540;
constexpr int AddrHyperHeader1 = 0x08A0;
constexpr int AddrHyperHeader2 = 0x08C0;
constexpr int AddrInfoCodes = 0x0900;
constexpr int AddrTwoToneEntries = 0x0B00;
constexpr int AddrNotes = 0x0C80;
constexpr int AddrFiveToneEntries = 0x0D00;
constexpr int AddrBookIDs = 0x1980;
constexpr int AddrBookNames = 0x1CA0;
constexpr int AddrChannels = 0x2000;        // normal channels, then the limit channels
constexpr int ChannelBlockSize = 32;

// --- Driver ---------------------------------------------------------------------------------
// Writes the blank pattern (0000h-000Fh keep their bytes).
void InitCommData();
// Packs the working records into a freshly blanked image, unit by unit; a failing unit clears
// ModGlobeV::CommDataOK after showing its message, and the units after it run as the order rules
// say. The caller sets CommDataOK to true before and starts a write only if it stays true.
void SetCommData();
// Unpacks the image into the working records (after ApplyRadioBand).
void GetCommData();
// The radio's band type replaces the data's; band texts and limits follow it.
void ApplyRadioBand();
// Decodes the information area into ModGlobeV::RadioInfo.
void GetRadioInfoFromComm();

void SetCommDataBySettings();
void GetCommDataBySettings();

// --- Channels ---------------------------------------------------------------------------------
void SetCommDataByFrequency();
// Packs one channel into slot 0-791 (0-757 normal, 758-767 limit, 768-791 hyper); other slots
// write nothing. Sets the record's TxDCSHigh and RxDCSHigh. Throws PackError on a value that does
// not fit the image.
void SetChannelCommData(int slot, ChannelRecord& channel);
void GetCommDataByFrequency();
// Decodes one block: kind 0 number 1-758, kind 1 number 759-768, kinds 2 and 3 hyper number 1-12.
void GetChannelCommData(int number, int scanSkip, int listKind);

// --- DTMF and two-tone ------------------------------------------------------------------------
void SetCommDataByDTMF();
void GetCommDataByDTMF();
void SetCommDataBy2Tone();
void GetCommDataBy2Tone();

// --- Five-tone ----------------------------------------------------------------------------------
void SetCommDataBy5Tone();
void GetCommDataBy5Tone();
void SetInfoCodeCommData(const FiveToneInfoCode& code, int address);
void GetInfoCodeCommData(FiveToneInfoCode& code, int address);
// withName = 1 for a code-list entry, 0 for a PTT-ID code.
void SetFiveToneEntryCommData(const FiveToneEntry& entry, int address, int withName);
void GetFiveToneEntryCommData(FiveToneEntry& entry, int address, int withName);

// --- Options, scan, alarm, hyper headers, notes, book ------------------------------------------
void SetCommDataByOption();
void GetCommDataByOption();
void SetCommDataByScan();
void GetCommDataByScan();
void SetCommDataByAlert();
void GetCommDataByAlert();
void SetCommDataByHyper(int setNo);  // 1 or 2
void GetCommDataByHyper(int setNo);
void SetCommDataByNote();
void GetCommDataByNote();
void SetCommDataByDTMFCommuBook();
void GetCommDataByDTMFCommuBook();

}  // namespace ModComm
