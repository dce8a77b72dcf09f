#pragma once
// The second model's calibration transfer in factory mode: the shared calibration exchange on
// this model's 16 calibration bytes, one block at 0000h. A factory read takes all 16 bytes once
// the read session has succeeded (a failed read leaves them as they were); a factory write takes
// bytes 0, 1, 14 and 15 from the radio, writes the block and goes on with the ordinary write, and
// does so only when the calibration bytes have been set in this run (else it runs as an ordinary
// write and the radio keeps its calibration).
#include "common/link/ModTestDataLink.h"

namespace Model2::ModTestData {

// The bytes a factory write takes over from the radio.
inline constexpr int RadioBytes[] = {0, 1, 14, 15};

const ::ModTestData::TransferProfile& TransferProfile();
// The calibration exchange to attach to the session engine (puts this model's profile in force).
::ModCommFun::CalibrationLink* Link();

}  // namespace Model2::ModTestData
