/*
 * Storage for the band tool's shared data, with byte access by radio address to the
 * information-area image.
 */
#include "bandtool/ModData.h"

namespace SetBand::ModData {

std::array<std::uint8_t, InfoAreaSize> InfoAreaImage{};
int BandType = 0;
std::string ModelCode = "VQ-471";
int OperationMode = ModeIdle;
int CommAddr = 16;
std::array<std::uint8_t, RxBufferSize> RxBuffer{};
int RxCount = 0;
int ComPort = 0;
int Language = 1;

// at() throws std::out_of_range outside 0020h..00FFh; address 0x29 maps to index 9.
std::uint8_t& ImageByte(int addr) { return InfoAreaImage.at(static_cast<std::size_t>(addr - InfoAreaFirst)); }

void InitRadioInfo() {
  ModelCode = "VQ-471";
  BandType = 0;
}

void BandToImage() { ImageByte(BandTypeAddr) = static_cast<std::uint8_t>(BandType); }

void BandFromImage() { BandType = ImageByte(BandTypeAddr); }

}  // namespace SetBand::ModData
