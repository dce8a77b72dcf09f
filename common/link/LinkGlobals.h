#pragma once
// Process-wide values the link sets or uses: what the radio reported when it identified itself
// (ModMain), its killed/stunned state and the port settings read at start-up (ModGlobeV).
#include "common/model/ModGlobeV.h"
#include "common/model/ModMain.h"
