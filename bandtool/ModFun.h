#pragma once
// The descriptions of the four band types shown under the band list.
#include <string>

namespace SetBand::ModFun {

// The receive and transmit ranges of a band type, one line per range joined with CR LF; any value
// other than 1, 2 and 3 gives the lines of band type 0.
std::string GetBandTypeText(int bandType);

}  // namespace SetBand::ModFun
