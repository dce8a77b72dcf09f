#include "model2/settings/FrmScan.h"

#include "model2/data/ModGlobeV.h"

namespace Model2 {
namespace {

// The ten settings bytes both models' scan records share, from one record to the other.
template <class From, class To>
void CopySettings(const From& f, To& t) {
  t.Mode = f.Mode;
  t.PriorityMode = f.PriorityMode;
  t.Revert = f.Revert;
  t.ResumeA = f.ResumeA;
  t.ResumeB = f.ResumeB;
  t.RxDelay = f.RxDelay;
  t.TxDelay = f.TxDelay;
  t.ScanType = f.ScanType;
  t.Beep = f.Beep;
  t.WaitTime = f.WaitTime;
}

}  // namespace

FrmScan::Profile FrmScan::SecondModel(const ChannelNumbering& numbering) {
  Profile p;
  p.ReadScan = [] {
    const ScanRecord& s = ModGlobeV::WorkingRadioData.Signal.Scan;
    ::ScanRecord r;
    CopySettings(s, r);
    r.Priority1 = s.ChannelRef2;
    r.Priority2 = s.ChannelRef4;
    return r;
  };
  // Bytes 10 and 12 are not the dialog's: they stay as they are.
  p.WriteScan = [](const ::ScanRecord& r) {
    ScanRecord& s = ModGlobeV::WorkingRadioData.Signal.Scan;
    CopySettings(r, s);
    s.ChannelRef2 = static_cast<Byte>(r.Priority1);
    s.ChannelRef4 = static_cast<Byte>(r.Priority2);
  };
  p.ChannelEntries = [numbering] { return numbering.UsedMemoryChannels(); };
  // the field is the channel number: shown as numbering shows that channel
  p.ChannelTextOffset = numbering.Shown(0);
  p.ShowStoresRevert = true;
  return p;
}

FrmScan::FrmScan(QWidget* parent)
    : ::FrmScan(SecondModel(ChannelNumbering::FromModel()), parent) {}

void FrmScan::Form_Load() {
  SetProfile(SecondModel(ChannelNumbering::FromModel()));
  ::FrmScan::Form_Load();
}

}  // namespace Model2
