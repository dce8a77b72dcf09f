/*
 * Turns second-model channel numbers into the text the dialogs show, and back again. The shift is
 * 0 under the "VQ-519" display name and 1 under any other. Text and ChannelNo undo each other:
 * with shift 1, channel 5 shows as "4" and "4" reads back as 5, while 201 and 202 pass through as
 * "PA" and "PB".
 */
#include "model2/settings/ChannelNumbering.h"

#include "common/model/ModDataDefine.h"
#include "common/model/ModPubFun.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModMain.h"
#include "model2/data/ModModel.h"

#include <algorithm>

namespace Model2 {

ChannelNumbering ChannelNumbering::FromModel() {
  return ChannelNumbering(ModModel::GetShowModelName(ModMain::RadioModel, ModMain::BandType) ==
                          "VQ-519");
}

QString ChannelNumbering::Text(int channelNo) const {
  if (channelNo == PAChannelNo) return QStringLiteral("PA");
  if (channelNo == PBChannelNo) return QStringLiteral("PB");
  return QString::number(Shown(channelNo));
}

int ChannelNumbering::ChannelNo(const QString& text, int fallback) const {
  if (text == QLatin1String("PA")) return PAChannelNo;
  if (text == QLatin1String("PB")) return PBChannelNo;
  // Subtracting the shift here cancels the addition below, so text that is no number returns
  // fallback itself: fallback 7 with shift 1 gives 6, then 7.
  const long n = ::ModPubFun::TextToLongOr(text.toStdString(), fallback - shift_);
  return static_cast<int>(n) + shift_;
}

std::vector<int> ChannelNumbering::UsedMemoryChannels() const {
  std::vector<int> numbers = ::ModDataDefine::UsedChannelNumbers(
      ModDataDefine::WorkingChannels, ModGlobeV::WorkingRadioData.ChannelCount, MemoryChannelMax);
  // a number below 1 names no channel
  std::erase_if(numbers, [](int n) { return n < 1; });
  for (int& n : numbers) n = Shown(n);
  return numbers;
}

}  // namespace Model2
