#pragma once
// The serial-port control on QSerialPort, and the list of serial ports the system reports.
#include "platform/SerialPort.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSerialPort;

namespace platform {

// Device paths of the serial ports the system lists (for example /dev/ttyUSB0), in the order the
// system reports them. Pseudo-terminals and /dev/serial/by-id links are not listed.
std::vector<std::string> SystemSerialPorts();

class QtCommPort : public CommPort {
 public:
  // resolveDevice turns a port number into a device path ("" when there is no such port).
  explicit QtCommPort(std::function<std::string(int)> resolveDevice);
  ~QtCommPort() override;

  bool SetCommPort(int portNo) override;
  bool SetSettings(const std::string& settings) override;
  void SetHandshaking(int mode) override;
  void SetRThreshold(int bytes) override;
  bool Open() override;
  void Close() override;
  bool IsOpen() const override;
  void ClearBuffers() override;
  bool Output(const Bytes& bytes) override;
  Bytes Input() override;

 private:
  void OnReadyRead();
  void OnError(int error);
  void Apply();

  std::function<std::string(int)> resolve_;
  std::unique_ptr<QSerialPort> port_;
  std::string device_;
  CommSettings settings_;
  int handshaking_ = comNone;
  int threshold_ = 0;
  Bytes in_;
  int readErrors_ = 0;      // read or resource failures since the last bytes arrived
  unsigned opened_ = 0;     // counts openings, so that a late close spares a newer opening
};

}  // namespace platform
