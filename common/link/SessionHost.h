#pragma once
// What the programming session needs from the rest of the program. The main window implements
// SessionHost; the factory calibration transfer implements CalibrationLink. Every member has a
// harmless default so that a session can run with only the parts a caller provides.
#include "platform/SerialPort.h"

#include <functional>

namespace ModCommFun {

using platform::Bytes;

// Outcome of the password dialog shown when the radio's password does not match.
enum class PasswordDialogResult {
  NotConfirmed,  // closed without OK
  Passes,        // OK, and the password entered now matches the radio's
  StillWrong,    // OK, but the password entered does not match
};

class SessionHost {
 public:
  virtual ~SessionHost() = default;

  // Progress dialog: the value is a percentage 0-100; UnloadProgress ends its modal display.
  virtual void SetProgressValue(int /*percent*/) {}
  virtual void UnloadProgress() {}

  // Model, version, band and state checks after identification; shows its own messages.
  virtual bool CheckRadioModel() { return true; }

  // Password block just read (whole buffer, echo included): true when the radio's password
  // passes. AskPassWord shows the password dialog modally.
  virtual bool CheckPassWord(const Bytes& /*buffer*/) { return true; }
  virtual PasswordDialogResult AskPassWord() { return PasswordDialogResult::NotConfirmed; }

  // End of a successful read: the radio's band replaces the data's, the image is unpacked into
  // the working records, the records become the saved copy, and the channel list is redrawn.
  // KeepData, called first, copies everything these steps may change and returns what puts the
  // copy back, should they fail half-way (nothing by default).
  virtual std::function<void()> KeepData() { return {}; }
  virtual void ApplyRadioBand() {}
  virtual void GetCommData() {}
  virtual void SaveWorkToFileCopy() {}
  virtual void ReShowListByData() {}

  // End of a successful information read: unpack the information area and show it modally.
  virtual void GetRadioInfoFromComm() {}
  virtual void ShowEmbeddedInfo() {}

  // The identify reply changed the feature flags the window shows items for.
  virtual void ShowFeatureItems() {}
  // The session has ended (mode and state idle again).
  virtual void SessionEnded() {}
};

// The calibration-area exchange of factory mode. Without one installed, factory mode is off.
class CalibrationLink {
 public:
  virtual ~CalibrationLink() = default;
  virtual bool FactoryMode() const = 0;
  virtual bool FactorySession() const = 0;
  virtual void SetFactorySession(bool on) = 0;
  virtual bool CalibrationWritten() const = 0;
  // A calibration-area frame in the buffer (echo included).
  virtual bool IsTestDataReply(const Bytes& buffer) = 0;
  // Stores the frame and asks for the next calibration block (or continues the session).
  virtual void OnTestDataReply(const Bytes& buffer) = 0;
  // A factory write opens the radio with the factory word (the progress dialog starts it).
  virtual void StartFactoryComm() = 0;
  virtual void StartReadTestData() = 0;
  virtual void StartWriteTestData() = 0;
  virtual void WriteNextTestBlock() = 0;
  // A read session has ended successfully: the calibration bytes it read become the working ones.
  virtual void ReadSucceeded() {}
  // A factory write whose calibration area is not written yet: a restart of the session opens the
  // radio with the factory word again, so that the calibration transfer is repeated.
  virtual bool RestartWithFactoryWord() const { return false; }
};

}  // namespace ModCommFun
