#pragma once
// The first model's configuration records. Every field is listed in fields() in the order the data
// file stores it; the packed sizes are fixed (RadioDataRecord 13,129 bytes, ChannelRecord 88).
//
// Arrays are indexed from 0 here. Where the radio's lists count from 1 (two-tone entries 1-24,
// five-tone entries 1-100, decode information codes 1-16), code number k is element k.
// Integers are 16-bit, Longs 32-bit, Bytes 8-bit unsigned; check-box fields hold 0 or 1.
#include "common/model/FixedText.h"

#include <array>
#include <cstdint>
#include <string>

using Integer = std::int16_t;
using Long = std::int32_t;
using Byte = std::uint8_t;

constexpr int MaxChannels = 758;
constexpr int MaxLimitChannels = 10;
constexpr int HyperChannelsPerSet = 12;
constexpr int BroadcastMemoryCount = 129;  // memories 1-128 and the broadcast VFO (element 128)
constexpr int CommBookSize = 100;
constexpr int TwoToneEntryCount = 24;
constexpr int FiveToneEntryCount = 100;
constexpr int FiveToneInfoCodeCount = 16;
constexpr int DTMFMemoryCount = 16;
constexpr int NoteCount = 16;

#define VQ_FIELDS(...)            \
  template <class S>              \
  void fields(S& s) {             \
    s(__VA_ARGS__);               \
  }

struct DTMFCode {  // 26 bytes
  FixedText<24> Code;  // digits 0-9, A-D, "E" for *, "F" for #
  Integer CodeLen = 0;
  VQ_FIELDS(Code, CodeLen)
  bool operator==(const DTMFCode&) const = default;
};

struct DTMFShortCode {  // 16 bytes
  FixedText<14> Code;
  Integer CodeLen = 0;
  VQ_FIELDS(Code, CodeLen)
  bool operator==(const DTMFShortCode&) const = default;
};

struct DTMFRecord {  // 527 bytes
  std::array<DTMFCode, DTMFMemoryCount> Memories{};
  DTMFCode PTTIDBegin;
  DTMFCode PTTIDEnd;
  DTMFShortCode KillCode;
  DTMFShortCode StunCode;
  Integer ANI = 0;
  Integer DigitTime = 0;
  Integer PTTIDMode = 0;
  FixedText<3> OwnID;
  Integer Separator = 0;       // 10-15 for A-F
  Integer GroupCode = 0;       // 255 off, 10-15 for A-F
  Integer DecodeResponse = 0;
  Integer FirstDelay = 0;
  Integer PreDelay = 0;
  Integer ResetTime = 0;
  Integer PostDelay = 0;
  Integer PauseTime = 0;
  Integer SideTone = 0;
  VQ_FIELDS(Memories, PTTIDBegin, PTTIDEnd, KillCode, StunCode, ANI, DigitTime, PTTIDMode, OwnID,
            Separator, GroupCode, DecodeResponse, FirstDelay, PreDelay, ResetTime, PostDelay,
            PauseTime, SideTone)
  bool operator==(const DTMFRecord&) const = default;
};

struct TwoToneEntry {  // 17 bytes
  Integer IsEmpty = 0;                 // 1 = empty
  std::array<Byte, 2> Div1{};          // high byte first
  std::array<Byte, 2> Div2{};
  std::array<Byte, 2> Tone1{};         // tone x 10, high byte first
  std::array<Byte, 2> Tone2{};
  FixedText<7> Name;
  VQ_FIELDS(IsEmpty, Div1, Div2, Tone1, Tone2, Name)
  bool operator==(const TwoToneEntry&) const = default;
};

// The two-tone settings of a model with N codes: the 24 header bytes, then the entries.
template <std::size_t N>
struct TwoToneTable {
  std::array<Byte, 24> Header{};
  std::array<TwoToneEntry, N> Entries{};  // code number k is Entries[k]
  VQ_FIELDS(Header, Entries)
  bool operator==(const TwoToneTable&) const = default;
};
using TwoToneRecord = TwoToneTable<TwoToneEntryCount>;  // 432 bytes

struct FiveToneInfoCode {  // 22 bytes
  Byte Function = 0;
  Byte Response = 0;
  Byte CodeLen = 0;
  FixedText<12> Code;
  FixedText<7> Name;
  VQ_FIELDS(Function, Response, CodeLen, Code, Name)
  bool operator==(const FiveToneInfoCode&) const = default;
};

struct FiveToneEntry {  // 53 bytes
  Integer IsEmpty = 0;  // 1 = empty
  Byte Spare = 0;
  Byte Standard = 0;
  Byte CodeLen = 0;
  Byte ToneLen = 0;
  FixedText<40> Code;   // hexadecimal digits, "E" repeats the digit before it
  FixedText<7> Name;
  VQ_FIELDS(IsEmpty, Spare, Standard, CodeLen, ToneLen, Code, Name)
  bool operator==(const FiveToneEntry&) const = default;
};

