#pragma once
// Second-model configurations for the codec's round-trip tests and benchmark: random valid ones,
// a full one, and the comparison of a written and a read-back configuration.
#include "common/model/tests/CodecTestGen.h"
#include "model2/data/Records.h"

#include <string>

namespace Model2::codectest {

using Configuration = ::codectest::ConfigurationOf<RadioDataRecord, ChannelTable>;

// Working records, band 3, transfer-plan marking and the failure flag back to a known state.
void ResetModel();

// A configuration every value of which fits the image: channels with unique numbers (a few memory
// channels not valid), frequencies on grids whose 10 Hz digit the image rebuilds.
Configuration RandomConfiguration(unsigned seed);
// All 204 channels, every code-list entry, information code and book entry in use.
Configuration FullConfiguration();

void Install(const Configuration& c);  // into the working records
Configuration Capture();               // from the working records

// What the image does not hold, copied from `written` into `read` (or made canonical in both):
//
// | record            | not in the image                                                      |
// |-------------------|-----------------------------------------------------------------------|
// | data              | `BandType`                                                            |
// | channels          | `ExtraDisplay`, `Spare1`-`Spare6`; memory channels that are not valid  |
// |                   | (read back absent); PA, PB, CALL, VFO `PTTIDCode`; CALL, VFO `ScanSkip` |
// | channel table     | order (read back ascending by number), entries past `ChannelCount`    |
// | DTMF              | `PTTIDMode`                                                           |
// | options           | `OptionValues`(20)-(22), `Spare`                                      |
// | two-tone entries  | everything but the vacancy of a vacant entry                          |
// | five-tone entries | the mode byte; everything but the vacancy of a vacant entry           |
// | five-tone PTT-ID  | `IsEmpty`, the mode byte, `Name`                                      |
// | fixed texts       | pad bytes and what follows a NUL                                      |
void NormaliseForImage(Configuration& written, Configuration& read);

// Field by field; `where` names the first part that differs.
bool Equal(const Configuration& a, const Configuration& b, std::string* where = nullptr);

}  // namespace Model2::codectest
