#pragma once
// Process-wide values the link sets or uses that other modules read: what the radio reported when
// it identified itself, and the port settings read at start-up.
#include <string>

namespace ModMain {
extern std::string RadioModel;    // model text reported by the radio; "VQ-471" at start-up
extern std::string RadioVersion;  // version text reported by the radio; "V200" at start-up
extern int RadioBand;             // band-type byte reported by the radio
}  // namespace ModMain

namespace ModGlobeV {
extern int ComHandshaking;  // handshaking of the port ("Handshaking" of mysetup.ini)
extern int ComStopBits;     // stop bits of the port ("StopBit" of mysetup.ini)
extern bool RadioKilled;    // state bits reported by the radio
extern bool RadioStunned;
}  // namespace ModGlobeV
