#pragma once
// The second model's configuration records. Every field is listed in fields() in the order the data
// file stores it and is packed by the shared packer (common/model/Pack.h); the packed sizes are
// fixed (RadioDataRecord 8,615 bytes, ChannelRecord 108). Sub-records whose layout is the first
// model's (DTMF codes, two-tone and five-tone entries, book entries, radio information) are the
// same types; an entry is unused when its IsEmpty word is 1.
//
// The channel table has 204 entries; a channel's row is its ChannelNo: 1-200 memory channels,
// then PA, PB, CALL and VFO, which follow from the table size.
#include "common/model/Records.h"

#include <array>

namespace Model2 {

using ::Byte;
using ::Integer;

constexpr int ChannelTableSize = 204;
constexpr int VfoChannelNo = ChannelTableSize;       // 204
constexpr int CallChannelNo = ChannelTableSize - 1;  // 203
constexpr int PBChannelNo = ChannelTableSize - 2;    // 202
constexpr int PAChannelNo = ChannelTableSize - 3;    // 201
constexpr int MemoryChannelMax = ChannelTableSize - 4;  // 200
constexpr int CommBookSize = 128;
constexpr int TwoToneEntryCount = 32;
constexpr int FiveToneEntryCount = 100;
constexpr int FiveToneInfoCodeCount = 8;
constexpr int OptionValueCount = 23;
constexpr int KeyCount = 12;

using ::DTMFCode;
using ::DTMFRecord;
using ::DTMFShortCode;
using ::FiveToneEntry;
using ::FiveToneInfoCode;
using ::TwoToneEntry;
using ::CommBookEntry;
using ::RadioInfoRecord;

using TwoToneRecord = ::TwoToneTable<TwoToneEntryCount>;  // 568 bytes; code k is Entries[k]

struct FiveToneData {  // 5,607 bytes
  Byte Spare = 0;       // mode byte
  Byte Response = 0;
  Byte Standard = 0;
  Byte IDLength = 0;
  Byte ToneLength = 0;  // 10 ms units
  FixedText<6> OwnID;
  Byte Timing1 = 0;
  Byte Timing2 = 0;
  Byte Timing3 = 0;
  Byte Timing4 = 0;
  Integer Delay1 = 0;   // first-digit delay
  Integer Delay2 = 0;   // pause time
  Integer PauseDigit = 0;
  Integer SideTone = 0;
  Integer SpecialSeparator = 0;
  std::array<FiveToneInfoCode, FiveToneInfoCodeCount> InfoCodes{};  // info code k+1 is [k]
  FiveToneEntry PTTIDBegin;
  FiveToneEntry PTTIDEnd;
  std::array<FiveToneEntry, FiveToneEntryCount> Entries{};  // code number k is Entries[k]
  VQ_FIELDS(Spare, Response, Standard, IDLength, ToneLength, OwnID, Timing1, Timing2, Timing3,
            Timing4, Delay1, Delay2, PauseDigit, SideTone, SpecialSeparator, InfoCodes, PTTIDBegin,
            PTTIDEnd, Entries)
  bool operator==(const FiveToneData&) const = default;
};

struct OptionRecord {  // 87 bytes
  // List indexes or check values of the option dialog's controls, in the order Combo1(0), (1),
  // (2) (a channel number minus one), (3), (5), (18), (7), (8), (9), (10), (11), (12), (14),
  // Check1(3), Combo1(15), Check1(0), (1), (2), Combo1(16), (17), (4), (6), (13).
  std::array<Integer, OptionValueCount> OptionValues{};
  Integer Spare = 0;
  // Programmable keys: position of the function in the dialog's function list minus one, 255 for
  // the list's first item.
  std::array<Integer, KeyCount> Keys{};
  FixedText<7> PowerOnText;
  Integer PowerOnPasswordOn = 0;
  FixedText<6> PowerOnPassword;
  VQ_FIELDS(OptionValues, Spare, Keys, PowerOnText, PowerOnPasswordOn, PowerOnPassword)
  bool operator==(const OptionRecord&) const = default;
};

struct ScanRecord {  // 14 bytes
  Byte Mode = 0;
  Byte PriorityMode = 0;
  Byte Revert = 0;
  Byte ResumeA = 0;
  Byte ResumeB = 0;
  Byte RxDelay = 0;
  Byte TxDelay = 0;
  Byte ScanType = 0;
  Byte Beep = 0;
  Byte WaitTime = 0;
  Byte ChannelRef1 = 0;
  Byte ChannelRef2 = 0;  // priority channel 1: a channel number, 0 = none
  Byte ChannelRef3 = 0;
  Byte ChannelRef4 = 0;  // priority channel 2
  VQ_FIELDS(Mode, PriorityMode, Revert, ResumeA, ResumeB, RxDelay, TxDelay, ScanType, Beep,
            WaitTime, ChannelRef1, ChannelRef2, ChannelRef3, ChannelRef4)
  bool operator==(const ScanRecord&) const = default;
};

struct AlertRecord {  // 12 bytes
  Byte Mode = 0;
  Byte IDType = 0;
  Byte IDGroup = 0;  // a five-tone code number when IDType is 2
  Byte AlarmTime = 0;
  Byte TxTime = 0;
  Byte RxTime = 0;
  Byte ChannelSelect = 0;
  Byte EmgChannel = 0;  // channel number minus one, FFh = none
  Byte Cycle = 0;
  Byte AutoDetect = 0;
  Byte PreAlert = 0;
  Byte LoneWorkerTime = 0;
  VQ_FIELDS(Mode, IDType, IDGroup, AlarmTime, TxTime, RxTime, ChannelSelect, EmgChannel, Cycle,
            AutoDetect, PreAlert, LoneWorkerTime)
  bool operator==(const AlertRecord&) const = default;
};

struct SignalSettingsRecord {  // 6,815 bytes
  DTMFRecord DTMF;
  TwoToneRecord TwoTone;
  FiveToneData FiveTone;
  OptionRecord Option;
  ScanRecord Scan;
  AlertRecord Alert;
  VQ_FIELDS(DTMF, TwoTone, FiveTone, Option, Scan, Alert)
  bool operator==(const SignalSettingsRecord&) const = default;
};

using CommBookTable = std::array<CommBookEntry, CommBookSize>;  // 1,792 bytes

struct ChannelRecord {  // 108 bytes
  Integer ChannelNo = 0;  // the list row: 1-200, 201 PA, 202 PB, 203 CALL, 204 VFO
  Integer Valid = 0;      // 1 = holds data
  Integer ScanSkip = 0;
  FixedText<9> RxFreq;    // 10 Hz units, "FFFFFFFFF" = none
  FixedText<9> Offset;
  FixedText<7> Name;
  Integer Step = 0;
  Integer TxProhibit = 0;
  Integer Bandwidth = 0;
  Integer TxDCSInvert = 0;
  Integer TxDCSHigh = 0;  // written by the image codec only
  Integer Spare1 = 0;
  Integer Spare2 = 0;
  Integer Spare3 = 0;
  Integer Direction = 0;  // 0 no offset, 1 minus, 2 plus
  Integer TxPower = 0;
  Integer TalkAround = 0;
  Integer RxDCSInvert = 0;
  Integer RxDCSHigh = 0;  // written by the image codec only
  Integer Compander = 0;
  Integer Spare4 = 0;
  Integer TxToneType = 0;
  Integer RxToneType = 0;
  Integer TxCTCSS = 0;
  Integer RxCTCSS = 0;
  Integer TxDCS = 0;
  Integer RxDCS = 0;
  Integer Signalling = 0;  // 0 off, 1 DTMF, 2 two-tone, 3 five-tone
  Integer Spare5 = 0;
  Integer TwoToneNo = 0;   // 0-31
  Integer FiveToneNo = 0;  // 0-99
  Integer Spare6 = 0;
  Integer Reverse = 0;
  Integer Scrambler = 0;
  Integer DTMFPTTID = 0;
  Integer FiveTonePTTID = 0;
  Integer Squelch = 0;
  Integer DTMFCodeNo = 0;
  Integer ExtraDisplay = 0;
  Integer BusyLock = 0;
  Integer Spare7 = 0;
  Integer PTTIDDecode = 0;
  FixedText<5> PTTIDCode;
  VQ_FIELDS(ChannelNo, Valid, ScanSkip, RxFreq, Offset, Name, Step, TxProhibit, Bandwidth,
            TxDCSInvert, TxDCSHigh, Spare1, Spare2, Spare3, Direction, TxPower, TalkAround,
            RxDCSInvert, RxDCSHigh, Compander, Spare4, TxToneType, RxToneType, TxCTCSS, RxCTCSS,
            TxDCS, RxDCS, Signalling, Spare5, TwoToneNo, FiveToneNo, Spare6, Reverse, Scrambler,
            DTMFPTTID, FiveTonePTTID, Squelch, DTMFCodeNo, ExtraDisplay, BusyLock, Spare7,
            PTTIDDecode, PTTIDCode)
  bool operator==(const ChannelRecord&) const = default;
};

struct RadioDataRecord {  // 8,615 bytes
  Integer BandType = 0;
  SignalSettingsRecord Signal;
  Integer ChannelCount = 0;  // used entries at the start of the channel table, 0-204
  CommBookTable CommBook{};
  Byte FiveToneDecodeTime = 0;
  Byte KeyLock = 0;
  Byte AlarmKey = 0;
  Byte UpDownKeyLock = 0;
  VQ_FIELDS(BandType, Signal, ChannelCount, CommBook, FiveToneDecodeTime, KeyLock, AlarmKey,
            UpDownKeyLock)
  bool operator==(const RadioDataRecord&) const = default;
};

using ChannelTable = std::array<ChannelRecord, ChannelTableSize>;

}  // namespace Model2
