#include "common/model/tests/CodecTestSupport.h"

#include "common/model/ModDataDefine.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <type_traits>

namespace codectest {

namespace {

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

const std::string Hex = "0123456789ABCDEF";
const std::string Digits = "0123456789";
const std::string NoteChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Names: ASCII with inner blanks and a few bytes of double-byte characters (never 00h or FFh).
const std::string NameChars = "ABCDEFGHXYZabcxyz0123456789-_ #.\xB0\xA1\xC4\xE3\xD6\xD0";

char NinthDigit(char last) {
  switch (last) {
    case '2': case '7': return '5';
    case '3': return '3';
    case '6': return '6';
    default: return '0';
  }
}

// Eight digits in 100 Hz units plus the 10 Hz digit the image rebuilds.
std::string Digits9(long units100Hz) {
  char b[16];
  std::snprintf(b, sizeof b, "%08ld", units100Hz);
  std::string s(b);
  return s + NinthDigit(s.back());
}

template <std::size_t N>
void SetText(FixedText<N>& f, const std::string& s) {
  if (s.empty())
    f.setEmpty();
  else
    f = s;
}

ChannelRecord RandomChannel(Gen& g, int no) {
  ChannelRecord c;
  c.ChannelNo = static_cast<Integer>(no);
  c.Valid = 1;
  c.ScanSkip = static_cast<Integer>(g.Int(0, 3));
  static const std::pair<long, long> ranges[] = {
      {1080000, 1800000}, {2200000, 2600000}, {3500000, 3999950}, {4000000, 5230000}};
  const auto& r = ranges[g.Int(0, 3)];
  c.RxFreq = Digits9(g.Int(static_cast<int>(r.first), static_cast<int>(r.second)));
  c.Offset = Digits9(g.Int(0, 20000000));
  SetText(c.Name, g.Text(6, NameChars));
  c.Step = g.U8();
  c.TxProhibit = g.Bit();
  c.Reverse = g.Bit();
  c.Bandwidth = static_cast<Integer>(g.Int(0, 3));
  c.TxDCSInvert = g.Bit();
  c.RxDCSInvert = g.Bit();
  c.Direction = static_cast<Integer>(g.Int(0, 2));
  c.TxPower = static_cast<Integer>(g.Int(0, 3));
  c.FMAM = g.Bit();
  c.SMAMAuto = g.Bit();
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
  c.BusyLock = static_cast<Integer>(g.Int(0, 15));
  c.DTMFPTTID = static_cast<Integer>(g.Int(0, 15));
  c.Squelch = g.U8();
  c.Signalling = g.U8();
  c.TwoToneNo = g.U8();
  c.FiveToneNo = g.U8();
  c.Scrambler = g.U8();
  c.CustomCTCSS = g.I16();
  return c;
}

template <std::size_t N>
void RandomDTMFCode(Gen& g, FixedText<N>& code, Integer& len) {
  len = static_cast<Integer>(g.Int(0, static_cast<int>(N)));
  SetText(code, g.Exact(len, Hex));
}

void RandomFiveToneEntry(Gen& g, FiveToneEntry& e, int maxLen, bool full) {
  e.IsEmpty = full ? 0 : g.Bit();
  e.Spare = g.U8();
  e.Standard = g.U8();
  e.CodeLen = static_cast<Byte>(g.Int(full ? maxLen : 0, maxLen));
  e.ToneLen = static_cast<Byte>(g.Int(30, 100));
  SetText(e.Code, g.Exact(e.CodeLen, Hex));
  SetText(e.Name, g.Text(7, NameChars, full ? 7 : 0));
}

Configuration Random(unsigned seed, bool full) {
  Gen g(seed);
  Configuration c;
  auto& d = c.data;
  d.BandType = static_cast<Integer>(g.Int(0, 3));

  // Normal channels: unique numbers in random table order.
  std::vector<int> numbers(MaxChannels);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), g.rng());
  const int count = full ? MaxChannels : g.Int(0, 120);
  for (int i = 0; i < count; ++i)
    c.channels[static_cast<std::size_t>(i)] = RandomChannel(g, numbers[static_cast<std::size_t>(i)]);
  d.ChannelCount = static_cast<Integer>(count);
  for (int j = 0; j < MaxLimitChannels; ++j) {
    auto& lc = d.LimitChannels[static_cast<std::size_t>(j)];
    lc = RandomChannel(g, j + 1);
    lc.Valid = full ? 1 : g.Bit();
  }
  for (int s = 0; s < 2; ++s) {
    auto& set = d.HyperSets[static_cast<std::size_t>(s)];
    for (int n = 1; n <= 12; ++n) {
      auto ch = RandomChannel(g, n);
      ch.ScanSkip = 1;
      (n <= 6 ? set.ChannelsLow[static_cast<std::size_t>(n - 1)]
              : set.ChannelsHigh[static_cast<std::size_t>(n - 7)]) = ch;
    }
    auto& w = set.Header.Words;
    for (auto& v : w) v = g.U8();
    w[1] = static_cast<Integer>(g.Int(0, 2));
    w[2] = static_cast<Integer>(g.Int(0, 2));
    w[3] = g.I16();
    w[4] = g.I16();
    w[5] = g.I16();
    w[6] = g.I16();
    for (int k = 10; k <= 20; ++k) w[static_cast<std::size_t>(k)] = g.Bit();
    d.HyperSetOption[static_cast<std::size_t>(s)] = g.U8();
  }

