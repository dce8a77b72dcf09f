// Writes the band default files (VQ-471_<band type>.dat with its ".fre") into a folder, with the
// program's own serializer. Usage: vq_make_band_defaults <folder>
#include "common/model/tests/BandDefaultsGen.h"
#include "common/model/ModMainText.h"
#include "platform/MsgBox.h"
#include "platform/ProgramDir.h"

#include <cstdio>
#include <filesystem>

// Exits with 2 on wrong arguments, with 1 when a save fails or any message box appeared, and with
// 0 after every band type is written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  std::filesystem::create_directories(out);
  platform::SetProgramDir(out);
  ModMain::InitMessageTexts();
  bool failed = false;
  // Every message box becomes a line on stderr and marks the run as failed. It answers OK, so
  // nothing waits for input.
  platform::SetMsgBoxHandler([&failed](const platform::MsgBoxRequest& r) {
    std::fprintf(stderr, "%s\n", r.text.c_str());
    failed = true;
    return static_cast<int>(platform::vbOK);
  });
  for (int t = 0; t < bandgen::BandTypeCount; ++t) {
    bandgen::BuildDefaults(t);
    ModGlobeV::DataFileName = out + "/" + bandgen::FileName(t);
    // The run stops at the first failing band type. Files already written for earlier types stay
    // in place.
    if (!ModPreFile::SaveDataFile() || failed) return 1;
    std::printf("%s: %d channels\n", ModGlobeV::DataFileName.c_str(),
                static_cast<int>(ModGlobeV::WorkingRadioData.ChannelCount));
  }
  return 0;
}
