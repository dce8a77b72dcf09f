// The channel section: every used channel of the normal list, sorted by number, five blocks of
// eleven lines to a page. Row labels and setting texts are the channel editor's own: the editor is
// loaded hidden for the section and read by control and list position.
#include "app/editors/channel/FrmCHEdit.h"
#include "app/kit/Module1.h"
#include "app/print/ModPrint.h"
#include "app/print/ModPrintEnglish.h"
#include "app/print/ReportPrinter.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModFunLang.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModShowFreFun.h"
#include "common/model/ModToneTable.h"
#include "platform/System.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace ModPrint {

namespace {

using Module1::LangId;

constexpr int ChannelsPerPage = 5;

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Lang(int id) { return Q(ModFunLang::GetLangText(id)); }

// The tone text of one side of a channel, as the channel list shows it.
QString ToneText(int type, int ctcss, int dcs, int invert) {
  if (type == 1) {
    if (ctcss > ModToneTable::CustomCTCSSIndex) ctcss = 0;
    if (ctcss == ModToneTable::CustomCTCSSIndex) return Lang(LangId(4031));
    return Q(ModToneTable::CTCSSText(ctcss));
  }
  if (type == 2) {
    if (dcs >= ModToneTable::DCSCodeCount) dcs = 0;
    QString t = "D" + Q(ModToneTable::DCSCodeText(dcs));
    if (invert >= 1 && t.endsWith('N')) t[t.size() - 1] = 'I';
    return t;
  }
  return Lang(LangId(1206));
}

QString SignallingText(const ChannelRecord& ch) {
  switch (ch.Signalling) {
    case 1: return "DTMF M" + QString::number(ch.DTMFCodeNo + 1);
    case 2: return "2tone " + QString::number(ch.TwoToneNo);
    case 3: return "5tone " + QString::number(ch.FiveToneNo);
    default: return Lang(LangId(1206));
  }
}

QString OnOff(int value) { return Q(ModPrintEnglish::OnOff(value)); }

const ChannelRecord* FindChannel(int channelNo, int count) {
  for (int i = 0; i < count; ++i)
    if (ModDataDefine::WorkingChannels[i].ChannelNo == channelNo)
      return &ModDataDefine::WorkingChannels[i];
  return nullptr;
}

// The channel editor loaded for the section, never shown.
const FrmCHEdit* g_editor = nullptr;

}  // namespace

void Prt_UHFChannel() {
  const int count = ModDataDefine::UsedChannelCount(ModGlobeV::WorkingRadioData.ChannelCount);
  const int pages = (count - count % ChannelsPerPage) / ChannelsPerPage +
                    (count % ChannelsPerPage != 0 ? 1 : 0);

  std::vector<int> list(count);
  for (int i = 0; i < count; ++i) list[i] = ModDataDefine::WorkingChannels[i].ChannelNo;
  std::sort(list.begin(), list.end());

  if (pages == 0) {
    PrintHead();
    PrintHeading(Lang(LangId(3009)), 1);
    EndPage();
    return;
  }

  // Released when the section ends, also when a failure ends it.
  const auto editor = std::make_unique<FrmCHEdit>();
  editor->Load();
  editor->setVisible(false);
  g_editor = editor.get();
  struct Forget {
    ~Forget() { g_editor = nullptr; }
  } forget;

  for (int page = 1; page <= pages; ++page) {
    PrintHead();
    PrintHeading(Lang(LangId(3009)), 2);
    PrintCHInfo(list, page, count, ChannelsPerPage);
    EndPage();
  }
}

void PrintCHInfo(const std::vector<int>& list, int page, int count, int perPage) {
  if (!g_editor) throw PrintError("the channel editor is not loaded");
  const FrmCHEdit& e = *g_editor;
  for (int s = 0; s < perPage; ++s) {
    const int at = perPage * (page - 1) + s;
    if (at >= count || at >= static_cast<int>(list.size())) return;
    const int n = list[at];

    PrintAt(5, Lang(LangId(1751)) + " " + QString::number(n));
    const ChannelRecord* found = FindChannel(n, count);
    if (!found) throw PrintError("a listed channel is missing");
    const ChannelRecord& ch = *found;

    PrintRow({{10, Lang(LangId(1101))},
              {30, Q(ModShowFreFun::DigitsToFreqText(ch.RxFreq.text())) + " MHz"},
              {55, Lang(LangId(1102))},
              {75, ListText(e.Combo2, ch.Direction) + " " +
                       Q(ModShowFreFun::DigitsToOffsetText(ch.Offset.text())) + " MHz"}});
    PrintRow({{10, e.Label1[2]->text()},
              {30, Q(platform::AnsiToUtf8(ModShowFreFun::GetFixedText(ch.Name)))},
              {55, Lang(LangId(1104))},
              {75, ListText(e.Combo1[0], ch.Step)}});
    PrintRow({{10, Lang(LangId(1106))},
              {30, ListText(e.Combo1[1], ch.Bandwidth)},
              {55, Lang(LangId(1109))},
              {75, ListText(e.Combo1[2], ch.TxPower)}});
    PrintRow({{10, e.Label2[5]->text()},
              {30, ToneText(ch.RxToneType, ch.RxCTCSS, ch.RxDCS, ch.RxDCSInvert)},
              {55, e.Label2[10]->text()},
              {75, ToneText(ch.TxToneType, ch.TxCTCSS, ch.TxDCS, ch.TxDCSInvert)}});
    PrintRow({{10, e.Label2[4]->text()},
              {30, SignallingText(ch)},
              {55, e.Label2[9]->text()},
              {75, ListText(e.Combo1[11], ch.Squelch)}});
    PrintRow({{10, e.Label2[7]->text()}, {30, ListText(e.Combo1[7], ch.DTMFPTTID)}});
    PrintRow({{10, e.Label2[13]->text()},
              {30, ListText(e.Combo1[13], ch.BusyLock)},
              {55, e.Label2[6]->text()},
              {75, ListText(e.Combo1[6], ch.Scrambler)}});
    PrintRow({{10, e.Check1->text()},
              {30, OnOff(ch.TxProhibit)},
              {55, e.Check5->text()},
              {75, OnOff(ch.Compander)}});
    PrintRow({{10, e.Check4[0]->text()},
              {30, OnOff(ch.Reverse)},
              {55, e.Check4[1]->text()},
              {75, OnOff(ch.TalkAround)}});
    // priority scan has no on/off text: it prints the editor's scan-skip entry
    PrintRow({{10, e.Label2[16]->text()},
              {30, ch.ScanSkip == 2 ? ListText(e.Combo1[16], 2) : OnOff(ch.ScanSkip)}});
  }
}

}  // namespace ModPrint
