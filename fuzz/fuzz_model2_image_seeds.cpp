// Writes the seed images of the second model's unpacker fuzz target into a folder: a blank image
// and images packed from random and full configurations.
#include "model2/codec/ModComm.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModGlobeV.h"
#include "platform/MsgBox.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace M = Model2;

namespace {
void Write(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(M::ModComm::CommData.data()), M::ModComm::CommDataSize);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return int(platform::vbOK); });
  const std::string dir = argv[1];
  M::codectest::ResetModel();
  M::ModComm::InitCommData();
  Write(dir + "/blank.img");
  for (unsigned seed = 1; seed <= 8; ++seed) {
    M::codectest::Install(seed == 8 ? M::codectest::FullConfiguration()
                                    : M::codectest::RandomConfiguration(seed));
    M::ModComm::InitCommData();
    M::ModGlobeV::CommDataOK = true;
    M::ModComm::SetCommData();
    Write(dir + "/packed" + std::to_string(seed) + ".img");
  }
  return 0;
}
