// The second model's signalling units: DTMF, two-tone and five-tone.
#include "model2/codec/ModComm.h"

#include "model2/codec/ModCommUnits.h"
#include "model2/codec/Mod_AutoTest.h"
#include "model2/data/ModGlobeV.h"

namespace Model2::ModComm {

using namespace unit;

namespace {

// Tone lengths of 3-10 (tens of milliseconds); information-code names blank-filled, read with a
// NUL after them.
constexpr FiveToneProfile FiveTone{3, 10, 7, true, true};

// An entry is in use when its IsEmpty word is 0 and vacant when it is 1; any other value would
// not say which its bit should be.
void CheckVacant(Integer v) {
  if (v != 0 && v != 1) throw PackError("vacancy flag out of range");
}

}  // namespace

// ---- DTMF ---------------------------------------------------------------------------------------

void SetCommDataByDTMF() {
  try {
    const DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
    PackDTMF(Img(), d, true, ModGlobeV::WorkingRadioData.Signal.DTMF.OwnID);
    MarkIfNeeded(Mod_AutoTest::ExportDTMF, {{AddrDTMF, 32}, {AddrDTMFPTTID, 32}, {AddrDTMFMemories, 256}});
  } catch (const std::exception&) {
    ReportPackError("SetCommDataByDTMFError");
  }
}

void GetCommDataByDTMF() {
  // A decode response above 2 and a first delay above 250 are cleared in the image as well.
  if (At(Img(), 0x02E2) > 2) At(Img(), 0x02E2) = 0;
  if (At(Img(), 0x02E4) > 250) At(Img(), 0x02E4) = 0;
  DTMFRecord d = ModGlobeV::WorkingRadioData.Signal.DTMF;
  UnpackDTMF(Img(), d, true);
  ModGlobeV::WorkingRadioData.Signal.DTMF = d;
}

// ---- two-tone -------------------------------------------------------------------------------------

void SetCommDataBy2Tone() {
  try {
    const TwoToneRecord t = ModGlobeV::WorkingRadioData.Signal.TwoTone;
    for (const auto& e : t.Entries) CheckVacant(e.IsEmpty);
    PackTwoTone(Img(), t, AddrTwoToneBitmap);
    MarkIfNeeded(Mod_AutoTest::ExportTwoTone, {{AddrTwoToneHeader, 32}, {AddrTwoToneBitmap, 16}});
    for (int k = 0; k < TwoToneEntryCount; ++k)
      if (t.Entries[static_cast<std::size_t>(k)].IsEmpty == 0)
        MarkIfNeeded(Mod_AutoTest::ExportTwoTone, {{AddrTwoToneEntries + 16 * k, 16}});
  } catch (const std::exception&) {
    ReportPackError("SetCommDataBy2ToneError");
  }
}

void GetCommDataBy2Tone() {
  // A vacant entry keeps its values and name.
  TwoToneRecord t = ModGlobeV::WorkingRadioData.Signal.TwoTone;
  UnpackTwoTone(Img(), t, AddrTwoToneBitmap, true);
  ModGlobeV::WorkingRadioData.Signal.TwoTone = t;
}

// ---- five-tone ------------------------------------------------------------------------------------

void SetFiveToneEntryCommData(const FiveToneEntry& e, int address, int withName) {
  PutFiveToneEntry(Img(), e, address, withName, FiveTone);
}

void GetFiveToneEntryCommData(FiveToneEntry& e, int address, int withName) {
  GetFiveToneEntry(Img(), e, address, withName, FiveTone);
}

void SetInfoCodeCommData(const FiveToneInfoCode& info, int address) {
  PutInfoCode(Img(), info, address, FiveTone);
}

void GetInfoCodeCommData(FiveToneInfoCode& info, int address) {
  GetInfoCode(Img(), info, address, FiveTone);
}

void SetCommDataBy5Tone() {
  try {
    const FiveToneData f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
    PackFiveToneSettings(Img(), f, ModGlobeV::WorkingRadioData.FiveToneDecodeTime);
    SetFiveToneEntryCommData(f.PTTIDBegin, AddrFiveTonePTTIDBegin, 0);
    SetFiveToneEntryCommData(f.PTTIDEnd, AddrFiveTonePTTIDEnd, 0);
    for (int j = 0; j < FiveToneInfoCodeCount; ++j)
      SetInfoCodeCommData(f.InfoCodes[static_cast<std::size_t>(j)], AddrInfoCodes + 32 * j);
    MarkIfNeeded(Mod_AutoTest::ExportFiveTone,
                 {{AddrFiveTone, 32}, {AddrFiveTonePTTIDBegin, 32}, {AddrInfoCodes, 256}, {AddrFiveToneBitmap, 16}});
    for (int k = 0; k < FiveToneEntryCount; ++k) {
      const auto& e = f.Entries[static_cast<std::size_t>(k)];
      CheckVacant(e.IsEmpty);
      const int a = AddrFiveToneEntries + 32 * k;
      SetFieldBit(Img(), AddrFiveToneBitmap, k, e.IsEmpty == 1);
      SetFiveToneEntryCommData(e, a, 1);
      if (e.IsEmpty == 0) MarkIfNeeded(Mod_AutoTest::ExportFiveTone, {{a, 32}});
    }
  } catch (const std::exception&) {
    ReportPackError("SetCommDataBy5ToneError");
  }
}

void GetCommDataBy5Tone() {
  FiveToneData f = ModGlobeV::WorkingRadioData.Signal.FiveTone;
  UnpackFiveToneSettings(Img(), f, ModGlobeV::WorkingRadioData.FiveToneDecodeTime);
  // A vacant entry keeps its code and name.
  UnpackFiveToneCodes(Img(), f, AddrInfoCodes, AddrFiveToneBitmap, true, FiveTone);
  ModGlobeV::WorkingRadioData.Signal.FiveTone = f;
}

}  // namespace Model2::ModComm
