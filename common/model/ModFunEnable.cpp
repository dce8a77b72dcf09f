/*
 * Holds three feature switches and resets them to their start-up values.
 */
#include "common/model/ModFunEnable.h"

namespace ModFunEnable {

bool ScanEnabled = false;
bool AlertEnabled = true;
bool HelpEnabled = false;

void InitFunctionFlags() {
  ScanEnabled = false;
  AlertEnabled = true;
  HelpEnabled = false;
}

}  // namespace ModFunEnable
