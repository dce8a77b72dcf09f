// The channel section: the shared pages and blocks, and the first program's section on its normal
// list: every channel under its own number, CTCSS index 51 as the custom tone, row 10 with the
// editor's scan-skip entry for priority scan.
#include "app/print/ModPrintChannel.h"

#include "app/editors/channel/FrmCHEdit.h"
#include "app/kit/Module1.h"
#include "app/print/ModPrintEnglish.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModToneTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <memory>

namespace ModPrint {

namespace {

using Module1::LangId;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Lang(int id) { return Q(ModFunLang::GetLangText(id)); }

// The tone text of one side of a channel.
QString ToneText(int type, int ctcss, int dcs, int invert, bool customToneAt51) {
  // CTCSS: an index above the custom index falls back to index 0, and the custom index itself
  // prints the custom-tone text only under rules that allow it, otherwise an empty cell.
  if (type == 1) {
    if (ctcss > ModToneTable::CustomCTCSSIndex) ctcss = 0;
    if (ctcss == ModToneTable::CustomCTCSSIndex)
      return customToneAt51 ? Lang(LangId(4031)) : QString();
    return Q(ModToneTable::CTCSSText(ctcss));
  }
  // DCS: a code number past the table prints code 0. With invert set, a code text ending in 'N'
  // gets its last letter replaced by 'I'; any other tone type prints text 1206.
  if (type == 2) {
    if (dcs >= ModToneTable::DCSCodeCount) dcs = 0;
    QString t = "D" + Q(ModToneTable::DCSCodeText(dcs));
    if (invert >= 1 && t.endsWith('N')) t[t.size() - 1] = 'I';
    return t;
  }
  return Lang(LangId(1206));
}

QString SignallingText(const ChannelFields& ch) {
  switch (ch.signalling) {
    // The stored DTMF code number counts from 0 and prints from M1, so stored 0 prints "DTMF M1";
    // the two-tone and five-tone numbers print as stored.
    case 1: return "DTMF M" + QString::number(ch.dtmfCodeNo + 1);
    case 2: return "2tone " + QString::number(ch.twoToneNo);
    case 3: return "5tone " + QString::number(ch.fiveToneNo);
    default: return Lang(LangId(1206));
  }
}

QString OnOff(int value) { return Q(ModPrintEnglish::OnOff(value)); }

// The first program's rules: the channel's own number, the custom tone, no five-tone PTT-ID row;
// priority scan has no on/off text and prints the editor's scan-skip entry.
const ChannelBlockRules& FirstModelRules() {
  // Built once, on the first call, and shared by every block of every page.
  static const ChannelBlockRules rules{
      .Title = [](int channelNo) { return QString::number(channelNo); },
      .CustomToneAt51 = true,
      .FiveTonePTTIDRow = false,
      .ScanSkipRow =
          [](const ChannelEditorControls& e, int scanSkip) {
            // A scan-skip value of 2 prints entry 2 of the editor's scan-skip list; any other
            // value prints as on/off text.
            return std::pair{e.labels[16]->text(),
                             scanSkip == 2 ? ListText(e.lists[16], 2) : OnOff(scanSkip)};
          },
  };
  return rules;
}

// The channel editor loaded for the section, never shown.
const FrmCHEdit* g_editor = nullptr;

// The first count records of the working channel array, where count is derived from the record's
// channel count; count must not exceed the array's size.
std::span<const ChannelRecord> UsedChannels() {
  const int count = ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount);
  return std::span<const ChannelRecord>(ModDataDefine::WorkingChannels)
      .first(static_cast<std::size_t>(count));
}

}  // namespace

// ---- shared -----------------------------------------------------------------------------------

void PrintChannelPages(const std::vector<int>& sorted, const std::function<void()>& loadEditor,
                       const std::function<void(int page)>& printBlocks) {
  const int count = static_cast<int>(sorted.size());
  // Whole pages plus one for a remainder, for example 12 channels at 5 to a page give (12 - 2) / 5
  // + 1 = 3 pages, and 10 give 2.
  const int pages = (count - count % ChannelsPerPage) / ChannelsPerPage +
                    (count % ChannelsPerPage != 0 ? 1 : 0);
  // With no channel the section is a single page with the heading, one empty line and no blocks,
  // and the editor is never loaded.
  if (pages == 0) {
    PrintHead();
    PrintHeading(Lang(LangId(3009)), 1);
    EndPage();
    return;
  }
  // The editor is loaded once, before the first page, and every page's blocks read the same one.
  loadEditor();
  for (int page = 1; page <= pages; ++page) {
    PrintHead();
    PrintHeading(Lang(LangId(3009)), 2);
    printBlocks(page);
    EndPage();
  }
}