  // DTMF.
  auto& dt = d.Signal.DTMF;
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

  // Two-tone.
  auto& tt = d.Signal.TwoTone;
  for (auto& b : tt.Header) b = g.U8();
  tt.Header[4] = static_cast<Byte>(g.Int(0, 14));
  for (auto& e : tt.Entries) {
    e.IsEmpty = full ? 0 : g.Bit();
    for (auto* v : {&e.Div1, &e.Div2, &e.Tone1, &e.Tone2}) *v = {g.U8(), g.U8()};
    SetText(e.Name, g.Text(7, NameChars, full ? 7 : 0));
  }

  // Five-tone.
  auto& f = d.Signal.FiveTone;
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
  f.Delay3 = g.U8();
  f.SideTone = g.U8();
  f.SpecialSeparator = g.U8();
  for (auto& ic : f.InfoCodes) {
    ic.Function = static_cast<Byte>(g.Int(0, 254));
    ic.Response = static_cast<Byte>(g.Int(0, 254));
    ic.CodeLen = static_cast<Byte>(g.Int(full ? 12 : 0, 12));
    SetText(ic.Code, g.Exact(ic.CodeLen, Hex));
    SetText(ic.Name, g.Text(7, NameChars, full ? 7 : 0));
  }
  RandomFiveToneEntry(g, f.PTTIDBegin, 24, full);
  RandomFiveToneEntry(g, f.PTTIDEnd, 24, full);
  for (auto& e : f.Entries) RandomFiveToneEntry(g, e, 40, full);
  for (auto& t : f.UserTones) t = g.I16();
  d.FiveToneDecodeTime = g.U8();

  // Options.
  auto& o = d.Signal.Option;
  for (auto& v : o.Settings) v = g.U8();
  for (int k : {15, 16, 17, 18, 21, 22, 25, 26, 27, 33}) o.Settings[static_cast<std::size_t>(k)] = g.Bit();
  o.Settings[13] = static_cast<Integer>(g.Int(0, 25));
  o.Settings[1] = static_cast<Integer>(g.Int(0, 2));
  SetText(o.PowerOnPassword, g.Text(7, NameChars));
  SetText(o.PowerOnText, g.Text(14, NameChars));
  o.RFSquelchLeft = g.U8();
  o.RFSquelchRight = g.U8();
  o.Scrambler1 = g.Int(0, 65535);
  o.Scrambler2 = g.Int(0, 65535);
  d.XRep = g.Bit();
  d.UpDownKeyLock = g.Bit();
  d.BeepTone = g.Bit();
  d.AlarmKey = g.Bit();
  d.ExtSpeaker = g.Bit();