struct FiveToneData {  // 5,817 bytes
  Byte Spare = 0;
  Byte Response = 0;
  Byte Standard = 0;
  Byte IDLength = 0;
  Byte ToneLength = 0;
  FixedText<6> OwnID;
  Byte Timing1 = 0;
  Byte Timing2 = 0;
  Byte Timing3 = 0;
  Byte Timing4 = 0;
  Integer Delay1 = 0;
  Integer Delay2 = 0;
  Integer PauseDigit = 0;
  Integer Delay3 = 0;
  Integer SideTone = 0;
  Integer SpecialSeparator = 0;
  std::array<FiveToneInfoCode, FiveToneInfoCodeCount> InfoCodes{};  // info code k+1 is [k]
  FiveToneEntry PTTIDBegin;
  FiveToneEntry PTTIDEnd;
  std::array<FiveToneEntry, FiveToneEntryCount> Entries{};  // code number k is Entries[k]
  std::array<Integer, 16> UserTones{};  // digits 0-F of the user standard, tenths of a hertz
  VQ_FIELDS(Spare, Response, Standard, IDLength, ToneLength, OwnID, Timing1, Timing2, Timing3,
            Timing4, Delay1, Delay2, PauseDigit, Delay3, SideTone, SpecialSeparator, InfoCodes,
            PTTIDBegin, PTTIDEnd, Entries, UserTones)
  bool operator==(const FiveToneData&) const = default;
};

struct OptionRecord {  // 101 bytes
  std::array<Integer, 34> Settings{};
  FixedText<7> PowerOnPassword;
  Integer RFSquelchLeft = 0;
  Integer RFSquelchRight = 0;
  Long Scrambler1 = 0;
  Long Scrambler2 = 0;
  FixedText<14> PowerOnText;
  VQ_FIELDS(Settings, PowerOnPassword, RFSquelchLeft, RFSquelchRight, Scrambler1, Scrambler2,
            PowerOnText)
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
  Integer Priority1 = 0;  // channel number - 1
  Integer Priority2 = 0;
  VQ_FIELDS(Mode, PriorityMode, Revert, ResumeA, ResumeB, RxDelay, TxDelay, ScanType, Beep,
            WaitTime, Priority1, Priority2)
  bool operator==(const ScanRecord&) const = default;
};

struct AlertRecord {  // 13 bytes
  Byte Mode = 0;
  Byte IDType = 0;
  Byte IDGroup = 0;
  Byte AlarmTime = 0;
  Byte TxTime = 0;
  Byte RxTime = 0;
  Byte ChannelSelect = 0;
  Integer EmgChannel = 0;  // channel number - 1
  Byte Cycle = 0;
  Byte AutoDetect = 0;
  Byte PreAlert = 0;
  Byte LoneWorkerTime = 0;
  VQ_FIELDS(Mode, IDType, IDGroup, AlarmTime, TxTime, RxTime, ChannelSelect, EmgChannel, Cycle,
            AutoDetect, PreAlert, LoneWorkerTime)
  bool operator==(const AlertRecord&) const = default;
};

struct SignalSettingsRecord {  // 6,904 bytes
  DTMFRecord DTMF;
  TwoToneRecord TwoTone;
  FiveToneData FiveTone;
  OptionRecord Option;
  ScanRecord Scan;
  AlertRecord Alert;
  VQ_FIELDS(DTMF, TwoTone, FiveTone, Option, Scan, Alert)
  bool operator==(const SignalSettingsRecord&) const = default;
};

struct CommBookEntry {  // 14 bytes
  Integer EntryNo = 0;
  FixedText<5> CallID;  // NUL first when empty
  FixedText<7> Name;
  VQ_FIELDS(EntryNo, CallID, Name)
  bool operator==(const CommBookEntry&) const = default;
};

using CommBookTable = std::array<CommBookEntry, CommBookSize>;  // 1,400 bytes

