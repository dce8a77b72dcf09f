// The memory image, its blank pattern, the order in which the codec's units run, and the
// radio-information area.
#include "common/model/ModComm.h"

#include "common/model/ModCommDetail.h"
#include "common/model/ModFunEnable.h"
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
#include "common/model/ModPreFile.h"
#include "common/model/ModShowFreFun.h"
#include "platform/MsgBox.h"

#include <algorithm>

namespace ModComm {

std::array<std::uint8_t, CommDataSize> CommData{};

namespace detail {
void ReportPackError(const char* message) {
  ModGlobeV::CommDataOK = false;
  platform::MsgBox(message, platform::vbOKOnly);
}
}  // namespace detail

void InitCommData() {
  // 0000h-000Fh belong to the calibration exchange and keep their bytes.
  std::fill(CommData.begin() + 0x0010, CommData.begin() + 0x0100, 0x00);
  // Channel flag nibbles: every slot unused.
  std::fill(CommData.begin() + 0x0100, CommData.begin() + 0x0280, 0xFF);
  std::fill(CommData.begin() + 0x0280, CommData.begin() + 0x0380, 0x00);
  // Five-tone and two-tone used-entry bitmaps: every entry unused.
  std::fill(CommData.begin() + 0x0380, CommData.begin() + 0x03A0, 0xFF);
  std::fill(CommData.begin() + 0x03A0, CommData.end(), 0x00);
}

void SetCommData() {
  if (ModFunEnable::ScanEnabled) SetCommDataByScan();
  if (ModFunEnable::AlertEnabled) SetCommDataByAlert();
  SetCommDataByFrequency();
  if (!ModGlobeV::CommDataOK) return;
  SetCommDataBySettings();
  SetCommDataByNote();
}

void SetCommDataBySettings() {
  SetCommDataByOption();
  // The hyper headers are packed even after an option failure; a failure of theirs stops the
  // signalling units below like any other.
  SetCommDataByHyper(1);
  SetCommDataByHyper(2);
  if (ModGlobeV::CommDataOK) SetCommDataBy5Tone();
  if (ModGlobeV::CommDataOK) SetCommDataBy2Tone();
  if (ModGlobeV::CommDataOK) SetCommDataByDTMF();
  if (ModGlobeV::CommDataOK) SetCommDataByDTMFCommuBook();
}

void GetCommData() {
  GetCommDataByFrequency();
  if (ModFunEnable::ScanEnabled) GetCommDataByScan();
  if (ModFunEnable::AlertEnabled) GetCommDataByAlert();
  GetRadioInfoFromComm();
  GetCommDataBySettings();
  GetCommDataByNote();
}

void GetCommDataBySettings() {
  GetCommDataByOption();
  GetCommDataByHyper(1);
  GetCommDataByHyper(2);
  GetCommDataBy5Tone();
  GetCommDataBy2Tone();
  GetCommDataByDTMF();
  GetCommDataByDTMFCommuBook();
}

void ApplyRadioBand() {
  ModMain::BandType = ModMain::RadioBand;
  ModPreFile::ApplyBandType(ModMain::BandType);
}

namespace {
using detail::At;

// A text field of the information area: the bytes up to the first 00h or the field's byte count
// (FFh ends nothing here), trailing blanks removed, cut at a NUL, stored with a NUL after it.
// The bytes stay in the ANSI code page the records keep, so multi-byte characters come through
// whole.
template <std::size_t N>
void InfoText(FixedText<N>& field, int addr, int count) {
  std::string s = detail::ReadText(addr, count, false);
  s = ModShowFreFun::GetFixedText(s);
  field.set(s + std::string(1, '\0'));
}
}  // namespace

void GetRadioInfoFromComm() {
  auto& info = ModGlobeV::RadioInfo;
  info.Band = At(0x0029);
  // Area code: at most four characters up to the first 00h or FFh, then a NUL (the text ends
  // there wherever it is shown; ModShowFreFun::GetFixedText cuts it).
  info.AreaCode = detail::ReadText(0x002A, 4, true) + std::string(1, '\0');
  InfoText(info.SerialNo, 0x0040, 16);
  InfoText(info.ProduceDate, 0x0050, 16);
  InfoText(info.LotNo, 0x0060, 8);
  InfoText(info.CustomerCode, 0x0068, 4);
  InfoText(info.RepairDate, 0x0070, 16);
  InfoText(info.DealerCode, 0x0080, 16);
  InfoText(info.StockDate, 0x0090, 16);
  InfoText(info.SellDate, 0x00A0, 16);
  InfoText(info.Seller, 0x00B0, 16);
  InfoText(info.RepairReason, 0x00C0, 32);
}

}  // namespace ModComm
