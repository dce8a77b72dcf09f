/*
 * Two parallel 51-entry tables for the standard CTCSS tones hold the text and the tenths of a
 * hertz at the same index. The lookups check the index range and return an empty string for any
 * index outside it.
 */
#include "common/model/ModToneTable.h"

#include "common/model/ModPubFun.h"

namespace ModToneTable {

const std::array<const char*, CTCSSToneCount> CTCSSToneText{
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",
    "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0",
    "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5",
    "167.9", "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6",
    "199.5", "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3",
    "254.1"};

// Entry i is the tone of CTCSSToneText[i] times ten; for example, index 13, "100.0", is 1000 here.
const std::array<int, CTCSSToneCount> CTCSSToneTenths{
    625,  670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,
    1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514,
    1567, 1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928,
    1966, 1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

std::string CTCSSText(int index) {
  if (index < 0 || index >= CTCSSToneCount) return {};
  return CTCSSToneText[index];
}

std::string DCSCodeText(int code) {
  if (code < 0 || code >= DCSCodeCount) return {};
  // Code 83 is 1·64 + 2·8 + 3, so it gives "123N", and 511 gives "777N".
  return ModPubFun::ValueToOctText(code, 3) + "N";
}

}  // namespace ModToneTable
