/*
 * Adapts the shared alarm dialog to the second model by building its Profile of callbacks over the
 * working record. Each callback reads ModGlobeV::WorkingRadioData when it is called, not when it
 * is built, so it sees the record as it stands at that moment. Form_Load replaces the
 * constructor's profile, so the channel numbering follows the model name that is current at load.
 */
#include "model2/settings/FrmAlert.h"

#include "model2/data/ModGlobeV.h"

namespace Model2 {
namespace {

// Both models' alarm records hold the same fields; the emergency channel is a byte here.
template <class From, class To>
void CopyAlert(const From& f, To& t) {
  t.Mode = f.Mode;
  t.IDType = f.IDType;
  t.IDGroup = f.IDGroup;
  t.AlarmTime = f.AlarmTime;
  t.TxTime = f.TxTime;
  t.RxTime = f.RxTime;
  t.ChannelSelect = f.ChannelSelect;
  // Casting to the destination's own field type lets the one template serve both reading and
  // writing, even though the emergency channel is a single byte in this model's record.
  t.EmgChannel = static_cast<decltype(t.EmgChannel)>(f.EmgChannel);
  t.Cycle = f.Cycle;
  t.AutoDetect = f.AutoDetect;
  t.PreAlert = f.PreAlert;
  t.LoneWorkerTime = f.LoneWorkerTime;
}

}  // namespace

FrmAlert::Profile FrmAlert::SecondModel(const ChannelNumbering& numbering) {
  Profile p;
  p.ReadAlert = [] {
    ::AlertRecord r;
    CopyAlert(ModGlobeV::WorkingRadioData.Signal.Alert, r);
    return r;
  };
  p.WriteAlert = [](const ::AlertRecord& r) { CopyAlert(r, ModGlobeV::WorkingRadioData.Signal.Alert); };
  // numbering is captured by value, so the lambda stays valid after SecondModel returns, and the
  // list is rebuilt on each call.
  p.ChannelEntries = [numbering] { return numbering.UsedMemoryChannels(); };
  // the field is the channel number minus one
  p.ChannelTextOffset = numbering.Shown(1);
  p.CodedDtmfMemories = [] { return CodedMemories(ModGlobeV::WorkingRadioData.Signal.DTMF); };
  p.FiveToneCodesInUse = [] {
    return CodesInUse(ModGlobeV::WorkingRadioData.Signal.FiveTone.Entries);
  };
  p.LoneWorkerShown = false;
  return p;
}

FrmAlert::FrmAlert(QWidget* parent)
    : ::FrmAlert(SecondModel(ChannelNumbering::FromModel()), parent) {}

void FrmAlert::Form_Load() {
  SetProfile(SecondModel(ChannelNumbering::FromModel()));
  ::FrmAlert::Form_Load();
}

}  // namespace Model2