  // Scan and alarm.
  auto& sc = d.Signal.Scan;
  for (Byte* b : {&sc.Mode, &sc.PriorityMode, &sc.Revert, &sc.ResumeA, &sc.ResumeB, &sc.RxDelay,
                  &sc.TxDelay, &sc.ScanType, &sc.Beep, &sc.WaitTime})
    *b = g.U8();
  sc.Priority1 = g.I16();
  sc.Priority2 = g.I16();
  auto& al = d.Signal.Alert;
  for (Byte* b : {&al.Mode, &al.IDType, &al.IDGroup, &al.AlarmTime, &al.TxTime, &al.RxTime,
                  &al.ChannelSelect, &al.Cycle, &al.AutoDetect, &al.PreAlert, &al.LoneWorkerTime})
    *b = g.U8();
  al.EmgChannel = g.I16();

  // Notes and book.
  for (auto& n : d.NoteList.Notes) SetText(n, g.Text(8, NoteChars, full ? 8 : 0));
  d.NoteList.NoteHead = static_cast<Integer>(g.Int(0, 15));
  for (int i = 0; i < CommBookSize; ++i) {
    auto& e = d.CommBook[static_cast<std::size_t>(i)];
    e.EntryNo = static_cast<Integer>(i);
    SetText(e.CallID, g.Text(5, Digits, full ? 1 : 0));
    SetText(e.Name, g.Text(7, NameChars, full ? 7 : 0));
  }
  for (auto& b : d.BroadcastMemory) {
    b.MemNo = static_cast<Integer>(g.Int(1, 129));
    b.Used = g.Bit();
    b.Freq = g.Exact(8, Digits);
  }
  return c;
}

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

std::string SimplexOffset(const ChannelRecord& c) {
  switch (ModMain::BandType) {
    case 0: return "000500000";
    case 1: case 2: return "000760000";
    default: return c.Offset.text();
  }
}

}  // namespace

void ResetModel() {
  ModGlobeV::WorkingRadioData = RadioDataRecord{};
  ModDataDefine::WorkingChannels = ChannelTable{};
  ModGlobeV::RadioInfo = RadioInfoRecord{};
  ModGlobeV::CommDataOK = true;
  ModFunEnable::ScanEnabled = false;
  ModFunEnable::AlertEnabled = true;
  ModMain::BandType = 0;
  ModPreFile::ApplyBandType(0);
}

Configuration RandomConfiguration(unsigned seed) { return Random(seed, false); }
Configuration FullConfiguration() { return Random(4711, true); }

void Install(const Configuration& c) {
  ModGlobeV::WorkingRadioData = c.data;
  ModDataDefine::WorkingChannels = c.channels;
}

Configuration Capture() { return {ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels}; }

