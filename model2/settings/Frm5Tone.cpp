#include "model2/settings/Frm5Tone.h"

#include "app/kit/Kit.h"
#include "model2/data/ModDataDefine.h"
#include "model2/data/ModGlobeV.h"
#include "model2/data/ModShowFreFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace Model2 {

using ModDataDefine::SignalEditCopy;

Frm5Tone::Frm5Tone(QWidget* parent) : ::Frm5Tone(parent, FiveToneDialogProfile) {
  // no first-code delay and no user-defined standard; the decode time and the side tone stand
  // right of the lower end of the settings column
  for (QWidget* w : {static_cast<QWidget*>(Label1[12]), static_cast<QWidget*>(Combo1[12]),
                     static_cast<QWidget*>(Command4)})
    w->hide();
  kit::Place(Combo1[11], 6240, 3225, 1215, 315);
  kit::Place(Check1, SideToneLeft, 3570, 7455 - SideToneLeft, 300);
}

void Frm5Tone::TakeEditCopy() { SignalEditCopy = ModGlobeV::WorkingRadioData.Signal; }

void Frm5Tone::StoreEditCopy() {
  ModGlobeV::WorkingRadioData.Signal = SignalEditCopy;
  // channels and the alarm on a code that is now empty move to the first one in use; the list
  // is redrawn
  ModShowFreFun::FixSignalRefs();
  ModShowFreFun::FixOptionFiveToneRef();
}

FiveToneRecordView Frm5Tone::EditRecord() {
  return FiveToneRecordView::Of(SignalEditCopy.FiveTone,
                                ModGlobeV::WorkingRadioData.FiveToneDecodeTime);
}

std::unique_ptr<::FrmSpecial> Frm5Tone::NewSpecialCall() {
  return std::make_unique<FrmSpecial>(*this);
}

FrmSpecial::FrmSpecial(::Frm5Tone& owner) : ::FrmSpecial(owner) {
  setFixedSize(kit::Twips(7095), kit::Twips(3480));
}

}  // namespace Model2
