/*
 * Builds channel-list cell texts from stored tone and signalling numbers, taking item texts from
 * the combo boxes passed in; any type or signalling value not handled gives the caller's off text.
 */
#include "app/shell/ModListText.h"

#include "common/model/ModPubFun.h"
#include "common/model/ModToneTable.h"

#include <QComboBox>

namespace ModListText {

QString ToneText(const QComboBox& ctcssList, const QComboBox& dcsList, int type, int ctcss,
                 int dcs, int invert, int lastCtcss, const QString& off) {
  // Reads the tone list by index, so ctcss 60 with lastCtcss 50 reads item 0 rather than failing.
  if (type == 1) return ModPubFun::GetComboItem(ctcssList, ctcss > lastCtcss ? 0 : ctcss);
  if (type == 2) {
    QString t = "D" + ModPubFun::GetComboItem(dcsList, dcs < ModToneTable::DCSCodeCount ? dcs : 0);
    if (invert >= 1 && t.endsWith('N')) t[t.size() - 1] = 'I';
    return t;
  }
  return off;
}

QString SignallingText(int signalling, int dtmfCodeNo, int twoToneNo, int fiveToneNo,
                       const QString& off) {
  switch (signalling) {
    case 1: return QString("DTMF M%1").arg(dtmfCodeNo + 1);
    case 2: return QString("2tone %1").arg(twoToneNo);
    case 3: return QString("5tone %1").arg(fiveToneNo);
    default: return off;
  }
}

}  // namespace ModListText