void PrintChannelBlock(int channelNo, const ChannelFields& ch, const ChannelEditorControls& e,
                       const ChannelBlockRules& rules) {
  const FrmCHEditBase& d = *e.editor;
  // Block title: text 1751, a blank, then the rules' title for the channel number.
  PrintAt(5, Lang(LangId(1751)) + " " + rules.Title(channelNo));

  // The offset cell joins the shift-direction entry, the offset and "MHz".
  PrintRow({{10, Lang(LangId(1101))},
            {30, ch.rxFreq + " MHz"},
            {55, Lang(LangId(1102))},
            {75, ListText(d.Combo2, ch.direction) + " " + ch.offset + " MHz"}});
  PrintRow({{10, d.Label1[2]->text()},
            {30, ch.name},
            {55, Lang(LangId(1104))},
            {75, ListText(e.lists[0], ch.step)}});
  PrintRow({{10, Lang(LangId(1106))},
            {30, ListText(e.lists[1], ch.bandwidth)},
            {55, Lang(LangId(1109))},
            {75, ListText(e.lists[2], ch.txPower)}});
  PrintRow({{10, e.labels[5]->text()},
            {30, ToneText(ch.rxToneType, ch.rxCTCSS, ch.rxDCS, ch.rxDCSInvert,
                          rules.CustomToneAt51)},
            {55, e.labels[10]->text()},
            {75, ToneText(ch.txToneType, ch.txCTCSS, ch.txDCS, ch.txDCSInvert,
                          rules.CustomToneAt51)}});
  PrintRow({{10, e.labels[4]->text()},
            {30, SignallingText(ch)},
            {55, e.labels[9]->text()},
            {75, ListText(e.lists[11], ch.squelch)}});
  // Only rules with a five-tone PTT-ID row get the second column; otherwise the row holds the DTMF
  // PTT-ID alone.
  if (rules.FiveTonePTTIDRow)
    PrintRow({{10, e.labels[7]->text()},
              {30, ListText(e.lists[7], ch.dtmfPTTID)},
              {55, e.labels[8]->text()},
              {75, ListText(e.lists[8], ch.fiveTonePTTID)}});
  else
    PrintRow({{10, e.labels[7]->text()}, {30, ListText(e.lists[7], ch.dtmfPTTID)}});
  PrintRow({{10, e.labels[13]->text()},
            {30, ListText(e.lists[13], ch.busyLock)},
            {55, e.labels[6]->text()},
            {75, ListText(e.lists[6], ch.scrambler)}});
  PrintRow({{10, d.Check1->text()},
            {30, OnOff(ch.txProhibit)},
            {55, d.Check5->text()},
            {75, OnOff(ch.compander)}});
  PrintRow({{10, d.Check4[0]->text()},
            {30, OnOff(ch.reverse)},
            {55, d.Check4[1]->text()},
            {75, OnOff(ch.talkAround)}});
  // The last row's label and value come from the rules, so each program words scan skip its own
  // way.
  const auto [label, value] = rules.ScanSkipRow(e, ch.scanSkip);
  PrintRow({{10, label}, {30, value}});
}

// ---- the first program ------------------------------------------------------------------------

void Prt_UHFChannel() {
  const std::vector<int> list = SortedChannelNumbers(UsedChannels());

  // Released when the section ends, also when a failure ends it.
  std::unique_ptr<FrmCHEdit> editor;
  // Declared after editor, so it is destroyed first: g_editor is cleared before the editor is
  // freed, also when a throw ends the section.
  struct Forget {
    ~Forget() { g_editor = nullptr; }
  } forget;
  PrintChannelPages(
      list,
      [&] {
        editor = std::make_unique<FrmCHEdit>();
        editor->Load();
        // Loaded but kept hidden; the blocks read only its labels and lists.
        editor->setVisible(false);
        g_editor = editor.get();
      },
      [&](int page) {
        PrintCHInfo(list, page, static_cast<int>(list.size()), ChannelsPerPage);
      });
}

void PrintCHInfo(const std::vector<int>& list, int page, int count, int perPage) {
  // The editor must have been loaded by Prt_UHFChannel's loader; without it the run ends with
  // PrintError.
  if (!g_editor) throw PrintError("the channel editor is not loaded");
  const ChannelEditorControls e{g_editor, g_editor->Combo1, g_editor->Label2};
  const auto used = UsedChannels();
  for (int s = 0; s < perPage; ++s) {
    // Page p holds list positions perPage × (p − 1) onward, so page 2 at five to a page covers
    // positions 5 to 9.
    const int at = perPage * (page - 1) + s;
    // The last page stops at the first position past count or past the list, leaving fewer blocks.
    if (at >= count || at >= static_cast<int>(list.size())) return;
    const int n = list[static_cast<std::size_t>(at)];
    const ChannelRecord& ch = UsedChannel(used, n);
    // The receive frequency is printed from the record's digits as frequency text.
    PrintChannelBlock(
        n, FieldsOf(ch, Q(ModShowFreFun::DigitsToFreqText(ch.RxFreq.text()))), e,
        FirstModelRules());
  }
}

}  // namespace ModPrint
