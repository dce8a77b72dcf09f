/*
 * Keeps the batch editor's 21 item flags in a global record backed by a binary file in the program
 * folder. It also supplies the Apply helpers that turn tone and number texts into record values
 * and draw random numbers. LoadBatchItems fills BatchItemFlags at start-up and SaveBatchItems
 * writes the record back unchanged. The generator sits behind Random(), so SetRandomSource can
 * swap it for a fixed sequence without changing its callers.
 */
#include "app/editors/channel/ModBatch.h"

#include "common/model/Frequency.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModShowFreFun.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <random>
#include <vector>

namespace ModBatch {

BatchItemRecord BatchItemFlags{};

namespace {

class ClockRandom : public RandomSource {
 public:
  void Seed() override {
    gen_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  }
  double Next() override { return dist_(gen_); }

 private:
  std::mt19937_64 gen_{std::random_device{}()};
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

ClockRandom g_clockRandom;
RandomSource* g_random = &g_clockRandom;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int FlagByteOfItem(int item) {
  // Indexed by the dialog's item number; any item outside 0 to 20 gives -1.
  static constexpr std::array<int, BatchItemCount> map = {
      0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12, 15, 16, 17, 18, 19, 20, 14};
  return item >= 0 && item < BatchItemCount ? map[static_cast<std::size_t>(item)] : -1;
}

std::string BatchFilePath() { return platform::AppPath() + "/BatchFun.ini"; }

void SetDefaultItems() {
  BatchItemFlags.fill(1);
  // SM/AM is never chosen by default, and LoadBatchItems clears it after every read as well, so it
  // always starts unchosen.
  BatchItemFlags[UseSMAMAuto] = 0;
}

int IsItemSelected(std::uint8_t flag) { return flag != 0 ? 1 : 0; }

bool SaveBatchItems() {
  return platform::WriteFileAtomic(BatchFilePath(), BatchItemFlags.data(), BatchItemFlags.size());
}

void LoadBatchItems() {
  const std::string path = BatchFilePath();
  if (platform::FileExists(path)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // unreadable: the flags stay as they are
    BatchItemRecord rec{};  // bytes a short file lacks read as 0
    in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
    // A short file ends the read with fail and eof set but not bad, so it is still taken, with its
    // missing bytes at 0.
    if (in.bad()) return;
    BatchItemFlags = rec;
    BatchItemFlags[UseSMAMAuto] = 0;
    return;
  }
  SetDefaultItems();
  // If creating the file fails, the defaults are still kept in memory.
  SaveBatchItems();
}

bool ScaledHalfEven(const std::string& text, int decimals, std::int64_t& value) {
  if (!freq::IsNumber(text)) return false;
  const auto point = text.find('.');
  int wholeDigits = 0, fracDigits = 0;
  bool seenNonZero = false;
  for (std::size_t i = 0; i < text.size() && i != point; ++i)
    if (IsDigit(text[i]) && (seenNonZero |= text[i] != '0')) ++wholeDigits;
  if (point != std::string::npos)
    for (std::size_t i = point + 1; i < text.size() && IsDigit(text[i]); ++i) ++fracDigits;
  const int extra = std::max(0, fracDigits - decimals);
  // 18 decimal digits always fit in a signed 64-bit value, so the exact path is used only within
  // that limit.
  if (wholeDigits + decimals + extra > 18) {
    // too many digits to keep them all: the first dropped digit decides
    auto v = freq::ParseScaled(text, decimals);
    if (!v) return false;
    value = *v;
    return true;
  }
  // every digit kept, so that a half can be told from anything above or below it
  auto exact = freq::ParseScaled(text, decimals + extra);
  if (!exact) return false;
  std::int64_t div = 1;
  for (int i = 0; i < extra; ++i) div *= 10;
  std::int64_t q = *exact / div;
  const std::int64_t r = *exact % div;
  // Half to even: with 0 decimals, "2.5" gives exact 25, q 2, r 5, and since r*2 equals div and q
  // is even, q stays 2. "3.5" becomes 4, and "2.51" (251, r 51 of 100) becomes 3.
  if (r * 2 > div || (r * 2 == div && q % 2 != 0)) ++q;
  value = q;
  return true;
}

void ParseToneText(const std::string& text, int position, Integer& toneType, Integer& ctcss,
                   Integer& dcs, Integer& dcsInvert) {
  ParseToneText(text, position, ModFunLang::GetLangText(4030), toneType, ctcss, dcs,
                dcsInvert);
}

void ParseToneText(const std::string& text, int position, const std::string& customText,
                   Integer& toneType, Integer& ctcss, Integer& dcs, Integer& dcsInvert) {
  if (position == 0) {
    toneType = 0;
    return;
  }
  if (freq::IsNumber(text) || ModShowFreFun::GetFixedText(text) == customText) {
    toneType = 1;
    // CTCSS position 1 is table entry 0, because position 0 is the no-tone entry.
    ctcss = static_cast<Integer>(position - 1);
    return;
  }
  const bool octal = text.size() == 5 && text[0] == 'D' &&
                     std::all_of(text.begin() + 1, text.begin() + 4,
                                 [](char c) { return c >= '0' && c <= '7'; });
  if (octal && (text[4] == 'N' || text[4] == 'I')) {
    dcsInvert = text[4] == 'I' ? 1 : 0;
    toneType = 2;
    // The three octal digits make the code. For example, "D023I" gives 0*64 + 2*8 + 3 = 19,
    // inverted.
    dcs = static_cast<Integer>((text[1] - '0') * 64 + (text[2] - '0') * 8 + (text[3] - '0'));
    return;
  }
  toneType = 0;
}

Integer NumberWithout(const std::string& text, Integer def, const std::string& remove) {
  if (text.empty()) return def;
  std::string rest;
  for (char c : text)
    if (remove.find(c) == std::string::npos) rest += c;
  std::int64_t v = 0;
  if (!ScaledHalfEven(rest, 0, v)) return def;
  // The number text cannot carry a sign, so only the upper bound needs clamping. For example,
  // "25.5%" with "%" removed rounds half to even to 26.
  return static_cast<Integer>(std::min<std::int64_t>(v, std::numeric_limits<Integer>::max()));
}

RandomSource& Random() { return *g_random; }

void SetRandomSource(RandomSource* source) { g_random = source ? source : &g_clockRandom; }

}  // namespace ModBatch
