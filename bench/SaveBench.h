#pragma once
// What the save benchmarks share: first-model data of a given generation (the generation in the
// record and in every channel name, the channel count following it), its save through the data
// file procedure or through the previous writer, and the check of a saved pair.
#include "bench/PreviousWriter.h"
#include "common/model/DataFileIO.h"
#include "common/model/ModDataDefine.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModMainText.h"
#include "common/model/ModPreFile.h"
#include "platform/MsgBox.h"

#include <span>
#include <string>

namespace savebench {

inline void Init() {
  ModMain::InitMessageTexts();
  ModGlobeV::LangIndex = 1;
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return int(platform::vbOK); });
}

// Data whose record and channels all say generation g; count channels (758 by default).
inline void MakeData(int g, int count) {
  auto& d = ModGlobeV::WorkingRadioData;
  d.BeepTone = static_cast<Integer>(g % 30000);
  d.ChannelCount = static_cast<Integer>(count);
  for (int i = 0; i < count; ++i) {
    ChannelRecord& c = ModDataDefine::WorkingChannels[static_cast<std::size_t>(i)];
    c.ChannelNo = static_cast<Integer>(i + 1);
    c.Valid = 1;
    c.RxFreq = "014500000";
    c.Offset = "000000000";
    c.Name = "G" + std::to_string(g % 30000);
  }
}

inline bool SaveStaged(const std::string& path) { return ModPreFile::SaveDataFile(path); }

inline bool SavePrevious(const std::string& path) {
  const RadioDataRecord& rec = ModGlobeV::WorkingRadioData;
  return previous::WriteGroup(
      {{path, ModPreFile::PackDataFile(rec)},
       {ModPreFile::ChannelFileName(path),
        datafileio::PackRecords(std::span<const ChannelRecord>(ModDataDefine::WorkingChannels),
                                rec.ChannelCount)}});
}

enum class Pair { Same, Mixed };

// Opens the pair as the program does: a pair that does not open, or whose channels are of another
// generation than its record, is mixed.
inline Pair CheckPair(const std::string& path) {
  if (!ModPreFile::OpenDataFile(path)) return Pair::Mixed;
  const auto& d = ModGlobeV::WorkingRadioData;
  const std::string name = "G" + std::to_string(d.BeepTone);
  for (int i = 0; i < d.ChannelCount; ++i)
    if (ModDataDefine::WorkingChannels[static_cast<std::size_t>(i)].Name.text() != name)
      return Pair::Mixed;
  return Pair::Same;
}

}  // namespace savebench
