#pragma once
// How the second model's option, alarm and scan dialogs write a channel: the display model name
// is taken once, when the dialog loads; under "VQ-519" memory channel n is shown as n, under any
// other name as n - 1; channels 201 and 202 are "PA" and "PB".
#include <QString>

#include <vector>

namespace Model2 {

class ChannelNumbering {
 public:
  // From the model text and band in force (ModModel::GetShowModelName).
  static ChannelNumbering FromModel();
  explicit ChannelNumbering(bool vq519) : shift_(vq519 ? 0 : 1) {}

  bool IsVQ519() const { return shift_ == 0; }
  // The number a memory channel is shown as.
  int Shown(int channelNo) const { return channelNo - shift_; }
  // The text of a channel: "PA", "PB", or the number it is shown as.
  QString Text(int channelNo) const;
  // The channel a text stands for: 201 and 202 for "PA" and "PB", else the number written plus
  // the shift; fallback when the text is no number.
  int ChannelNo(const QString& text, int fallback) const;
  // The memory channels 1-200 among the used entries of the working table, each once, in
  // ascending order, as the numbers they are shown as (valid or not).
  std::vector<int> UsedMemoryChannels() const;

 private:
  int shift_;
};

}  // namespace Model2
