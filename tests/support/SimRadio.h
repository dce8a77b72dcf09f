#pragma once
// A simulated radio for tests and benchmarks. It speaks the programming protocol byte for byte,
// echoes every byte like the cable, and can be told to misbehave. Two transports drive it:
// SimLink runs it in process in virtual time (SimPort and VirtualTimer replace the serial port and
// the response timer); PtyRadio serves it over a pseudo-terminal so the real port class talks to
// it, optionally pacing its bytes like a 9600 baud line.
#include "platform/SerialPort.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

using platform::Bytes;

struct SimFaults {
  int dropFirstReplies = 0;       // the first N replies are not sent
  int dropReadAddr = -1;          // replies to reads of this address are dropped ...
  int dropReadTimes = 0;          // ... this many times (-1: always)
  int badChecksumAddr = -1;       // read replies for this address carry a wrong checksum ...
  int badChecksumTimes = 0;       // ... this many times (-1: always)
  int resendTimes = 0;            // every write frame is first answered with 0Ah this often (-1: always)
  std::map<int, int> resendAt;    // write frames for these addresses: 0Ah this often first
  int strayBeforeWrite = 0;       // one extra byte 00h comes before the echo of the Nth write
                                  // frame of the radio's life (0: never), once
  bool omitEcho = false;          // the cable does not echo
  bool trailingByte = false;      // every reply is followed by one extra byte
  bool neverAckEnd = false;       // "END" is never acknowledged
  bool silent = false;            // nothing is answered at all
  int pauseAfterReplyBytes = -1;  // every reply stops after this many bytes ...
  std::int64_t replyPauseUs = 0;  // ... for this long before the rest follows
};

// One command the radio received, with the time it was complete (microseconds).
struct WireCommand {
  Bytes bytes;
  std::int64_t timeUs = 0;
  // "wake", "factory-wake", "identify", "read", "write", "end" or "junk"
  std::string kind;
  int addr = -1;
  Bytes reply;  // what the radio sent back, echo not counted (empty: nothing)
};

// Replaces the reply to a command once the radio has acted on it (stray bytes, a reply of another
// kind, a frame for another address); the faults then apply to what it returns, and an
// empty result sends nothing. Runs on the radio's side (the pseudo-terminal's thread).
using ReplyHook = std::function<Bytes(const WireCommand& command, const Bytes& reply)>;

class SimRadio {
 public:
  SimRadio();

  // Makes it the second model's radio: a 16 KB memory whose first 16 bytes are the calibration
  // area, the password block at 0040h, opened with "PROGRAM", identifying itself as "VQMB72"
  // "V100" of band 3.
  void UseSecondModel();

  // What the radio holds and reports.
  std::array<std::uint8_t, 0x8000> memory{};
  std::array<std::uint8_t, 32> calibration{};
  int memorySize = 0x8000;       // addresses from here on read as FFh and are not written
  int calibrationSize = 32;      // the first addresses, held in `calibration`
  int passwordBlock = 0x0060;
  std::string model = "VQ-471";
  std::string version = "V200";
  std::uint8_t band = 0;
  std::uint8_t featureByte = 0;
  std::uint8_t stateByte = 0;
  std::string wakeWord;         // defaults to the link's wake-up word
  std::string factoryWord;      // defaults to the built-in factory word
  std::string handshake;        // the two handshake letters
  SimFaults faults;
  ReplyHook replaceReply;

  // Sets the password bytes (bytes 12-15 of the password block).
  void SetPassword(const std::array<std::uint8_t, 4>& pw);
  // Marks every channel slot, limit channel and code-list entry unused (flags all set).
  void MarkAllUnused();
  // Second model: the channel (1-200), two-tone entry (0-31) or five-tone entry (0-99) in use.
  void UseChannel(int number);
  void UseTwoToneEntry(int k);
  void UseFiveToneEntry(int k);

  // Feeds one byte from the program. Returns the echo (when the cable echoes) and the reply the
  // byte completed, if any.
  struct Out {
    Bytes echo;
    Bytes reply;
    std::size_t pauseAfter = SIZE_MAX;  // the reply pauses after this many bytes ...
    std::int64_t pauseUs = 0;           // ... for this long
  };
  Out OnByte(std::uint8_t b, std::int64_t nowUs);

  // Recording.
  std::vector<WireCommand> commands;
  Bytes fromProgram, toProgram;
  int repliesSent = 0;
  std::int64_t replyBytes = 0;  // reply bytes sent (echo not counted)
  bool awake = false;
  bool factorySession = false;

 private:
  Bytes Complete(const Bytes& cmd, const std::string& kind, int addr, std::int64_t nowUs, Bytes reply);
  Bytes ReadReply(int addr, int len);
  bool WakeWordPrefix(const Bytes& rx) const;
  std::uint8_t Peek(int addr) const;

  Bytes rx_;
  std::map<int, int> resendCount_;
  int writeFrames_ = 0;  // write frames begun, for strayBeforeWrite
};

