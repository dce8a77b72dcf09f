// Arbitrary bytes as a settings or language file: every lookup returns within its buffer, and a
// write afterwards can be read back.
#include "platform/Profile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vq_fuzz_profile_" + std::to_string(getpid()) + ".ini";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (const char* section : {"OTHER", "MSG", "language", ""})
    for (const char* key : {"2300", "comPort", "", "a"}) {
      const std::string v = platform::GetPrivateProfileString(section, key, "d", path, 255);
      if (v.size() > 254) __builtin_trap();
    }
  if (platform::WritePrivateProfileString("Comm", "comPort", "7", path) &&
      platform::GetPrivateProfileString("comm", "COMPORT", "", path) != "7")
    __builtin_trap();
  return 0;
}
