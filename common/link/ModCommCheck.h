#pragma once
// The checks that run when the radio has identified itself: model and version, and in a write
// also the band and the killed and stunned state. Each refusal shows its own message.
#include <string>

namespace ModCommFun {

// The program's own model and version.
inline constexpr char ProgramModel[] = "VQ-471";
inline constexpr char ProgramVersion[] = "V200";
// A model text some radios of this model report; it is taken as the program's model.
inline constexpr char AlternateModel[] = "QV471UV";

// True when the versions are equal, or the program is V200 and the radio V101 or V100, or the
// program is V101 and the radio V100.
bool IsVersionCompatible(const std::string& programVersion, const std::string& radioVersion);

// Runs the checks on what ModCommFun::ParseIdentify stored; true when the session may go on.
bool CheckRadioModel();

}  // namespace ModCommFun
