#pragma once
// Configurations for the codec's round-trip tests and benchmark: random valid ones, a full one,
// and the comparison of a written and a read-back configuration.
#include "common/model/Records.h"
#include "common/model/tests/CodecTestGen.h"

#include <string>

namespace codectest {

using Configuration = ConfigurationOf<RadioDataRecord, ChannelTable>;

// Working records, band type and failure flag back to a known state.
void ResetModel();

// A configuration every value of which fits the image. Normal channels have unique numbers and
// are used; hyper channels are all used (the image has no unused mark for them); frequencies lie
// on grids whose 10 Hz digit the image can rebuild.
Configuration RandomConfiguration(unsigned seed);
// 758 normal channels, every limit and hyper channel, every code-list entry and book entry used.
Configuration FullConfiguration();

void Install(const Configuration& c);  // into the working records
Configuration Capture();               // from the working records

// What the image cannot hold, copied from `written` into `read` (or made canonical in both):
// - the band type and the broadcast memories (not in the image);
// - DTMF ANI and PTT-ID mode; option settings 19, 20, 23, 24; hyper-header words 5 and 6;
// - five-tone Spare bytes, and the names and used marks of the five-tone PTT-ID codes;
// - the newest-note index when option 1 names neither hyper set;
// - the scan record while the scan units are switched off;
// - every field but Valid of an unused limit channel;
// - the normal table's order (read back ascending by number) and entries past ChannelCount;
// - the offset of a simplex channel (the band type's default shift is stored);
// - the scan skip of hyper channels (read back as 1);
// - fixed texts are compared as text: pad bytes and a NUL after the text are not stored.
void NormaliseForImage(Configuration& written, Configuration& read, bool scanEnabled);

// Field by field; `where` names the first part that differs.
bool Equal(const Configuration& a, const Configuration& b, std::string* where = nullptr);

}  // namespace codectest
