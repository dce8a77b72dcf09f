// The second program's channel section: the shared pages and blocks on this model's table, worded
// by its channel editor. Memory channel n is titled n - 1, the last four rows VFO, CALL, PA and
// PB; CTCSS index 51 has no tone; row 6 adds the five-tone PTT-ID and row 10 is the scan-skip
// switch, on or off.
#include "app/print/ModPrintChannel.h"
#include "app/print/ModPrintEnglish.h"
#include "model2/chedit/FrmCHEdit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModShowFreFun.h"
#include "model2/print/ModPrint.h"

#include <QCheckBox>

#include <memory>

namespace Model2::ModPrint {

namespace {

using ::ModPrint::ChannelsPerPage;

QString BlockTitle(int channelNo) {
  if (channelNo == VfoChannelNo) return "VFO";
  if (channelNo == CallChannelNo) return "CALL";
  if (channelNo == PAChannelNo) return "PA";
  if (channelNo == PBChannelNo) return "PB";
  return QString::number(channelNo - 1);
}

const ::ModPrint::ChannelBlockRules& Rules() {
  static const ::ModPrint::ChannelBlockRules rules{
      .Title = BlockTitle,
      .CustomToneAt51 = false,
      .FiveTonePTTIDRow = true,
      .ScanSkipRow =
          [](const ::ModPrint::ChannelEditorControls& e, int scanSkip) {
            return std::pair{e.editor->Check6->text(),
                             QString::fromStdString(::ModPrintEnglish::OnOff(scanSkip))};
          },
  };
  return rules;
}

// The channel editor loaded for the section, never shown.
const FrmCHEdit* g_editor = nullptr;

std::span<const ChannelRecord> UsedChannels() {
  const auto store = ModDataDefine::WorkingStore();
  return std::span<const ChannelRecord>(store.entries).first(static_cast<std::size_t>(store.Used()));
}

}  // namespace

void Prt_UHFChannel() {
  const std::vector<int> list = ::ModPrint::SortedChannelNumbers(UsedChannels());

  // Released when the section ends, also when a failure ends it.
  std::unique_ptr<FrmCHEdit> editor;
  struct Forget {
    ~Forget() { g_editor = nullptr; }
  } forget;
  ::ModPrint::PrintChannelPages(
      list,
      [&] {
        editor = std::make_unique<FrmCHEdit>();
        editor->Load();
        g_editor = editor.get();
      },
      [&](int page) {
        PrintCHInfo(list, page, static_cast<int>(list.size()), ChannelsPerPage);
      });
}

void PrintCHInfo(const std::vector<int>& list, int page, int count, int perPage) {
  if (!g_editor) throw ::ModPrint::PrintError("the channel editor is not loaded");
  const ::ModPrint::ChannelEditorControls e{g_editor, g_editor->Combo1, g_editor->Label2};
  const auto used = UsedChannels();
  for (int s = 0; s < perPage; ++s) {
    const int at = perPage * (page - 1) + s;
    if (at >= count || at >= static_cast<int>(list.size())) return;
    const int n = list[static_cast<std::size_t>(at)];
    const ChannelRecord& ch = ::ModPrint::UsedChannel(used, n);
    ::ModPrint::PrintChannelBlock(
        n,
        ::ModPrint::FieldsOf(ch, QString::fromStdString(
                                     ModShowFreFun::DigitsToFreqText(ch.RxFreq.text()))),
        e, Rules());
  }
}

}  // namespace Model2::ModPrint