void NormaliseForImage(Configuration& w, Configuration& r, bool scanEnabled) {
  auto& wd = w.data;
  auto& rd = r.data;
  rd.BandType = wd.BandType;
  rd.BroadcastMemory = wd.BroadcastMemory;
  rd.Signal.DTMF.ANI = wd.Signal.DTMF.ANI;
  rd.Signal.DTMF.PTTIDMode = wd.Signal.DTMF.PTTIDMode;
  for (int k : {19, 20, 23, 24})
    rd.Signal.Option.Settings[static_cast<std::size_t>(k)] = wd.Signal.Option.Settings[static_cast<std::size_t>(k)];
  for (int s = 0; s < 2; ++s)
    for (int k : {5, 6})
      rd.HyperSets[static_cast<std::size_t>(s)].Header.Words[static_cast<std::size_t>(k)] =
          wd.HyperSets[static_cast<std::size_t>(s)].Header.Words[static_cast<std::size_t>(k)];
  auto& wf = wd.Signal.FiveTone;
  auto& rf = rd.Signal.FiveTone;
  for (auto* pair : {&rf.PTTIDBegin, &rf.PTTIDEnd}) {
    const auto& src = pair == &rf.PTTIDBegin ? wf.PTTIDBegin : wf.PTTIDEnd;
    pair->Spare = src.Spare;
    pair->Name = src.Name;
    pair->IsEmpty = src.IsEmpty;
  }
  for (std::size_t k = 0; k < rf.Entries.size(); ++k) rf.Entries[k].Spare = wf.Entries[k].Spare;
  if (wd.Signal.Option.Settings[1] != 0 && wd.Signal.Option.Settings[1] != 1)
    rd.NoteList.NoteHead = wd.NoteList.NoteHead;
  if (!scanEnabled) rd.Signal.Scan = wd.Signal.Scan;
  for (std::size_t j = 0; j < rd.LimitChannels.size(); ++j)
    if (wd.LimitChannels[j].Valid == 0) {
      rd.LimitChannels[j] = wd.LimitChannels[j];
      rd.LimitChannels[j].Valid = 0;
    }

  auto fixChannel = [](ChannelRecord& c) {
    if (c.Direction == 0) c.Offset = SimplexOffset(c);
  };
  for (auto& set : {&wd.HyperSets[0], &wd.HyperSets[1]}) {
    for (auto& c : set->ChannelsLow) { fixChannel(c); c.ScanSkip = 1; }
    for (auto& c : set->ChannelsHigh) { fixChannel(c); c.ScanSkip = 1; }
  }
  for (auto& c : wd.LimitChannels) if (c.Valid == 1) fixChannel(c);
  const int n = ModDataDefine::UsedChannelCount(wd.ChannelCount);
  std::sort(w.channels.begin(), w.channels.begin() + n,
            [](const ChannelRecord& a, const ChannelRecord& b) { return a.ChannelNo < b.ChannelNo; });
  for (int i = 0; i < n; ++i) fixChannel(w.channels[static_cast<std::size_t>(i)]);
  for (std::size_t i = static_cast<std::size_t>(n); i < w.channels.size(); ++i) w.channels[i] = ChannelRecord{};
  for (std::size_t i = static_cast<std::size_t>(ModDataDefine::UsedChannelCount(rd.ChannelCount));
       i < r.channels.size(); ++i)
    r.channels[i] = ChannelRecord{};

  Canon canon;
  for (auto* c : {&w, &r}) {
    canon.item(c->data);
    canon.item(c->channels);
  }
}

bool Equal(const Configuration& a, const Configuration& b, std::string* where) {
  auto differ = [&](bool same, const char* what) {
    if (!same && where && where->empty()) *where = what;
    return !same;
  };
  const auto& x = a.data;
  const auto& y = b.data;
  bool bad = false;
  bad |= differ(x.ChannelCount == y.ChannelCount, "ChannelCount");
  for (std::size_t i = 0; i < a.channels.size(); ++i)
    if (differ(a.channels[i] == b.channels[i], "normal channels")) {
      if (where) *where += " #" + std::to_string(i);
      bad = true;
      break;
    }
  bad |= differ(x.LimitChannels == y.LimitChannels, "LimitChannels");
  bad |= differ(x.HyperSets == y.HyperSets, "HyperSets");
  bad |= differ(x.HyperSetOption == y.HyperSetOption, "HyperSetOption");
  bad |= differ(x.Signal.DTMF == y.Signal.DTMF, "DTMF");
  bad |= differ(x.Signal.TwoTone == y.Signal.TwoTone, "TwoTone");
  bad |= differ(x.Signal.FiveTone == y.Signal.FiveTone, "FiveTone");
  bad |= differ(x.Signal.Option == y.Signal.Option, "Option");
  bad |= differ(x.Signal.Scan == y.Signal.Scan, "Scan");
  bad |= differ(x.Signal.Alert == y.Signal.Alert, "Alert");
  bad |= differ(x.CommBook == y.CommBook, "CommBook");
  bad |= differ(x.NoteList == y.NoteList, "NoteList");
  bad |= differ(x.FiveToneDecodeTime == y.FiveToneDecodeTime, "FiveToneDecodeTime");
  bad |= differ(x.XRep == y.XRep && x.UpDownKeyLock == y.UpDownKeyLock && x.BeepTone == y.BeepTone &&
                    x.AlarmKey == y.AlarmKey && x.ExtSpeaker == y.ExtSpeaker,
                "option flags");
  bad |= differ(x == y, "RadioDataRecord");
  return !bad;
}

}  // namespace codectest
