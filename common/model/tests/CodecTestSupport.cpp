/*
 * Builds configurations of the working radio record and channel table for the round-trip tests,
 * moves them into and out of the model's working globals, and makes a written and a read-back
 * configuration comparable. Random draws every value from one seeded Gen in a fixed order, so the
 * same seed yields the same configuration, while full raises every count, used mark and name
 * length to its maximum. A test installs a configuration, packs and unpacks the image and captures
 * the result. It then calls NormaliseForImage before Equal, because the read side lacks whatever
 * the image does not carry.
 */
#include "common/model/tests/CodecTestSupport.h"

#include "common/model/tests/CodecTestGen.h"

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

// Digits and capitals only; the codec test shows that a lower-case note does not come back from
// the image.
const std::string NoteChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A used channel with the given number whose values all fit the image. One of four ranges is
// picked, a value in 100 Hz units is drawn from it, and Digits9 turns that value into nine digits:
// 1450000 gives "01450000" plus the ninth digit 0, so "014500000", a ninth digit the reader
// rebuilds.
ChannelRecord RandomChannel(Gen& g, int no) {
  ChannelRecord c;
  c.ChannelNo = static_cast<Integer>(no);
  c.Valid = 1;
  c.ScanSkip = static_cast<Integer>(g.Int(0, 3));
  static const std::pair<long, long> ranges[] = {
      {1080000, 1800000}, {2200000, 2600000}, {3500000, 3999950}, {4000000, 5230000}};
  const auto& r = ranges[g.Int(0, 3)];
  c.RxFreq = Digits9(g.Int(static_cast<int>(r.first), static_cast<int>(r.second)));
  // Offsets reach the full eight digits, up to "20000000", again with a rebuildable ninth digit.
  c.Offset = Digits9(g.Int(0, 20000000));
  SetText(c.Name, g.Text(6, NameChars));
  RandomChannelCommon(g, c);
  c.TxPower = static_cast<Integer>(g.Int(0, 3));
  c.FMAM = g.Bit();
  c.SMAMAuto = g.Bit();
  c.BusyLock = static_cast<Integer>(g.Int(0, 15));
  c.CustomCTCSS = g.I16();
  return c;
}

Configuration Random(unsigned seed, bool full) {
  Gen g(seed);
  Configuration c;
  auto& d = c.data;
  // The band type is not in the image; NormaliseForImage copies it across.
  d.BandType = static_cast<Integer>(g.Int(0, 3));

  // Normal channels: unique numbers in random table order.
  std::vector<int> numbers(MaxChannels);
  // Numbers 1..MaxChannels are shuffled and the first count of them are used, so numbers are
  // unique while the table order is random; NormaliseForImage later sorts the written side to
  // match the reader's ascending order.
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), g.rng());
  // A random configuration has 0-120 normal channels; a full one has MaxChannels.
  const int count = full ? MaxChannels : g.Int(0, 120);
  for (int i = 0; i < count; ++i)
    c.channels[static_cast<std::size_t>(i)] = RandomChannel(g, numbers[static_cast<std::size_t>(i)]);
  d.ChannelCount = static_cast<Integer>(count);
  // Limit channel j is numbered j + 1, since a number outside 1-10 is a packing error; it is used
  // only by chance unless full is set.
  for (int j = 0; j < MaxLimitChannels; ++j) {
    auto& lc = d.LimitChannels[static_cast<std::size_t>(j)];
    lc = RandomChannel(g, j + 1);
    lc.Valid = full ? 1 : g.Bit();
  }
  // Two hyper sets of 12 channels: numbers 1-6 go into ChannelsLow and 7-12 into ChannelsHigh.
  // ScanSkip is forced to 1 because every hyper channel reads back with that value.
  for (int s = 0; s < 2; ++s) {
    auto& set = d.HyperSets[static_cast<std::size_t>(s)];
    for (int n = 1; n <= 12; ++n) {
      auto ch = RandomChannel(g, n);
      ch.ScanSkip = 1;
      (n <= 6 ? set.ChannelsLow[static_cast<std::size_t>(n - 1)]
              : set.ChannelsHigh[static_cast<std::size_t>(n - 7)]) = ch;
    }
    auto& w = set.Header.Words;
    // Every header word first gets a byte, then the words with narrower fields are redrawn: 1 and
    // 2 in 0-2, 3 to 6 as 16-bit values, 10 to 20 as single bits. HyperHeaderBytes shows that word
    // 12 = 2 fails to pack.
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
  RandomDTMF(g, d.Signal.DTMF);

  // Two-tone.
  RandomTwoTone(g, d.Signal.TwoTone, full);

  // Five-tone.
  auto& f = d.Signal.FiveTone;
  RandomFiveToneSettings(g, f);
  for (auto& ic : f.InfoCodes) RandomInfoCode(g, ic, full);
  // PTT-ID codes hold up to 24 digits and list entries up to 40, the same sizes the clamp test
  // checks; tone lengths stay in 30-100.
  RandomFiveToneEntry(g, f.PTTIDBegin, 24, full, 30, 100);
  RandomFiveToneEntry(g, f.PTTIDEnd, 24, full, 30, 100);
  for (auto& e : f.Entries) RandomFiveToneEntry(g, e, 40, full, 30, 100);
  for (auto& t : f.UserTones) t = g.I16();
  d.FiveToneDecodeTime = g.U8();

  // Options.
  auto& o = d.Signal.Option;
  for (auto& v : o.Settings) v = g.U8();
  // These settings are single bits, setting 13 lies in 0-25 and setting 1 in 0-2;
  // OptionValuesThatDoNotFit shows that 26 for setting 13 and 2 for setting 15 fail to pack.
  for (int k : {15, 16, 17, 18, 21, 22, 25, 26, 27, 33}) o.Settings[static_cast<std::size_t>(k)] = g.Bit();
  o.Settings[13] = static_cast<Integer>(g.Int(0, 25));
  o.Settings[1] = static_cast<Integer>(g.Int(0, 2));
  SetText(o.PowerOnPassword, g.Text(7, NameChars));
  SetText(o.PowerOnText, g.Text(14, NameChars));
  o.RFSquelchLeft = g.U8();
  o.RFSquelchRight = g.U8();
  // 16-bit values; 65536 is a packing error.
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
  RandomBook(g, d.CommBook, full);
  for (auto& b : d.BroadcastMemory) {
    b.MemNo = static_cast<Integer>(g.Int(1, 129));
    b.Used = g.Bit();
    b.Freq = g.Exact(8, Digits);
  }
  return c;
}

