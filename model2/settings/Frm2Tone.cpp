#include "model2/settings/Frm2Tone.h"

#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModShowFreFun.h"

namespace Model2 {

Frm2Tone::Frm2Tone(QWidget* parent) : ::Frm2Tone(parent, TwoToneDialogProfile) {}

void Frm2Tone::TakeEditCopy() { ModDataDefine::SignalEditCopy = ModGlobeV::WorkingRadioData.Signal; }

void Frm2Tone::StoreEditCopy() {
  ModGlobeV::WorkingRadioData.Signal = ModDataDefine::SignalEditCopy;
  // channels on a code that is now empty move to the first used one; the list is redrawn
  ModShowFreFun::FixSignalRefs();
}

Frm2Tone::TwoToneEdit Frm2Tone::EditTable() {
  auto& t = ModDataDefine::SignalEditCopy.TwoTone;
  return {t.Header, t.Entries};
}

}  // namespace Model2
