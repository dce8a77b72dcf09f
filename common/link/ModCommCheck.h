#pragma once
// The checks that run when the radio has identified itself: model and version, and in a write
// also the band and the killed and stunned state. Each refusal shows its own message.
#include <functional>
#include <string>

namespace ModCommFun {

// The program's own model and version.
inline constexpr char ProgramModel[] = "VQ-471";
inline constexpr char ProgramVersion[] = "V200";
// A model text some radios of this model report; it is taken as the program's model.
inline constexpr char AlternateModel[] = "QV471UV";

// True when the versions are equal, or the program is V200 and the radio V101 or V100, or the
// program is V101 and the radio V100.
bool IsVersionCompatible(const std::string& programVersion, const std::string& radioVersion);

// What a model's check compares on the program's side.
struct RadioCheck {
  std::string programModel;
  std::string programVersion;
  std::function<bool(const std::string& radioVersion)> versionAccepted;
  std::string alternateModel;  // a model text taken as the program's model; empty: none
  bool showModels = false;     // the model and version messages add "PC is" and "Radio is" lines
  std::function<bool(int radioBand, int dataBand)> sameBand;
};

// What the identify reply left, and the band of the edited data.
struct RadioReport {
  std::string* model;  // an alternate model text is replaced here
  std::string version;
  int band;
  int dataBand;
  bool killed;
  bool stunned;
};

// The model and version (a wrong one shows the model, else the version message); in a write,
// whatever that gave, the band (message "Frequencys is wrong!"); and, in a write that passed
// both, killed or else stunned. True when the session may go on.
bool CheckRadioModel(const RadioCheck& check, const RadioReport& radio);

// The first model's check on what ModCommFun::ParseIdentify stored; true when the session may go on.
bool CheckRadioModel();

}  // namespace ModCommFun