// The offset a simplex channel reads back with. Band 0 gives "000500000", bands 1 and 2 give
// "000760000", and any other band gives the channel's own offset, as SimplexOffsetIsTheBandDefault
// shows.
std::string SimplexOffset(const ChannelRecord& c) {
  switch (ModMain::BandType) {
    case 0: return "000500000";
    case 1: case 2: return "000760000";
    default: return c.Offset.text();
  }
}

}  // namespace

// Applying band type 0 through ModPreFile keeps the band-dependent limits in step with
// ModMain::BandType. Scan units start switched off and alert units on.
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
// The seed is fixed, so every call returns the same full configuration.
Configuration FullConfiguration() { return Random(4711, true); }

void Install(const Configuration& c) { c.InstallInto(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels); }
Configuration Capture() { return Configuration::Of(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels); }

// Copies into the read side the written values the image cannot carry, and only after all copies
// makes both sides canonical, so copied texts are canonicalised too. The written side is changed
// as well: its channels get the stored simplex offset, and its normal table is sorted and trimmed.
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
  // An option 1 of 0 or 1 stores the note head in the header of hyper set 1 or 2
  // (NoteHeadFollowsOptionOne); any other value stores it nowhere, so it is copied.
  if (wd.Signal.Option.Settings[1] != 0 && wd.Signal.Option.Settings[1] != 1)
    rd.NoteList.NoteHead = wd.NoteList.NoteHead;
  if (!scanEnabled) rd.Signal.Scan = wd.Signal.Scan;
  // For an unused limit channel only Valid = 0 comes back, and the read may leave an old frequency
  // in place (EmptyBlocksAddNoChannel), so every other field is copied from the written side.
  for (std::size_t j = 0; j < rd.LimitChannels.size(); ++j)
    if (wd.LimitChannels[j].Valid == 0) {
      rd.LimitChannels[j] = wd.LimitChannels[j];
      rd.LimitChannels[j].Valid = 0;
    }

  // Only direction 0 takes the band default; other directions keep their own offset.
  auto fixChannel = [](ChannelRecord& c) {
    if (c.Direction == 0) c.Offset = SimplexOffset(c);
  };
  for (auto& set : {&wd.HyperSets[0], &wd.HyperSets[1]}) {
    for (auto& c : set->ChannelsLow) { fixChannel(c); c.ScanSkip = 1; }
    for (auto& c : set->ChannelsHigh) { fixChannel(c); c.ScanSkip = 1; }
  }
  for (auto& c : wd.LimitChannels) if (c.Valid == 1) fixChannel(c);
  // The first n written entries are sorted by number because the reader returns them in ascending
  // order; entries past n are cleared.
  const int n = ModDataDefine::UsedChannelCount(wd.ChannelCount);
  std::sort(w.channels.begin(), w.channels.begin() + n,
            [](const ChannelRecord& a, const ChannelRecord& b) { return a.ChannelNo < b.ChannelNo; });
  for (int i = 0; i < n; ++i) fixChannel(w.channels[static_cast<std::size_t>(i)]);
  for (std::size_t i = static_cast<std::size_t>(n); i < w.channels.size(); ++i) w.channels[i] = ChannelRecord{};
  // The read side is cleared past its own count, so leftovers from the configuration installed
  // before the read do not count.
  for (std::size_t i = static_cast<std::size_t>(ModDataDefine::UsedChannelCount(rd.ChannelCount));
       i < r.channels.size(); ++i)
    r.channels[i] = ChannelRecord{};

  Canon canon;
  for (auto* c : {&w, &r}) {
    canon.item(c->data);
    canon.item(c->channels);
  }
}

// Every check runs even after a failure, but only the first failing name is kept, so the check
// order decides what is reported: channels first, then limit and hyper channels, notes, flags, and
// finally the whole record.
bool Equal(const Configuration& a, const Configuration& b, std::string* where) {
  Comparer c(where);
  c.CheckChannels(a, b);
  const auto& x = a.data;
  const auto& y = b.data;
  c.Check(x.LimitChannels == y.LimitChannels, "LimitChannels");
  c.Check(x.HyperSets == y.HyperSets, "HyperSets");
  c.Check(x.HyperSetOption == y.HyperSetOption, "HyperSetOption");
  c.Check(x.NoteList == y.NoteList, "NoteList");
  c.Check(x.XRep == y.XRep && x.BeepTone == y.BeepTone && x.ExtSpeaker == y.ExtSpeaker,
          "option flags");
  c.CheckRecords(x, y);
  return c.ok();
}

}  // namespace codectest
