#pragma once
// Random record contents for the codec round trips of both models: values every field of which
// the image can hold, drawn from one seeded generator.
#include "common/model/Records.h"

#include <cstdio>
#include <random>
#include <string>

namespace codectest {

class Gen {
 public:
  explicit Gen(unsigned seed) : rng_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  Integer I16() { return static_cast<Integer>(Int(-32768, 32767)); }
  Byte U8() { return static_cast<Byte>(Int(0, 255)); }
  Integer Bit() { return static_cast<Integer>(Int(0, 1)); }
  std::string Text(int maxLen, const std::string& alphabet, int minLen = 0) {
    std::string s;
    const int n = Int(minLen, maxLen);
    for (int i = 0; i < n; ++i) s.push_back(alphabet[static_cast<std::size_t>(Int(0, static_cast<int>(alphabet.size()) - 1))]);
    return s;
  }
  std::string Exact(int len, const std::string& alphabet) { return Text(len, alphabet, len); }
  std::mt19937& rng() { return rng_; }

 private:
  std::mt19937 rng_;
};

inline const std::string Hex = "0123456789ABCDEF";
inline const std::string Digits = "0123456789";
// Names: ASCII with inner blanks and a few bytes of double-byte characters (never 00h or FFh).
inline const std::string NameChars = "ABCDEFGHXYZabcxyz0123456789-_ #.\xB0\xA1\xC4\xE3\xD6\xD0";

// Eight digits in 100 Hz units plus the 10 Hz digit the image rebuilds from the last of them.
inline std::string Digits9(long units100Hz) {
  char b[16];
  std::snprintf(b, sizeof b, "%08ld", units100Hz);
  std::string s(b);
  const char last = s.back();
  const char ninth = last == '2' || last == '7' ? '5' : last == '3' ? '3' : last == '6' ? '6' : '0';
  return s + ninth;
}

template <std::size_t N>
void SetText(FixedText<N>& f, const std::string& s) {
  if (s.empty())
    f.setEmpty();
  else
    f = s;
}

// The channel members both models keep in the same form.
template <class C>
void RandomChannelCommon(Gen& g, C& c) {
  c.Step = g.U8();
  c.TxProhibit = g.Bit();
  c.Reverse = g.Bit();
  c.Bandwidth = static_cast<Integer>(g.Int(0, 3));
  c.TxDCSInvert = g.Bit();
  c.RxDCSInvert = g.Bit();
  c.Direction = static_cast<Integer>(g.Int(0, 2));
  c.Compander = g.Bit();
  c.TalkAround = g.Bit();
  c.TxToneType = static_cast<Integer>(g.Int(0, 3));
  c.RxToneType = static_cast<Integer>(g.Int(0, 3));
  c.DTMFCodeNo = static_cast<Integer>(g.Int(0, 15));
  c.TxCTCSS = g.U8();
  c.RxCTCSS = g.U8();
  c.TxDCS = static_cast<Integer>(g.Int(0, 511));
  c.RxDCS = static_cast<Integer>(g.Int(0, 511));
  c.TxDCSHigh = static_cast<Integer>(c.TxDCS / 256);
  c.RxDCSHigh = static_cast<Integer>(c.RxDCS / 256);
  c.DTMFPTTID = static_cast<Integer>(g.Int(0, 15));
  c.Squelch = g.U8();
  c.Signalling = g.U8();
  c.TwoToneNo = g.U8();
  c.FiveToneNo = g.U8();
  c.Scrambler = g.U8();
}

template <std::size_t N>
void RandomDTMFCode(Gen& g, FixedText<N>& code, Integer& len) {
  len = static_cast<Integer>(g.Int(0, static_cast<int>(N)));
  SetText(code, g.Exact(len, Hex));
}

inline void RandomDTMF(Gen& g, DTMFRecord& dt) {
  for (auto& m : dt.Memories) RandomDTMFCode(g, m.Code, m.CodeLen);
  RandomDTMFCode(g, dt.PTTIDBegin.Code, dt.PTTIDBegin.CodeLen);
  RandomDTMFCode(g, dt.PTTIDEnd.Code, dt.PTTIDEnd.CodeLen);
  RandomDTMFCode(g, dt.KillCode.Code, dt.KillCode.CodeLen);
  RandomDTMFCode(g, dt.StunCode.Code, dt.StunCode.CodeLen);
  dt.ANI = g.Bit();
  dt.PTTIDMode = static_cast<Integer>(g.Int(0, 3));
  dt.DigitTime = g.U8();
  dt.PreDelay = g.U8();
  dt.OwnID = g.Exact(3, Digits);
  dt.Separator = static_cast<Integer>(g.Int(10, 15));
  dt.GroupCode = static_cast<Integer>(g.Int(0, 6) == 6 ? 255 : g.Int(10, 15));
  dt.DecodeResponse = static_cast<Integer>(g.Int(0, 2));
  dt.FirstDelay = static_cast<Integer>(g.Int(0, 250));
  dt.ResetTime = g.U8();
  dt.PostDelay = g.U8();
  dt.PauseTime = g.U8();
  dt.SideTone = g.U8();
}

template <std::size_t N>
void RandomTwoTone(Gen& g, TwoToneTable<N>& tt, bool full) {
  for (auto& b : tt.Header) b = g.U8();
  tt.Header[4] = static_cast<Byte>(g.Int(0, 14));
  for (auto& e : tt.Entries) {
    e.IsEmpty = full ? 0 : g.Bit();
    for (auto* v : {&e.Div1, &e.Div2, &e.Tone1, &e.Tone2}) *v = {g.U8(), g.U8()};
    SetText(e.Name, g.Text(7, NameChars, full ? 7 : 0));
  }
}

// The five-tone settings both models keep (the first model's extra delay where it has one).
template <class F>
void RandomFiveToneSettings(Gen& g, F& f) {
  f.Spare = g.U8();
  f.Response = g.U8();
  f.Standard = g.U8();
  f.IDLength = static_cast<Byte>(g.Int(0, 5));
  f.ToneLength = g.U8();
  SetText(f.OwnID, g.Exact(f.IDLength, Digits));
  f.Timing1 = g.U8();
  f.Timing2 = g.U8();
  f.Timing3 = g.U8();
  f.Timing4 = g.U8();
  f.Delay1 = g.U8();
  f.Delay2 = g.U8();
  f.PauseDigit = g.U8();
  if constexpr (requires { f.Delay3; }) f.Delay3 = g.U8();
  f.SideTone = g.U8();
  f.SpecialSeparator = g.U8();
}

inline void RandomInfoCode(Gen& g, FiveToneInfoCode& ic, bool full) {
  ic.Function = static_cast<Byte>(g.Int(0, 254));
  ic.Response = static_cast<Byte>(g.Int(0, 254));
  ic.CodeLen = static_cast<Byte>(g.Int(full ? 12 : 0, 12));
  SetText(ic.Code, g.Exact(ic.CodeLen, Hex));
  SetText(ic.Name, g.Text(7, NameChars, full ? 7 : 0));
}

// An entry (code up to maxLen digits) with a tone length in toneLo-toneHi.
inline void RandomFiveToneEntry(Gen& g, FiveToneEntry& e, int maxLen, bool full, int toneLo, int toneHi) {
  e.IsEmpty = full ? 0 : g.Bit();
  e.Spare = g.U8();
  e.Standard = g.U8();
  e.CodeLen = static_cast<Byte>(g.Int(full ? maxLen : 0, maxLen));
  e.ToneLen = static_cast<Byte>(g.Int(toneLo, toneHi));
  SetText(e.Code, g.Exact(e.CodeLen, Hex));
  SetText(e.Name, g.Text(7, NameChars, full ? 7 : 0));
}

template <std::size_t N>
void RandomBook(Gen& g, std::array<CommBookEntry, N>& book, bool full) {
  for (std::size_t i = 0; i < N; ++i) {
    auto& e = book[i];
    e.EntryNo = static_cast<Integer>(i);
    SetText(e.CallID, g.Text(5, Digits, full ? 1 : 0));
    SetText(e.Name, g.Text(7, NameChars, full ? 7 : 0));
  }
}

// A configuration of a model: its whole record and its channel table.
template <class Data, class Table>
struct ConfigurationOf {
  Data data;
  Table channels{};
  // Into and out of a model's working record and channel table.
  void InstallInto(Data& d, Table& t) const {
    d = data;
    t = channels;
  }
  static ConfigurationOf Of(const Data& d, const Table& t) { return {d, t}; }
};

// Compares two configurations part by part and names the first part that differs.
class Comparer {
 public:
  explicit Comparer(std::string* where) : where_(where) {}
  void Check(bool same, const std::string& what) {
    if (same) return;
    bad_ = true;
    if (where_ && where_->empty()) *where_ = what;
  }
  // The channel count and table, the first differing entry named by its index.
  template <class Data, class Table>
  void CheckChannels(const ConfigurationOf<Data, Table>& a, const ConfigurationOf<Data, Table>& b) {
    Check(a.data.ChannelCount == b.data.ChannelCount, "ChannelCount");
    for (std::size_t i = 0; i < a.channels.size(); ++i)
      if (!(a.channels[i] == b.channels[i])) {
        Check(false, "channels #" + std::to_string(i));
        break;
      }
  }
  // The settings both models keep, then the whole record.
  template <class Data>
  void CheckRecords(const Data& x, const Data& y) {
    Check(x.Signal.DTMF == y.Signal.DTMF, "DTMF");
    Check(x.Signal.TwoTone == y.Signal.TwoTone, "TwoTone");
    Check(x.Signal.FiveTone == y.Signal.FiveTone, "FiveTone");
    Check(x.Signal.Option == y.Signal.Option, "Option");
    Check(x.Signal.Scan == y.Signal.Scan, "Scan");
    Check(x.Signal.Alert == y.Signal.Alert, "Alert");
    Check(x.CommBook == y.CommBook, "CommBook");
    Check(x.FiveToneDecodeTime == y.FiveToneDecodeTime, "FiveToneDecodeTime");
    Check(x.AlarmKey == y.AlarmKey && x.UpDownKeyLock == y.UpDownKeyLock, "key flags");
    Check(x == y, "RadioDataRecord");
  }
  bool ok() const { return !bad_; }

 private:
  std::string* where_;
  bool bad_ = false;
};

// Every fixed text set to its text, so pad bytes and what follows a NUL no longer count.
struct Canon {
  template <class... T>
  void operator()(T&... v) { (item(v), ...); }
  template <std::size_t N>
  void item(FixedText<N>& t) { t = t.text(); }
  template <class T, std::size_t N>
  void item(std::array<T, N>& a) { for (auto& e : a) item(e); }
  template <class T>
  void item(T& v) {
    if constexpr (requires { v.fields(*this); }) v.fields(*this);
  }
};

}  // namespace codectest
