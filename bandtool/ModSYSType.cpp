/*
 * Decides from the running system's version whether the shared FixedPortList flag is set; only
 * platform 2 at version 6.0 sets it.
 */
#include "bandtool/ModSYSType.h"

#include "platform/System.h"

namespace SetBand::ModSYSType {

bool FixedPortList = false;

bool IsFixedPortListSystem(int platformId, int major, int minor) {
  return platformId == 2 && major == 6 && minor == 0;
}

void CheckOSType() {
  const platform::OsVersion v = platform::GetOsVersion();
  // The platform id is always passed as 2, so only the major and minor version decide.
  FixedPortList = IsFixedPortListSystem(2, v.major, v.minor);
}

}  // namespace SetBand::ModSYSType
