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
  detail::RunWhilePacked(
      {SetCommDataBy5Tone, SetCommDataBy2Tone, SetCommDataByDTMF, SetCommDataByDTMFCommuBook});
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

namespace detail {
namespace {
// A text field of the information area: the bytes up to the first 00h or the field's byte count
// (FFh ends nothing here), with that 00h kept when endKeepsBlanks, trailing blanks removed, cut at
// a NUL, stored with a NUL after it. The bytes stay in the ANSI code page the records keep, so
// multi-byte characters come through whole.
template <std::size_t N>
void InfoText(Image img, FixedText<N>& field, int addr, int count, bool endKeepsBlanks) {
  bool early = false;
  std::string s = ReadText(img, addr, count, false, &early);
  if (early && endKeepsBlanks) s.push_back('\0');
  s = ModShowFreFun::GetFixedText(s);
  field.set(s + std::string(1, '\0'));
}
}  // namespace

void UnpackRadioInfo(Image img, RadioInfoRecord& info, const InfoLayout& l) {
  const auto text = [&](auto& field, int addr, int count) {
    InfoText(img, field, addr, count, l.endKeepsBlanks);
  };
  info.Band = At(img, l.band);
  // Area code: at most four characters up to the first 00h or FFh, then a NUL (the text ends
  // there wherever it is shown; ModShowFreFun::GetFixedText cuts it).
  info.AreaCode = ReadText(img, l.areaCode, 4, true) + std::string(1, '\0');
  text(info.SerialNo, l.serialNo, 16);
  text(info.ProduceDate, l.produceDate, 16);
  text(info.LotNo, l.lotNo, 8);
  text(info.CustomerCode, l.customerCode, 4);
  text(info.RepairDate, l.repairDate, 16);
  text(info.DealerCode, l.dealerCode, 16);
  text(info.StockDate, l.stockDate, 16);
  text(info.SellDate, l.sellDate, 16);
  text(info.Seller, l.seller, 16);
  text(info.RepairReason, l.repairReason, l.repairReasonLen);
}
}  // namespace detail

void GetRadioInfoFromComm() {
  static constexpr detail::InfoLayout layout{0x0029, 0x002A, 0x0040, 0x0050, 0x0060, 0x0068, 0x0070,
                                             0x0080, 0x0090, 0x00A0, 0x00B0, 0x00C0, 32, false};
  detail::UnpackRadioInfo(CommData, ModGlobeV::RadioInfo, layout);
}

}  // namespace ModComm
