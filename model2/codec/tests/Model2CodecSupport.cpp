/*
 * Builds second-model configurations for the codec's round-trip tests and puts the model back into
 * a fixed state between them. Random draws every channel, signalling, option, scan, alert and book
 * field from a seeded Gen, and its full flag forces every table entry and text into use. Install
 * and Capture copy a configuration into and out of the working records. ResetModel clears those
 * records and restores the transfer plan, the export state, the failure flag and band 3.
 * NormaliseForImage then makes a written and a read-back pair comparable by copying across, or
 * making canonical, what the image does not keep, before Equal compares them.
 */
#include "model2/codec/tests/Model2CodecSupport.h"

#include "common/model/tests/CodecTestGen.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModPreFile.h"

#include <algorithm>
#include <numeric>

namespace Model2::codectest {

using ::codectest::Canon;
using ::codectest::Digits9;
using ::codectest::Gen;
using ::codectest::NameChars;
using ::codectest::SetText;

namespace {

// The alphabet that random PTT-ID codes are drawn from.
const std::string HexDigits = "0123456789ABCDEF";

ChannelRecord RandomChannel(Gen& g, int no, bool full) {
  ChannelRecord c;
  c.ChannelNo = static_cast<Integer>(no);
  // The ?: binds after the ||s, so Valid is 1 for a full configuration or a number above
  // MemoryChannelMax. Otherwise a memory channel is left invalid only when g.Int(0, 9) draws 0,
  // about one time in ten.
  c.Valid = full || no > MemoryChannelMax || g.Int(0, 9) > 0 ? 1 : 0;
  c.ScanSkip = g.Bit();
  c.RxFreq = Digits9(g.Int(1360000, 1739975));
  c.Offset = Digits9(g.Int(0, 99999999));
  SetText(c.Name, g.Text(7, NameChars, full ? 7 : 0));
  ::codectest::RandomChannelCommon(g, c);
  c.TxPower = static_cast<Integer>(g.Int(0, 2));
  // The six spare words get random values even though the image does not hold them;
  // NormaliseForImage copies them from the written side afterwards.
  for (auto* spare : {&c.Spare1, &c.Spare2, &c.Spare3, &c.Spare4, &c.Spare5, &c.Spare6}) *spare = g.I16();
  c.FiveTonePTTID = static_cast<Integer>(g.Int(0, 15));
  c.ExtraDisplay = static_cast<Integer>(g.Int(0, 5));
  c.BusyLock = g.U8();
  c.Spare7 = g.U8();
  c.PTTIDDecode = g.Bit();
  c.PTTIDCode = g.Text(5, HexDigits, full ? 5 : 0);
  return c;
}

Configuration Random(unsigned seed, bool full) {
  Gen g(seed);
  Configuration c;
  auto& d = c.data;
  d.BandType = 3;

  // Unique numbers in random table order; CALL and VFO always among them, as in every data.
  std::vector<int> numbers(ChannelTableSize - 2);
  // The numbers run 1 to ChannelTableSize - 2 and are shuffled with the generator's own engine, so
  // the same seed always gives the same order.
  std::iota(numbers.begin(), numbers.end(), 1);
  std::shuffle(numbers.begin(), numbers.end(), g.rng());
  // A non-full table keeps count - 2 drawn numbers, and CALL and VFO are then inserted at random
  // positions. The table therefore holds exactly count unique entries, never fewer than 2.
  const int count = full ? ChannelTableSize : g.Int(2, ChannelTableSize);
  numbers.resize(static_cast<std::size_t>(count - 2));
  for (int no : {CallChannelNo, VfoChannelNo})
    numbers.insert(numbers.begin() + g.Int(0, static_cast<int>(numbers.size())), no);
  for (int i = 0; i < count; ++i)
    c.channels[static_cast<std::size_t>(i)] = RandomChannel(g, numbers[static_cast<std::size_t>(i)], full);
  // ChannelCount matches the number of entries just filled; entries past it stay
  // default-constructed.
  d.ChannelCount = static_cast<Integer>(count);

  ::codectest::RandomDTMF(g, d.Signal.DTMF);
  ::codectest::RandomTwoTone(g, d.Signal.TwoTone, full);

  auto& f = d.Signal.FiveTone;
  ::codectest::RandomFiveToneSettings(g, f);
  for (auto& ic : f.InfoCodes) ::codectest::RandomInfoCode(g, ic, full);
  ::codectest::RandomFiveToneEntry(g, f.PTTIDBegin, 24, full, 3, 10);
  ::codectest::RandomFiveToneEntry(g, f.PTTIDEnd, 24, full, 3, 10);
  for (auto& e : f.Entries) ::codectest::RandomFiveToneEntry(g, e, 40, full, 3, 10);
  d.FiveToneDecodeTime = g.U8();

  auto& o = d.Signal.Option;
  for (auto& v : o.OptionValues) v = g.U8();
  // Options 5, 12, 13, 15, 16 and 17 are redrawn after the byte fill, so they only ever hold 0 or
  // 1.
  for (int k : {5, 12, 13, 15, 16, 17}) o.OptionValues[static_cast<std::size_t>(k)] = g.Bit();
  o.Spare = g.I16();
  for (auto& k : o.Keys) k = g.U8();
  SetText(o.PowerOnText, g.Text(7, NameChars, full ? 7 : 0));
  o.PowerOnPasswordOn = g.Bit();
  SetText(o.PowerOnPassword, g.Text(6, NameChars, full ? 6 : 0));
  d.KeyLock = static_cast<Byte>(g.Bit());
  d.AlarmKey = static_cast<Byte>(g.Bit());
  d.UpDownKeyLock = static_cast<Byte>(g.Bit());

  auto& sc = d.Signal.Scan;
  for (Byte* b : {&sc.Mode, &sc.PriorityMode, &sc.Revert, &sc.ResumeA, &sc.ResumeB, &sc.RxDelay,
                  &sc.TxDelay, &sc.ScanType, &sc.Beep, &sc.WaitTime, &sc.ChannelRef1,
                  &sc.ChannelRef2, &sc.ChannelRef3, &sc.ChannelRef4})
    *b = g.U8();
  auto& al = d.Signal.Alert;
  for (Byte* b : {&al.Mode, &al.IDType, &al.IDGroup, &al.AlarmTime, &al.TxTime, &al.RxTime,
                  &al.ChannelSelect, &al.EmgChannel, &al.Cycle, &al.AutoDetect, &al.PreAlert,
                  &al.LoneWorkerTime})
    *b = g.U8();

  ::codectest::RandomBook(g, d.CommBook, full);
  return c;
}

}  // namespace

// Writes the configuration over the working radio data and channel table that the codec packs from
// and unpacks into.
void Install(const Configuration& c) { c.InstallInto(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels); }

// Installing a default Configuration empties the working records. The remaining steps turn
// PackForRadio on, close the export dialog, select the first export field, clear both block maps
// and set band 3 with its text and parsed limits.
void ResetModel() {
  Install(Configuration{});
  ModGlobeV::RadioInfo = RadioInfoRecord{};
  ModGlobeV::CommDataOK = true;
  Mod_CommSpeed::PackForRadio = true;
  Mod_CommSpeed::BlockMap.fill(0);
  Mod_AutoTest::ExportDialogOpen = false;
  Mod_AutoTest::ExportFields = {1};
  Mod_AutoTest::ExportBlockMap.fill(0);
  Mod_AutoTest::ExportRowCount = 0;
  ModMain::BandType = 3;
  ModMain::BandText = ModPreFile::GetBandText(3);
  ModMain::ParseBandLimits();
}

Configuration RandomConfiguration(unsigned seed) { return Random(seed, false); }
// The seed is fixed, so every run builds the same full configuration.
Configuration FullConfiguration() { return Random(4711, true); }

Configuration Capture() { return Configuration::Of(ModGlobeV::WorkingRadioData, ModDataDefine::WorkingChannels); }

void NormaliseForImage(Configuration& w, Configuration& r) {
  auto& wd = w.data;
  auto& rd = r.data;
  // Values the image does not hold are taken from the written side, so only stored values can
  // differ.
  rd.BandType = wd.BandType;
  rd.Signal.DTMF.PTTIDMode = wd.Signal.DTMF.PTTIDMode;
  for (int k : {20, 21, 22})
    rd.Signal.Option.OptionValues[static_cast<std::size_t>(k)] = wd.Signal.Option.OptionValues[static_cast<std::size_t>(k)];
  rd.Signal.Option.Spare = wd.Signal.Option.Spare;

  auto& wt = wd.Signal.TwoTone.Entries;
  auto& rt = rd.Signal.TwoTone.Entries;
  // A vacant two-tone entry round-trips only its vacancy, so the read entry takes the whole
  // written one. Occupied entries are compared as read.
  for (std::size_t k = 0; k < wt.size(); ++k)
    if (wt[k].IsEmpty == 1) rt[k] = wt[k];
  auto& wf = wd.Signal.FiveTone;
  auto& rf = rd.Signal.FiveTone;
  for (std::size_t k = 0; k < wf.Entries.size(); ++k) {
    if (wf.Entries[k].IsEmpty == 1) rf.Entries[k] = wf.Entries[k];
    // The five-tone Spare is copied for every entry, vacant or not.
    rf.Entries[k].Spare = wf.Entries[k].Spare;
  }
  // The PTT-ID begin and end records share the same three unstored fields.
  for (auto [rp, wp] : {std::pair{&rf.PTTIDBegin, &wf.PTTIDBegin}, std::pair{&rf.PTTIDEnd, &wf.PTTIDEnd}}) {
    rp->IsEmpty = wp->IsEmpty;
    rp->Spare = wp->Spare;
    rp->Name = wp->Name;
  }

  // Written channels: the valid ones ascending by number, as a read lists them.
  const int n = std::clamp<int>(wd.ChannelCount, 0, ChannelTableSize);
  // Valid channels are kept, and so is every channel numbered above PBChannelNo whatever its
  // Valid. Invalid memory channels come back absent from a read, so they are dropped from the
  // written side.
  std::vector<ChannelRecord> kept;
  for (int i = 0; i < n; ++i) {
    const auto& c = w.channels[static_cast<std::size_t>(i)];
    if (c.Valid == 1 || c.ChannelNo > PBChannelNo) kept.push_back(c);
  }
  std::sort(kept.begin(), kept.end(),
            [](const ChannelRecord& a, const ChannelRecord& b) { return a.ChannelNo < b.ChannelNo; });
  // The written table is rebuilt from kept alone, with default records after it, and its count
  // shrinks to match.
  w.channels = ChannelTable{};
  std::copy(kept.begin(), kept.end(), w.channels.begin());
  wd.ChannelCount = static_cast<Integer>(kept.size());
  // Read entries past their own ChannelCount are reset to defaults, so leftovers in the table
  // cannot show as differences.
  for (std::size_t i = static_cast<std::size_t>(std::clamp<int>(rd.ChannelCount, 0, ChannelTableSize));
       i < r.channels.size(); ++i)
    r.channels[i] = ChannelRecord{};
  // Pairs are matched by position. This lines up only because both sides are now ascending by
  // number.
  for (std::size_t i = 0; i < kept.size() && i < r.channels.size(); ++i) {
    const auto& wc = w.channels[i];
    auto& rc = r.channels[i];
    if (rc.ChannelNo != wc.ChannelNo) continue;  // Equal reports the difference
    rc.ExtraDisplay = wc.ExtraDisplay;
    rc.Spare1 = wc.Spare1;
    rc.Spare2 = wc.Spare2;
    rc.Spare3 = wc.Spare3;
    rc.Spare4 = wc.Spare4;
    rc.Spare5 = wc.Spare5;
    rc.Spare6 = wc.Spare6;
    // Channels above MemoryChannelMax do not store a PTT-ID code, and channels above PBChannelNo
    // do not store ScanSkip.
    if (wc.ChannelNo > MemoryChannelMax) rc.PTTIDCode = wc.PTTIDCode;
    if (wc.ChannelNo > PBChannelNo) rc.ScanSkip = wc.ScanSkip;
  }
  // The PTT-ID code comes back with its trailing zeros.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    auto& wc = w.channels[i];
    // A memory channel's written code such as "12" is compared as "12000", the padded form a read
    // returns.
    if (wc.ChannelNo > MemoryChannelMax) continue;
    std::string code = wc.PTTIDCode.text();
    while (code.size() < 5) code.push_back('0');
    wc.PTTIDCode = code;
  }

  // One Canon pass, over data and then channels, runs on both sides, so fixed texts end up in one
  // form before comparison.
  Canon canon;
  for (auto* c : {&w, &r}) {
    canon.item(c->data);
    canon.item(c->channels);
  }
}

// Channels are checked first, then KeyLock on its own, then the rest of the records; the result is
// true only if no check failed.
bool Equal(const Configuration& a, const Configuration& b, std::string* where) {
  ::codectest::Comparer c(where);
  c.CheckChannels(a, b);
  c.Check(a.data.KeyLock == b.data.KeyLock, "KeyLock");
  c.CheckRecords(a.data, b.data);
  return c.ok();
}

}  // namespace Model2::codectest
