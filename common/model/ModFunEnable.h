#pragma once
// Feature switches of the first program, fixed at start-up.

namespace ModFunEnable {

extern bool ScanEnabled;   // scan menu, tree node and scan units of the codec
extern bool AlertEnabled;  // alarm menu, tree node and alarm units of the codec
extern bool HelpEnabled;   // help contents and help file

// Scan off, alert on, help off.
void InitFunctionFlags();

}  // namespace ModFunEnable
