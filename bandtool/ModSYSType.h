#pragma once
// The system check that chooses how the port list is built: one system version lists the fixed
// ports COM1 .. COM256 instead of the ports the system reports, and refreshes nothing.
namespace SetBand::ModSYSType {

extern bool FixedPortList;

// Sets FixedPortList for the system the tool runs on.
void CheckOSType();
// True for the system family 2 at version 6.0 only.
bool IsFixedPortListSystem(int platformId, int major, int minor);

}  // namespace SetBand::ModSYSType
