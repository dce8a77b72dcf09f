// Writes the seed images of the unpacker's fuzz target into a folder: a blank image and images
// packed from random and full configurations.
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"
#include "common/model/tests/CodecTestSupport.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {
void Write(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(ModComm::CommData.data()), ModComm::CommDataSize);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  codectest::ResetModel();
  ModComm::InitCommData();
  Write(dir + "/blank.img");
  for (unsigned seed = 1; seed <= 8; ++seed) {
    codectest::Install(seed == 8 ? codectest::FullConfiguration()
                                 : codectest::RandomConfiguration(seed));
    ModComm::InitCommData();
    ModGlobeV::CommDataOK = true;
    ModComm::SetCommData();
    Write(dir + "/packed" + std::to_string(seed) + ".img");
  }
  return 0;
}
