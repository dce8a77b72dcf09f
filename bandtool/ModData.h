#pragma once
// The band tool's data: its copy of the radio's information area (addresses 0020h..00FFh, of
// which only the identification block 0020h..002Fh is ever read and written), the band type and
// model text shown in the window, the serial port and language, and the session variables of the
// link (ModComm).
#include <array>
#include <cstdint>
#include <string>

namespace SetBand::ModData {

// The information area: the byte of radio address a is InfoAreaImage[a - InfoAreaFirst].
constexpr int InfoAreaFirst = 0x20, InfoAreaLast = 0xFF;
constexpr int InfoAreaSize = InfoAreaLast - InfoAreaFirst + 1;  // 224
extern std::array<std::uint8_t, InfoAreaSize> InfoAreaImage;
// The byte at a radio address of the information area (a must lie in 0020h..00FFh).
std::uint8_t& ImageByte(int addr);

// Addresses of the two fields the tool uses in the identification block.
constexpr int ModelTextAddr = 0x21, ModelTextLen = 7;
constexpr int BandTypeAddr = 0x29;

// Band type of the radio on the cable; model text shown in the window.
extern int BandType;
extern std::string ModelCode;

// Session variables of the link.
constexpr int ModeIdle = 0, ModeRead = 1, ModeWrite = 2;
extern int OperationMode;
extern int CommAddr;  // 16 at the start of a session, 32 once block 0020h is asked for or sent
// Every byte received since the last command, in order of arrival; bytes beyond the buffer are
// dropped (RxCount stops at RxBufferSize).
constexpr int RxBufferSize = 101;
extern std::array<std::uint8_t, RxBufferSize> RxBuffer;
extern int RxCount;

// Serial port number (0: none) and language (1 English, 2 Chinese).
extern int ComPort;
extern int Language;

// Defaults: model text "VQ-471", band type 0.
void InitRadioInfo();
// Image byte 0029h = BandType (as a byte), and back.
void BandToImage();
void BandFromImage();

}  // namespace SetBand::ModData
