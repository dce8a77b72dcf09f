/*
 * Maps a band type number to the text listing its receive and transmit ranges in MHz, one range
 * per line joined by CR LF. Types 1, 2 and 3 each have their own text, and every other value, 0
 * included, gets the default text.
 */
#include "bandtool/ModFun.h"

namespace SetBand::ModFun {

std::string GetBandTypeText(int bandType) {
  switch (bandType) {
    case 1:
      return "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\r\n"
             "Rx(430 - 440 MHz) Tx(430 - 440 MHz)";
    case 2:
      return "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\n"
             "Rx(220 - 260 MHz)\r\n"
             "Rx(350 - 399 MHz)\r\n"
             "Rx(400 - 523 MHz) Tx(430 - 440 MHz)";
    case 3:
      return "Rx(108 - 180 MHz) Tx(144 - 148 MHz)\r\n"
             "Rx(220 - 260 MHz)\r\n"
             "Rx(350 - 399 MHz)\r\n"
             "Rx(400 - 523 MHz) Tx(430 - 450 MHz)";
    default:
      return "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\n"
             "Rx(220 - 260 MHz)\r\n"
             "Rx(350 - 399 MHz)\r\n"
             "Rx(400 - 523 MHz) Tx(400 - 480 MHz)";
  }
}

}  // namespace SetBand::ModFun
