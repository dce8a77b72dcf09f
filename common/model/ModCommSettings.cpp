// Function options, scan, emergency alarm, hyper-set headers, event notes and the communication
// book in the memory image.
#include "common/model/ModComm.h"

#include "common/model/ModCommBook.h"
#include "common/model/ModCommDetail.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"

#include "common/model/ModNote.h"

namespace ModComm {

using detail::At;
using detail::Bits;
using detail::GetBits;
using detail::PutByte;

namespace {

// Returns the single bit at position bit of b as 0 or 1.
Integer Bit(std::uint8_t b, int bit) { return static_cast<Integer>(GetBits(b, 1, bit)); }

}  // namespace

// ---- options ------------------------------------------------------------------------------------

void SetCommDataByOption() {
  // Settings 1-8 go to 0283h-028Ah after two bytes fixed at 01h; setting 9 sits apart at 0299h and
  // settings 28-32 at 0294h-0298h. An exception, such as the scrambler range check, is reported
  // and stops packing, with the bytes before it already written.
  try {
    auto& d = ModGlobeV::WorkingRadioData;
    const auto& o = d.Signal.Option;
    const auto& s = o.Settings;
    PutByte(0x0280, s[0]);
    At(0x0281) = 0x01;
    At(0x0282) = 0x01;
    for (int k = 1; k <= 8; ++k) PutByte(0x0282 + k, s[static_cast<std::size_t>(k)]);
    PutByte(0x028B, s[10]);
    PutByte(0x028C, s[11]);
    PutByte(0x028D, s[12]);
    // Setting 13 is stored in tens: 5 is written as 50.
    PutByte(0x028E, static_cast<long>(s[13]) * 10);
    PutByte(0x028F, s[14]);
    At(0x0290) = static_cast<std::uint8_t>(Bits(d.XRep, 1, 0) | Bits(d.UpDownKeyLock, 1, 1) |
                                           Bits(s[18], 1, 2) | Bits(s[17], 1, 3) |
                                           Bits(d.BeepTone, 1, 4) | Bits(s[16], 1, 5) |
                                           Bits(s[33], 1, 6) | Bits(s[15], 1, 7));
    // Bit 6 of 0291h is left 0.
    At(0x0291) = static_cast<std::uint8_t>(Bits(s[27], 1, 0) | Bits(s[26], 1, 1) |
                                           Bits(s[25], 1, 2) | Bits(d.AlarmKey, 1, 3) |
                                           Bits(d.ExtSpeaker, 1, 4) | Bits(s[22], 1, 5) |
                                           Bits(s[21], 1, 7));
    PutByte(0x0292, d.Signal.DTMF.PreDelay);
    PutByte(0x0293, d.Signal.DTMF.DigitTime);
    for (int k = 28; k <= 32; ++k) PutByte(0x0294 + (k - 28), s[static_cast<std::size_t>(k)]);
    PutByte(0x0299, s[9]);
    PutByte(0x029A, o.RFSquelchLeft);
    PutByte(0x029B, o.RFSquelchRight);
    if (o.Scrambler1 < 0 || o.Scrambler1 > 65535 || o.Scrambler2 < 0 || o.Scrambler2 > 65535)
      throw detail::PackError("scrambler out of range");
    detail::PutWord(0x029C, o.Scrambler1);
    detail::PutWord(0x029E, o.Scrambler2);
    // Password and power-on text take 7 and 14 bytes, filled with 00h.
    detail::WriteText(AddrPowerOnPassword, ModShowFreFun::GetFixedText(o.PowerOnPassword), 7, 0x00);
    detail::WriteText(AddrPowerOnText, ModShowFreFun::GetFixedText(o.PowerOnText), 14, 0x00);
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataByOptionError");
  }
}

// Unpacks straight into the working record, using the same byte and bit positions as
// SetCommDataByOption; 0281h and 0282h are not read.
void GetCommDataByOption() {
  auto& d = ModGlobeV::WorkingRadioData;
  auto& o = d.Signal.Option;
  auto& s = o.Settings;
  s[0] = At(0x0280);
  for (int k = 1; k <= 8; ++k) s[static_cast<std::size_t>(k)] = At(0x0282 + k);
  s[10] = At(0x028B);
  s[11] = At(0x028C);
  s[12] = At(0x028D);
  // Integer division undoes the tens scaling: 50 gives 5, and 55 also gives 5.
  s[13] = static_cast<Integer>(At(0x028E) / 10);
  s[14] = At(0x028F);
  const std::uint8_t b0 = At(0x0290), b1 = At(0x0291);
  d.XRep = Bit(b0, 0);
  d.UpDownKeyLock = Bit(b0, 1);
  s[18] = Bit(b0, 2);
  s[17] = Bit(b0, 3);
  d.BeepTone = Bit(b0, 4);
  s[16] = Bit(b0, 5);
  s[33] = Bit(b0, 6);
  s[15] = Bit(b0, 7);
  s[27] = Bit(b1, 0);
  s[26] = Bit(b1, 1);
  s[25] = Bit(b1, 2);
  d.AlarmKey = Bit(b1, 3);
  d.ExtSpeaker = Bit(b1, 4);
  s[22] = Bit(b1, 5);
  s[21] = Bit(b1, 7);
  d.Signal.DTMF.PreDelay = At(0x0292);
  d.Signal.DTMF.DigitTime = At(0x0293);
  for (int k = 28; k <= 32; ++k) s[static_cast<std::size_t>(k)] = At(0x0294 + (k - 28));
  s[9] = At(0x0299);
  o.RFSquelchLeft = At(0x029A);
  o.RFSquelchRight = At(0x029B);
  // The scrambler fields are 32-bit, so every image word fits unchanged.
  o.Scrambler1 = detail::GetWord(0x029C);
  o.Scrambler2 = detail::GetWord(0x029E);
  detail::GetText(CommData, o.PowerOnPassword, AddrPowerOnPassword);
  detail::GetText(CommData, o.PowerOnText, AddrPowerOnText);
}

// ---- scan and alarm -----------------------------------------------------------------------------

void SetCommDataByScan() {
  // ScanSettingBytes gives pointers to ten byte fields of the record in image order; the same list
  // drives both writing and reading, so both directions agree on the order of the ten bytes.
  const auto& sc = ModGlobeV::WorkingRadioData.Signal.Scan;
  const auto bytes = detail::ScanSettingBytes(sc);
  for (int i = 0; i < 10; ++i) At(AddrScan + i) = *bytes[static_cast<std::size_t>(i)];
  // The two priority channels are words at 03BAh and 03BCh, read back as signed.
  detail::PutWord(0x03BA, sc.Priority1);
  detail::PutWord(0x03BC, sc.Priority2);
}

void GetCommDataByScan() {
  auto& sc = ModGlobeV::WorkingRadioData.Signal.Scan;
  const auto bytes = detail::ScanSettingBytes(sc);
  for (int i = 0; i < 10; ++i) *bytes[static_cast<std::size_t>(i)] = At(AddrScan + i);
  sc.Priority1 = detail::GetSignedWord(0x03BA);
  sc.Priority2 = detail::GetSignedWord(0x03BC);
}

// Seven alert bytes from AddrAlert, then the emergency channel as a word at 03A7h and four single
// bytes up to 03ACh.
void SetCommDataByAlert() {
  const auto& al = ModGlobeV::WorkingRadioData.Signal.Alert;
  const auto bytes = detail::AlertSettingBytes(al);
  for (int i = 0; i < 7; ++i) At(AddrAlert + i) = *bytes[static_cast<std::size_t>(i)];
  detail::PutWord(0x03A7, al.EmgChannel);
  At(0x03A9) = al.Cycle;
  At(0x03AA) = al.AutoDetect;
  At(0x03AB) = al.PreAlert;
  At(0x03AC) = al.LoneWorkerTime;
}

void GetCommDataByAlert() {
  auto& al = ModGlobeV::WorkingRadioData.Signal.Alert;
  const auto bytes = detail::AlertSettingBytes(al);
  for (int i = 0; i < 7; ++i) *bytes[static_cast<std::size_t>(i)] = At(AddrAlert + i);
  al.EmgChannel = detail::GetSignedWord(0x03A7);
  al.Cycle = At(0x03A9);
  al.AutoDetect = At(0x03AA);
  al.PreAlert = At(0x03AB);
  al.LoneWorkerTime = At(0x03AC);
}

// ---- hyper-set headers --------------------------------------------------------------------------

void SetCommDataByHyper(int setNo) {
  // Only sets 1 and 2 exist; any other number does nothing.
  if (setNo != 1 && setNo != 2) return;
  try {
    auto& d = ModGlobeV::WorkingRadioData;
    // Header words map to bytes out of index order: word 9 at b+3, words 3 and 4 as words at b+4
    // and b+6, words 7 and 8 at b+10 and b+11, flags 10-15 in bits 6 down to 1 of b+13, flags
    // 16-20 in b+14, and words 21-33 at b+16 to b+28. b+12 and b+15 are not written.
    const auto& w = d.HyperSets[static_cast<std::size_t>(setNo - 1)].Header.Words;
    const int b = setNo == 1 ? AddrHyperHeader1 : AddrHyperHeader2;
    PutByte(b + 0, w[0]);
    PutByte(b + 1, w[1]);
    PutByte(b + 2, w[2]);
    PutByte(b + 3, w[9]);
    detail::PutWord(b + 4, w[3]);
    detail::PutWord(b + 6, w[4]);
    // The newest-note index lives in the header of the set chosen by option 1.
    if (d.Signal.Option.Settings[1] == setNo - 1) PutByte(b + 8, d.NoteList.NoteHead);
    // The per-set option byte comes from HyperSetOption, not from the header words.
    PutByte(b + 9, d.HyperSetOption[static_cast<std::size_t>(setNo - 1)]);
    PutByte(b + 10, w[7]);
    PutByte(b + 11, w[8]);
    At(b + 13) = static_cast<std::uint8_t>(Bits(w[15], 1, 1) | Bits(w[14], 1, 2) |
                                           Bits(w[13], 1, 3) | Bits(w[12], 1, 4) |
                                           Bits(w[11], 1, 5) | Bits(w[10], 1, 6));
    At(b + 14) = static_cast<std::uint8_t>(Bits(w[18], 1, 0) | Bits(w[17], 1, 1) |
                                           Bits(w[16], 1, 2) | Bits(w[19], 1, 3) |
                                           Bits(w[20], 1, 4));
    for (int k = 21; k <= 33; ++k) PutByte(b + 16 + (k - 21), w[static_cast<std::size_t>(k)]);
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataByHyperError");
  }
}

// Reads the header into a copy and stores it at the end, while the note head and set option are
// written to the working record as they are read.
void GetCommDataByHyper(int setNo) {
  if (setNo != 1 && setNo != 2) return;
  auto& d = ModGlobeV::WorkingRadioData;
  auto& header = d.HyperSets[static_cast<std::size_t>(setNo - 1)].Header;
  HyperHeader h = header;  // words 5 and 6 are not in the image and survive
  auto& w = h.Words;
  const int b = setNo == 1 ? AddrHyperHeader1 : AddrHyperHeader2;
  w[0] = At(b);
  // A stored 3 in b+1 or b+2 reads as 2; other values pass through unchanged.
  w[1] = static_cast<Integer>(At(b + 1) == 3 ? 2 : At(b + 1));
  w[2] = static_cast<Integer>(At(b + 2) == 3 ? 2 : At(b + 2));
  w[9] = At(b + 3);
  w[3] = detail::GetSignedWord(b + 4);
  w[4] = detail::GetSignedWord(b + 6);
  if (d.Signal.Option.Settings[1] == setNo - 1) d.NoteList.NoteHead = At(b + 8);
  d.HyperSetOption[static_cast<std::size_t>(setNo - 1)] = At(b + 9);
  w[7] = At(b + 10);
  w[8] = At(b + 11);
  const std::uint8_t b13 = At(b + 13), b14 = At(b + 14);
  w[15] = Bit(b13, 1);
  w[14] = Bit(b13, 2);
  w[13] = Bit(b13, 3);
  w[12] = Bit(b13, 4);
  w[11] = Bit(b13, 5);
  w[10] = Bit(b13, 6);
  w[18] = Bit(b14, 0);
  w[17] = Bit(b14, 1);
  w[16] = Bit(b14, 2);
  w[19] = Bit(b14, 3);
  w[20] = Bit(b14, 4);
  for (int k = 21; k <= 33; ++k) w[static_cast<std::size_t>(k)] = At(b + 16 + (k - 21));
  header = h;
}

// ---- event notes --------------------------------------------------------------------------------

void SetCommDataByNote() {
  // Each note takes 8 code bytes at an 8-byte stride; positions past the text get code 36, so "AB"
  // is stored as the codes for A and B followed by six 36s.
  const auto& notes = ModGlobeV::WorkingRadioData.NoteList.Notes;
  for (int n = 0; n < NoteCount; ++n) {
    const std::string t = ModShowFreFun::GetFixedText(notes[static_cast<std::size_t>(n)]);
    for (int i = 0; i < 8; ++i) {
      const int code =
          i < static_cast<int>(t.size()) ? ModNote::NoteCharToCode(t[static_cast<std::size_t>(i)]) : 36;
      At(AddrNotes + 8 * n + i) = static_cast<std::uint8_t>(code);
    }
  }
}

void GetCommDataByNote() {
  auto& notes = ModGlobeV::WorkingRadioData.NoteList.Notes;
  for (int n = 0; n < NoteCount; ++n) {
    std::string t;
    // All eight bytes are read, so an eight-character note comes back whole.
    for (int i = 0; i < 8; ++i) {
      const int b = At(AddrNotes + 8 * n + i);
      // A code of 36 or more ends the text.
      if (b >= 36) {
        t.push_back('\0');
        break;
      }
      t.push_back(ModNote::CodeToNoteChar(b));
    }
    // A NUL is always appended here, so a note cut short by a code of 36 or more ends with two.
    t.push_back('\0');
    notes[static_cast<std::size_t>(n)] = t;
  }
}

// ---- communication book -------------------------------------------------------------------------

namespace {
// IDs in 8-byte slots, names blank-filled to 8 bytes; a name read loses the blanks before an FFh.
constexpr detail::BookLayout Book{AddrBookIDs, 8, 8, AddrBookNames, 8, 8, 0x20, false};
}  // namespace

// The book is sorted with ModCommBook::SortCommBook before packing, so the image holds it in
// sorted order; an exception from either step is reported.
void SetCommDataByDTMFCommuBook() {
  try {
    ModCommBook::SortCommBook();
    detail::PackBook(CommData, ModGlobeV::WorkingRadioData.CommBook, Book);
  } catch (const std::exception&) {
    detail::ReportPackError("SetCommDataByDTMFCommuBookError");
  }
}

// Unpacks into the working book with the same layout, without sorting.
void GetCommDataByDTMFCommuBook() { detail::UnpackBook(CommData, ModGlobeV::WorkingRadioData.CommBook, Book); }

}  // namespace ModComm
