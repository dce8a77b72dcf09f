#pragma once
// The serial-port control as the radio link uses it: a port number, a settings text such as
// "9600,N,8,1", handshaking, binary input, a receive threshold with a receive event, clearing of
// both buffers, writing a byte array and reading the whole receive buffer.
//
// Received bytes are held until at least RThreshold bytes are waiting; then OnComm is raised once
// and the handler takes the whole buffer with Input(). A threshold of 0 raises no events.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Handshaking values of the port control.
enum CommHandshake : int { comNone = 0, comXOnXoff = 1, comRTS = 2, comRTSXOnXOff = 3 };

class CommPort {
 public:
  virtual ~CommPort() = default;

  // Selects the port by its number in the program's port list; false when no such port exists.
  virtual bool SetCommPort(int portNo) = 0;
  // "baud,parity,data bits,stop bits"; false when the text is not a valid setting.
  virtual bool SetSettings(const std::string& settings) = 0;
  virtual void SetHandshaking(int mode) = 0;
  virtual void SetRThreshold(int bytes) = 0;

  virtual bool Open() = 0;  // false when the port cannot be opened (nothing is raised)
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Discards every byte received and not yet taken, and every byte not yet sent.
  virtual void ClearBuffers() = 0;
  // Queues the bytes for sending; false when the port is closed or refuses them.
  virtual bool Output(const Bytes& bytes) = 0;
  // Takes the whole receive buffer.
  virtual Bytes Input() = 0;

  std::function<void()> OnComm;  // receive event
};

// A timer that fires once per start; Start while running restarts it.
class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  virtual void Start(int milliseconds) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;

  std::function<void()> OnTimer;
};

// Parsed form of a settings text.
struct CommSettings {
  int baud = 9600;
  char parity = 'N';  // N, E, O, M, S
  int dataBits = 8;
  int stopBits = 1;   // 1, 2; 15 stands for 1.5
};
// Parses "9600,N,8,1" (blanks around the fields allowed); false when a field is not valid.
bool ParseCommSettings(const std::string& text, CommSettings& out);

}  // namespace platform
