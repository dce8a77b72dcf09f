#pragma once
// The batch channel editor's item choice and the helpers of its Apply that need no widgets.
//
// The choice is 21 one-byte flags kept in the program folder's binary file "BatchFun.ini", so that
// it survives from one run to the next. The dialog's item check boxes Check2(0) to Check2(20) and
// the flag bytes are in a different order (FlagByteOfItem).
#include "common/model/Records.h"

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

// True when the item of that flag byte is chosen.
inline bool Selected(BatchItem b) { return BatchItemFlags[static_cast<std::size_t>(b)] != 0; }

// The flag byte of the dialog's item check box Check2(item), 0 to 20: items 0 to 10 keep their
// number, 11 is byte 13, 12 byte 11, 13 byte 12, 14 to 19 bytes 15 to 20, 20 byte 14.
int FlagByteOfItem(int item);

std::string BatchFilePath();

// Start-up: reads the first 21 bytes of "BatchFun.ini" (missing bytes of a shorter file read as
// 0) and clears the SM/AM flag; when the file does not exist, sets the defaults and creates it.
// Errors end it silently: the flags keep what they held, or the defaults when only creating the
// file failed.
void LoadBatchItems();
// Bytes 0 to 19 chosen, byte 20 not.
void SetDefaultItems();
// 1 when the flag byte is not 0, else 0.
int IsItemSelected(std::uint8_t flag);
// Replaces the file with exactly the 21 flag bytes, atomically. False when it cannot be written
// (the old file is then unchanged).
bool SaveBatchItems();

// One entry of the batch editor's tone list turned into tone fields: position 0 is no tone; a
// number or the custom-tone entry (language text 4030) is CTCSS position - 1; "D", three octal
// digits and "N" or "I" is that DCS code, normal or inverted; anything else is no tone. Fields a
// case does not name keep their value.
void ParseToneText(const std::string& text, int position, Integer& toneType, Integer& ctcss,
                   Integer& dcs, Integer& dcsInvert);
// The same with the custom-tone entry's text given, so that a run over many channels reads the
// language file once.
void ParseToneText(const std::string& text, int position, const std::string& customText,
                   Integer& toneType, Integer& ctcss, Integer& dcs, Integer& dcsInvert);

// The text with every character of remove taken out, as a whole number (a half to the even one);
// def when the text is empty or the rest is not a number.
Integer NumberWithout(const std::string& text, Integer def, const std::string& remove);

// A number text (digits with at most one ".", at least one digit) as a whole number of
// 10^-decimals units, rounded to the nearest, a half to the even one; false for any other text or
// one too long to hold.
bool ScaledHalfEven(const std::string& text, int decimals, std::int64_t& value);

// The generator behind the random decode and encode tones. Seed() takes a new seed for one Apply
// run; Next() gives values uniform in [0, 1).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed() = 0;
  virtual double Next() = 0;
};
// The generator in use: by default a 64-bit Mersenne twister seeded from the system clock.
RandomSource& Random();
// Puts another generator in place (tests fix the sequence this way); nullptr puts the default
// back. The caller keeps ownership.
void SetRandomSource(RandomSource* source);

}  // namespace ModBatch