// ---------------- what a busy machine adds to the line ----------------
//
// On a busy machine the program may handle a reply only after its response timer has run out; it
// then sends the same command again, three attempts in all, and the radio answers every copy, so
// a late answer can also cost the next command a time-out and a repeat. An idle machine's line
// shows none of these. The functions below take such repeats out of what the radio received so
// that the rest can be compared exactly with the idle machine's line: `expected` is that line
// (or its beginning), with the repeats a test brings about on purpose, and `timeOuts` the number
// of ticks of the program's response timer. Every copy of a command right after itself needs a
// tick of its own (but a write frame the radio asked for again with 0Ah); when the ticks do not
// account for all copies nothing is taken out. Otherwise a copy is dropped where `expected` does
// not go on with it, as long as it is at most the third copy in a row; every other command is
// kept in order.
// Whether command i is a copy of the one before it.
bool IsCopyOfTheOneBefore(const std::vector<WireCommand>& commands, std::size_t i);
std::vector<WireCommand> WithoutTimeOutRepeats(const std::vector<WireCommand>& received,
                                               int timeOuts, const Bytes& expected = {});
// The same as bytes in a row, followed by whatever the radio received after its last command.
Bytes SentWithoutTimeOutRepeats(const SimRadio& radio, int timeOuts, const Bytes& expected = {});

// Counts from now on the ticks of a timer the program already drives; each tick still does what
// it did.
std::shared_ptr<int> CountTicks(platform::OneShotTimer& timer);

// The program's response timer with a record of its use, for tests on a real clock: how long
// every start asked for, and how long after its start every tick came. These are what the
// session rules fix; the spacing of the commands as the radio sees it is not, as a busy machine
// holds up the radio as well as the program.
class RecordingTimer : public platform::OneShotTimer {
 public:
  explicit RecordingTimer(platform::OneShotTimer& inner);
  void Start(int ms) override;
  void Stop() override { inner_.Stop(); }
  bool IsActive() const override { return inner_.IsActive(); }

  std::vector<int> starts;                // milliseconds
  std::vector<std::int64_t> ticksAfterUs;  // from the start before the tick

 private:
  platform::OneShotTimer& inner_;
  std::int64_t startedUs_ = 0;
};

// ---------------- in-process transport in virtual time ----------------

class VirtualClock {
 public:
  std::int64_t now() const { return now_; }
  std::uint64_t Schedule(std::int64_t atUs, std::function<void()> fn);
  void Cancel(std::uint64_t id);
  // Runs events in time order until none is left, the predicate holds, or limitUs is passed.
  void Run(std::int64_t limitUs = INT64_MAX, const std::function<bool()>& done = nullptr);

 private:
  struct Ev {
    std::int64_t t;
    std::uint64_t id;
    std::function<void()> fn;
  };
  std::multimap<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> events_;
  std::int64_t now_ = 0;
  std::uint64_t next_ = 1;
};

class VirtualTimer : public platform::OneShotTimer {
 public:
  explicit VirtualTimer(VirtualClock& c) : clock_(c) {}
  void Start(int ms) override;
  void Stop() override;
  bool IsActive() const override { return id_ != 0; }

 private:
  VirtualClock& clock_;
  std::uint64_t id_ = 0;
};

// The serial port with the radio on its far end; bytes take 10 bit times each on the line.
class SimPort : public platform::CommPort {
 public:
  SimPort(VirtualClock& c, SimRadio& r) : clock_(c), radio_(r) {}
  bool SetCommPort(int portNo) override { return portNo > 0; }
  bool SetSettings(const std::string& s) override;
  void SetHandshaking(int) override {}
  void SetRThreshold(int n) override { threshold_ = n; }
  bool Open() override;
  void Close() override { open_ = false; in_.clear(); }
  bool IsOpen() const override { return open_; }
  void ClearBuffers() override { in_.clear(); }
  bool Output(const Bytes& bytes) override;
  Bytes Input() override;

  std::int64_t byteTimeUs = 1042;  // 10 bits at 9600 baud
  bool failOpen = false;
  bool failOutput = false;  // the port is open but refuses every write
  std::string settings;
  int opens = 0;

 private:
  void Arrive(std::uint8_t b);
  VirtualClock& clock_;
  SimRadio& radio_;
  bool open_ = false;
  int threshold_ = 0;
  Bytes in_;
  std::int64_t pcLineFree_ = 0, radioLineFree_ = 0;
};

// A radio, a port and a timer wired together in virtual time.
struct SimLink {
  VirtualClock clock;
  SimRadio radio;
  SimPort port{clock, radio};
  VirtualTimer timer{clock};
};

// ---------------- pseudo-terminal transport ----------------

// Opens a pseudo-terminal pair with its slave end in raw mode; slavePath is the slave's device
// path. False (both ends -1) when the system has none to give.
bool OpenRawPty(int& master, int& slave, std::string& slavePath);

class PtyRadio {
 public:
  // paced: the radio sends its bytes (echo and replies) at 9600 baud, 10 bits each.
  explicit PtyRadio(SimRadio& radio, bool paced = false);
  ~PtyRadio();
  bool ok() const { return master_ >= 0; }
  const std::string& devicePath() const { return slaveName_; }
  void Stop();
  // Bytes sent over the line in both directions, not counting the echo.
  std::int64_t wireBytes() const;
  // Runs fn on the radio between two bytes of the line (to change what the radio holds while the
  // line runs, as another radio put on the cable).
  void Locked(const std::function<void(SimRadio&)>& fn);

 private:
  void Loop();
  SimRadio& radio_;
  std::mutex radioMutex_;
  bool paced_;
  int master_ = -1, slave_ = -1;
  std::string slaveName_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace sim
