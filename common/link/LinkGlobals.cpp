/*
 * Defines the shared link globals and their values before any identify reply overwrites them.
 */
#include "common/link/LinkGlobals.h"

namespace ModMain {
std::string RadioModel = "VQ-471";
std::string RadioVersion = "V200";
int RadioBand = 0;
}  // namespace ModMain

namespace ModGlobeV {
int ComHandshaking = 0;
int ComStopBits = 1;
bool RadioKilled = false;
bool RadioStunned = false;
}  // namespace ModGlobeV
