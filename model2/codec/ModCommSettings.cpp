// The second model's option, scan, alarm and communication-book units.
#include "model2/codec/ModComm.h"

#include "common/model/ModPubFun.h"
#include "model2/codec/ModCommUnits.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/data/ModCommBook.h"
#include "model2/data/ModGlobeV.h"

#include <utility>

namespace Model2::ModComm {

using namespace unit;

namespace {

// Option values kept whole in one byte each: (image address, index into OptionValues). 0224h,
// 0231h, 0236h and 0237h are not written; 0229h and 022Dh are written as 0.
constexpr std::pair<int, int> WholeOptions[] = {
    {0x0220, 0}, {0x0221, 1},  {0x0222, 2},  {0x0223, 3},  {0x0225, 4},  {0x0226, 5},
    {0x0227, 6}, {0x0228, 7},  {0x022A, 14}, {0x022B, 8},  {0x022C, 9},  {0x022E, 10},
    {0x022F, 11}, {0x0234, 18}, {0x0235, 19}};

// Reads one flag bit of a packed option byte through GetBits with a width of 1, returned as an
// Integer so it can go straight into OptionValues or the DTMF record.
Integer Bit(std::uint8_t b, int bit) { return static_cast<Integer>(GetBits(b, 1, bit)); }

// IDs of five bytes, names of seven bytes in 8-byte slots (the eighth byte is not written); a name
// read keeps the blanks before an FFh.
constexpr BookLayout Book{AddrBookIDs, 5, 5, AddrBookNames, 8, 7, 0x00, true};

}  // namespace

// ---- options ------------------------------------------------------------------------------------

void SetCommDataByOption() {
  // Any std::exception thrown while packing is reported under "SetCommDataByOptionError" and not
  // passed on; bytes already written before the throw stay in the image.
  try {
    auto& d = ModGlobeV::WorkingRadioData;
    const Image img = Img();
    PutByte(img, AddrKeyLock, d.KeyLock);
    // Copies of the option and DTMF records are taken, so packing only writes the image and never
    // the working data.
    const OptionRecord o = d.Signal.Option;
    const DTMFRecord dtmf = d.Signal.DTMF;
    const auto& v = o.OptionValues;
    // Each pair puts one option value at its address, e.g. {0x022A, 14} writes v[14] to 022Ah; the
    // indices are not in address order, so the table, not the loop, fixes the layout.
    for (auto [addr, n] : WholeOptions) PutByte(img, addr, v[static_cast<std::size_t>(n)]);
    At(img, 0x0229) = 0;
    At(img, 0x022D) = 0;
    // Five flags share 0230h: v[12] at bit 0, v[13] bit 1, ANI bit 2, the up/down key lock bit 6
    // and the alarm key bit 7; with ANI and AlarmKey set and the rest clear this gives 84h.
    // GetCommDataByOption reads each back with Bit at the same position.
    At(img, 0x0230) = static_cast<std::uint8_t>(Bits(v[12], 1, 0) | Bits(v[13], 1, 1) |
                                                Bits(dtmf.ANI, 1, 2) | Bits(d.UpDownKeyLock, 1, 6) |
                                                Bits(d.AlarmKey, 1, 7));
    PutByte(img, 0x0232, dtmf.DigitTime);
    // 0233h holds v[15] at bit 0, v[16] at bit 1 and v[17] at bit 3; bit 2 is not set here.
    At(img, 0x0233) = static_cast<std::uint8_t>(Bits(v[15], 1, 0) | Bits(v[16], 1, 1) | Bits(v[17], 1, 3));
    PutByte(img, 0x0238, o.PowerOnPasswordOn);
    for (int n = 0; n < KeyCount; ++n) PutByte(img, AddrKeys + n, o.Keys[static_cast<std::size_t>(n)]);
    WriteText(img, AddrPowerOnText, o.PowerOnText.text(), 7, 0x00);
    WriteText(img, AddrPowerOnPassword, o.PowerOnPassword.text(), 6, 0x00);
    // Marks the option and power-on text blocks only when the options export selection asks for
    // them.
    MarkIfNeeded(Mod_AutoTest::ExportOptions, {{AddrPowerOnPassword, 64}, {AddrPowerOnText, 16}});
  } catch (const std::exception&) {
    ReportPackError("SetCommDataByOptionError");
  }
}

void GetCommDataByOption() {
  auto& d = ModGlobeV::WorkingRadioData;
  auto& o = d.Signal.Option;
  auto& v = o.OptionValues;
  const Image img = Img();
  // KeyLock is clamped, so any byte above 1 (FFh included) reads as 1.
  d.KeyLock = static_cast<Byte>(At(img, AddrKeyLock) > 1 ? 1 : At(img, AddrKeyLock));
  // The same table run in reverse; indices 12, 13 and 15-17 are absent because they come from the
  // flag bytes below.
  for (auto [addr, n] : WholeOptions) v[static_cast<std::size_t>(n)] = At(img, addr);
  // Unlike KeyLock, an out-of-range v[5] becomes 0, not 1.
  if (v[5] > 1) v[5] = 0;
  const std::uint8_t b30 = At(img, 0x0230), b33 = At(img, 0x0233);
  v[12] = Bit(b30, 0);
  v[13] = Bit(b30, 1);
  d.Signal.DTMF.ANI = Bit(b30, 2);
  d.UpDownKeyLock = static_cast<Byte>(Bit(b30, 6));
  d.AlarmKey = static_cast<Byte>(Bit(b30, 7));
  d.Signal.DTMF.DigitTime = At(img, 0x0232);
  v[15] = Bit(b33, 0);
  v[16] = Bit(b33, 1);
  v[17] = Bit(b33, 3);
  o.PowerOnPasswordOn = At(img, 0x0238);
  for (int n = 0; n < KeyCount; ++n) o.Keys[static_cast<std::size_t>(n)] = At(img, AddrKeys + n);
  GetText(img, o.PowerOnPassword, AddrPowerOnPassword);
  GetText(img, o.PowerOnText, AddrPowerOnText);
}

// ---- scan and alarm -----------------------------------------------------------------------------

void SetCommDataByScan() {
  const auto& sc = ModGlobeV::WorkingRadioData.Signal.Scan;
  const auto bytes = ScanSettingBytes(sc);
  // ScanSettingBytes gives pointers into the scan record, so writing and reading walk the same ten
  // bytes in the same order.
  for (int i = 0; i < 10; ++i) At(Img(), AddrScan + i) = *bytes[static_cast<std::size_t>(i)];
  // Channel references are stored minus one; "none" (0) as FFh.
  const Byte refs[4] = {sc.ChannelRef1, sc.ChannelRef2, sc.ChannelRef3, sc.ChannelRef4};
  // A reference of 5 is stored as 04h; reading adds the one back.
  for (int i = 0; i < 4; ++i)
    At(Img(), AddrScan + 10 + i) = static_cast<std::uint8_t>(::ModPubFun::ByteOrFF(refs[i] - 1));
  // One 16-byte block covers the ten setting bytes and the four references.
  MarkIfNeeded(Mod_AutoTest::ExportScan, {{AddrScan, 16}});
}

void GetCommDataByScan() {
  auto& sc = ModGlobeV::WorkingRadioData.Signal.Scan;
  const auto bytes = ScanSettingBytes(sc);
  for (int i = 0; i < 10; ++i) *bytes[static_cast<std::size_t>(i)] = At(Img(), AddrScan + i);
  Byte* refs[4] = {&sc.ChannelRef1, &sc.ChannelRef2, &sc.ChannelRef3, &sc.ChannelRef4};
  for (int i = 0; i < 4; ++i)
    *refs[i] = static_cast<Byte>(::ModPubFun::ByteOrFF(At(Img(), AddrScan + 10 + i) + 1));
}

void SetCommDataByAlert() {
  const auto& al = ModGlobeV::WorkingRadioData.Signal.Alert;
  const auto bytes = AlertSettingBytes(al);
  // Bytes 0-6 come from AlertSettingBytes; the five tail bytes start at offset 8.
  for (int i = 0; i < 7; ++i) At(Img(), AddrAlert + i) = *bytes[static_cast<std::size_t>(i)];
  // 03A7h is left alone.
  const Byte tail[5] = {al.EmgChannel, al.Cycle, al.AutoDetect, al.PreAlert, al.LoneWorkerTime};
  for (int i = 0; i < 5; ++i) At(Img(), AddrAlert + 8 + i) = tail[i];
  MarkIfNeeded(Mod_AutoTest::ExportAlarm, {{AddrAlert, 16}});
}

void GetCommDataByAlert() {
  auto& al = ModGlobeV::WorkingRadioData.Signal.Alert;
  const auto bytes = AlertSettingBytes(al);
  for (int i = 0; i < 7; ++i) *bytes[static_cast<std::size_t>(i)] = At(Img(), AddrAlert + i);
  Byte* tail[5] = {&al.EmgChannel, &al.Cycle, &al.AutoDetect, &al.PreAlert, &al.LoneWorkerTime};
  for (int i = 0; i < 5; ++i) *tail[i] = At(Img(), AddrAlert + 8 + i);
}

// ---- communication book -------------------------------------------------------------------------

void SetCommDataByDTMFCommuBook() {
  try {
    // The book is packed in call-ID order; the working book keeps that order.
    ModCommBook::SortCommBook();
    PackBook(Img(), ModGlobeV::WorkingRadioData.CommBook, Book);
    // Every entry is offered for marking whether or not it is used: its 5-byte ID at 5·i and its
    // 8-byte name slot at 8·i, the same strides as Book.
    for (int i = 0; i < CommBookSize; ++i)
      MarkIfNeeded(Mod_AutoTest::ExportBook, {{AddrBookIDs + 5 * i, 5}, {AddrBookNames + 8 * i, 8}});
  } catch (const std::exception&) {
    ReportPackError("SetCommDataByDTMFCommuBookError");
  }
}

// Reading neither sorts nor catches; it unpacks with the same Book layout used for writing.
void GetCommDataByDTMFCommuBook() { UnpackBook(Img(), ModGlobeV::WorkingRadioData.CommBook, Book); }

}  // namespace Model2::ModComm