struct ChannelRecord {  // 88 bytes
  Integer ChannelNo = 0;
  Integer Valid = 0;
  Integer ScanSkip = 0;
  FixedText<9> RxFreq;   // 10 Hz units, "FFFFFFFFF" = none
  FixedText<9> Offset;
  FixedText<6> Name;
  Integer Step = 0;
  Integer TxProhibit = 0;
  Integer Reverse = 0;
  Integer Bandwidth = 0;
  Integer TxDCSInvert = 0;
  Integer RxDCSInvert = 0;
  Integer TxDCSHigh = 0;
  Integer RxDCSHigh = 0;
  Integer Direction = 0;  // 0 simplex, 1 minus, 2 plus
  Integer TxPower = 0;
  Integer FMAM = 0;
  Integer SMAMAuto = 0;
  Integer Compander = 0;
  Integer TalkAround = 0;
  Integer TxToneType = 0;  // 0 none, 1 CTCSS, 2 DCS
  Integer RxToneType = 0;
  Integer DTMFCodeNo = 0;
  Integer TxCTCSS = 0;
  Integer RxCTCSS = 0;
  Integer TxDCS = 0;
  Integer RxDCS = 0;
  Integer BusyLock = 0;
  Integer DTMFPTTID = 0;
  Integer Squelch = 0;
  Integer Signalling = 0;  // 0 off, 1 DTMF, 2 two-tone, 3 five-tone
  Integer TwoToneNo = 0;
  Integer FiveToneNo = 0;
  Integer Scrambler = 0;
  Integer CustomCTCSS = 0;  // tenths of a hertz
  VQ_FIELDS(ChannelNo, Valid, ScanSkip, RxFreq, Offset, Name, Step, TxProhibit, Reverse, Bandwidth,
            TxDCSInvert, RxDCSInvert, TxDCSHigh, RxDCSHigh, Direction, TxPower, FMAM, SMAMAuto,
            Compander, TalkAround, TxToneType, RxToneType, DTMFCodeNo, TxCTCSS, RxCTCSS, TxDCS,
            RxDCS, BusyLock, DTMFPTTID, Squelch, Signalling, TwoToneNo, FiveToneNo, Scrambler,
            CustomCTCSS)
  bool operator==(const ChannelRecord&) const = default;
};

struct HyperHeader {  // 68 bytes
  std::array<Integer, 34> Words{};
  VQ_FIELDS(Words)
  bool operator==(const HyperHeader&) const = default;
};

struct HyperChannelSet {  // 1,124 bytes
  std::array<ChannelRecord, 6> ChannelsLow{};   // hyper channels 1-6
  HyperHeader Header;
  std::array<ChannelRecord, 6> ChannelsHigh{};  // hyper channels 7-12
  VQ_FIELDS(ChannelsLow, Header, ChannelsHigh)
  bool operator==(const HyperChannelSet&) const = default;
};

struct BroadcastMemoryEntry {  // 12 bytes
  Integer MemNo = 0;
  Integer Used = 0;
  FixedText<8> Freq;  // 100 Hz units, "FFFFFFFF" = none
  VQ_FIELDS(MemNo, Used, Freq)
  bool operator==(const BroadcastMemoryEntry&) const = default;
};

struct NoteList {  // 130 bytes
  std::array<FixedText<8>, NoteCount> Notes{};
  Integer NoteHead = 0;  // index of the newest note
  VQ_FIELDS(Notes, NoteHead)
  bool operator==(const NoteList&) const = default;
};

struct RadioDataRecord {  // 13,129 bytes
  Integer BandType = 0;
  SignalSettingsRecord Signal;
  Integer ChannelCount = 0;
  CommBookTable CommBook{};
  Byte FiveToneDecodeTime = 0;
  std::array<ChannelRecord, MaxLimitChannels> LimitChannels{};
  std::array<HyperChannelSet, 2> HyperSets{};
  std::array<BroadcastMemoryEntry, BroadcastMemoryCount> BroadcastMemory{};
  ::NoteList NoteList;
  std::array<Integer, 2> HyperSetOption{};
  Integer BeepTone = 0;
  Integer ExtSpeaker = 0;
  Integer AlarmKey = 0;
  Integer UpDownKeyLock = 0;
  Integer XRep = 0;
  VQ_FIELDS(BandType, Signal, ChannelCount, CommBook, FiveToneDecodeTime, LimitChannels, HyperSets,
            BroadcastMemory, NoteList, HyperSetOption, BeepTone, ExtSpeaker, AlarmKey, UpDownKeyLock,
            XRep)
  bool operator==(const RadioDataRecord&) const = default;
};

// The radio's embedded information; kept in memory only.
struct RadioInfoRecord {
  Integer Band = 0;
  FixedText<16> SerialNo;
  FixedText<16> ProduceDate;
  FixedText<16> RepairDate;
  FixedText<96> RepairReason;
  std::string FirmwareVersion;
  std::string ModelCode;
  std::string AreaCode;
  FixedText<8> LotNo;
  FixedText<4> CustomerCode;
  FixedText<16> DealerCode;
  FixedText<16> StockDate;
  FixedText<16> SellDate;
  FixedText<16> Seller;
  bool operator==(const RadioInfoRecord&) const = default;
};

using ChannelTable = std::array<ChannelRecord, MaxChannels>;
