/*
 * Simulates a radio on the program's serial line, byte by byte. OnByte buffers what the program
 * sends, recognizes wake-up words, identify, read, write and END frames, records each in commands,
 * and returns the echo and reply, with the faults set by a test shaping the reply. SimPort drives
 * the radio in virtual time: VirtualClock runs each byte and each reply byte at the time the line
 * speed gives it. PtyRadio drives the same radio in real time behind a raw pseudo-terminal, on its
 * own thread, with a mutex around the radio. The helpers at the end remove time-out repeats from
 * recorded traffic and count or time timer ticks.
 */
#include "tests/support/SimRadio.h"

#include "common/link/LinkConstants.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <deque>

namespace sim {

SimRadio::SimRadio()
    : wakeWord(LinkConstants::WakeUpCommand),
      factoryWord(LinkConstants::DefaultFactoryWakeUpWord),
      handshake(LinkConstants::HandshakeLetters) {
  // Memory starts as all 0xFF, and the first 32 calibration bytes get the distinct values 0x80 to
  // 0x9F.
  memory.fill(0xFF);
  for (int i = 0; i < 32; ++i) calibration[i] = static_cast<std::uint8_t>(0x80 + i);
}

// Shrinks both areas; Peek and writes then treat everything from 0x4000 up as absent, and
// MarkAllUnused picks its layout by this size.
void SimRadio::UseSecondModel() {
  memorySize = 0x4000;
  calibrationSize = 16;
  passwordBlock = 0x0040;
  wakeWord = LinkConstants::SecondModelWakeUpCommand;
  model = "VQMB72";
  version = "V100";
  band = 3;
  std::fill(memory.begin() + memorySize, memory.end(), 0xFF);
}

void SimRadio::SetPassword(const std::array<std::uint8_t, 4>& pw) {
  // The four password bytes sit at offsets 12 to 15 of the password block.
  for (int i = 0; i < 4; ++i) memory[passwordBlock + 12 + i] = pw[i];
}

void SimRadio::MarkAllUnused() {
  // For the 0x4000 model, whole byte ranges become 0xFF; otherwise the 0x44 bits are ORed in and
  // only the two tone ranges are set to 0xFF.
  if (memorySize == 0x4000) {
    for (int a = 0x0100; a <= 0x011F; ++a) memory[a] = 0xFF;
    for (int a = 0x0380; a <= 0x039F; ++a) memory[a] = 0xFF;
    return;
  }
  for (int a = 0x0100; a <= 0x027F; ++a) memory[a] |= 0x44;
  for (int a = 0x0380; a <= 0x038C; ++a) memory[a] = 0xFF;
  for (int a = 0x038D; a <= 0x038F; ++a) memory[a] = 0xFF;
}

void SimRadio::UseChannel(int number) {
  // The channel number counts from 1: channel 10 gives k = 9, so bit 1 of byte 0x0101 is cleared.
  const int k = number - 1;
  memory[0x0100 + k / 8] &= static_cast<std::uint8_t>(~(1 << (k % 8)));
}

void SimRadio::UseTwoToneEntry(int k) {
  // Here k counts from 0: k = 10 clears bit 2 of byte 0x0381.
  memory[0x0380 + k / 8] &= static_cast<std::uint8_t>(~(1 << (k % 8)));
}

void SimRadio::UseFiveToneEntry(int k) {
  memory[0x0390 + k / 8] &= static_cast<std::uint8_t>(~(1 << (k % 8)));
}

std::uint8_t SimRadio::Peek(int addr) const {
  // Calibration overlays the low addresses of memory, and addresses at or past memorySize read as
  // 0xFF.
  if (addr < calibrationSize) return calibration[addr];
  return addr < memorySize ? memory[addr] : 0xFF;
}

// Reply frame: 0x57, address high and low, length, data, a checksum and 0x06. The checksum is the
// byte sum of address, length and data; for address 0x0010, length 1 and data 0xFF it is
// 0x10+0x01+0xFF = 0x110, kept as 0x10.
Bytes SimRadio::ReadReply(int addr, int len) {
  Bytes r{0x57, static_cast<std::uint8_t>(addr >> 8), static_cast<std::uint8_t>(addr & 0xFF),
          static_cast<std::uint8_t>(len)};
  std::uint8_t sum = r[1] + r[2] + r[3];
  for (int i = 0; i < len; ++i) {
    r.push_back(Peek(addr + i));
    sum += r.back();
  }
  if (addr == faults.badChecksumAddr && faults.badChecksumTimes != 0) {
    // A negative count corrupts the checksum at that address every time; a positive count corrupts
    // it that many times.
    if (faults.badChecksumTimes > 0) --faults.badChecksumTimes;
    sum ^= 0x5A;
  }
  r.push_back(sum);
  r.push_back(0x06);
  return r;
}

// True while the buffered bytes could still become either word; a buffer longer than a word cannot
// match that word.
bool SimRadio::WakeWordPrefix(const Bytes& rx) const {
  for (const std::string* w : {&wakeWord, &factoryWord}) {
    if (rx.size() > w->size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < rx.size(); ++i) match = match && rx[i] == static_cast<std::uint8_t>((*w)[i]);
    if (match) return true;
  }
  return false;
}

Bytes SimRadio::Complete(const Bytes& cmd, const std::string& kind, int addr, std::int64_t nowUs,
                         Bytes reply) {
  // The command is recorded before any drop fault, so a dropped reply still appears in commands.
  // Only replies that are really sent set reply and add to repliesSent and replyBytes.
  commands.push_back({cmd, nowUs, kind, addr});
  if (replaceReply) reply = replaceReply(commands.back(), reply);
  if (reply.empty() || faults.silent) return {};
  if (faults.dropFirstReplies > 0) {
    --faults.dropFirstReplies;
    return {};
  }
  // dropReadTimes follows the same sign rule as badChecksumTimes.
  if (kind == "read" && addr == faults.dropReadAddr && faults.dropReadTimes != 0) {
    if (faults.dropReadTimes > 0) --faults.dropReadTimes;
    return {};
  }
  if (faults.trailingByte) reply.push_back(0x00);
  commands.back().reply = reply;
  ++repliesSent;
  replyBytes += static_cast<std::int64_t>(reply.size());
  return reply;
}

SimRadio::Out SimRadio::OnByte(std::uint8_t b, std::int64_t nowUs) {
  Out out;
  fromProgram.push_back(b);
  // Only frames that start with 0x57 while awake with an empty buffer are counted, so the stray
  // 0x00 goes before the strayBeforeWrite-th such frame.
  if (awake && rx_.empty() && b == 0x57 && ++writeFrames_ == faults.strayBeforeWrite)
    out.echo.push_back(0x00);  // line noise just before the echo of this frame
  if (!faults.omitEcho) out.echo.push_back(b);
  rx_.push_back(b);
  const std::uint8_t ack = 0x06;
  // Each recognized command breaks out after one reply, so a call returns at most one reply. Only
  // unrecognized bytes go round the loop again.
  while (!rx_.empty()) {
    const std::uint8_t c = rx_[0];
    // a wake-up word is understood in every state (a restart may come without "END")
    if (WakeWordPrefix(rx_)) {
      const bool full = rx_.size() == wakeWord.size() || rx_.size() == factoryWord.size();
      if (!full) break;
      const std::string word(rx_.begin(), rx_.end());
      // A buffer that has reached the length of the shorter word without being that word stays
      // buffered until it can match the longer one.
      if (word != wakeWord && word != factoryWord) break;
      awake = true;
      factorySession = word == factoryWord;
      const Bytes cmd = rx_;
      rx_.clear();
      // The reply is the first two handshake letters and the ack.
      Bytes hs{static_cast<std::uint8_t>(handshake[0]), static_cast<std::uint8_t>(handshake[1]), ack};
      out.reply = Complete(cmd, factorySession ? "factory-wake" : "wake", -1, nowUs, hs);
      break;
    }
    if (awake && c == 0x02) {
      // Identify reply of 15 bytes: 0x49, the model padded with 0xFF to 7 bytes, band, the version
      // padded to 4, feature byte, state byte and ack.
      Bytes id{0x49};
      for (int i = 0; i < 7; ++i)
        id.push_back(i < static_cast<int>(model.size()) ? static_cast<std::uint8_t>(model[i]) : 0xFF);
      id.push_back(band);
      for (int i = 0; i < 4; ++i)
        id.push_back(i < static_cast<int>(version.size()) ? static_cast<std::uint8_t>(version[i])
                                                          : 0xFF);
      id.push_back(featureByte);
      id.push_back(stateByte);
      id.push_back(ack);
      const Bytes cmd{c};
      rx_.erase(rx_.begin());
      out.reply = Complete(cmd, "identify", -1, nowUs, id);
      break;
    }
    if (awake && c == 0x52) {
      // A read is 0x52, address high, address low and length; nothing happens until all four bytes
      // are in.
      if (rx_.size() < 4) break;
      const int addr = rx_[1] * 256 + rx_[2];
      const int len = rx_[3];
      const Bytes cmd(rx_.begin(), rx_.begin() + 4);
      rx_.erase(rx_.begin(), rx_.begin() + 4);
      out.reply = Complete(cmd, "read", addr, nowUs, ReadReply(addr, len));
      break;
    }
    if (awake && c == 0x57) {
      if (rx_.size() < 4) break;
      // Header, data, checksum and trailing ack: a 16-byte write is 22 bytes long.
      const std::size_t total = 4 + rx_[3] + 2;
      if (rx_.size() < total) break;
      const int addr = rx_[1] * 256 + rx_[2];
      const int len = rx_[3];
      const Bytes cmd(rx_.begin(), rx_.begin() + total);
      rx_.erase(rx_.begin(), rx_.begin() + total);
      std::uint8_t sum = 0;
      for (std::size_t i = 1; i + 2 < cmd.size(); ++i) sum += cmd[i];
      const bool good = sum == cmd[cmd.size() - 2] && cmd.back() == ack;
      int& asked = resendCount_[addr];
      std::uint8_t answer = ack;
      const auto at = faults.resendAt.find(addr);
      // The per-address count and the global one combine by max. A negative global count refuses
      // every write with 0x0A.
      const int times = std::max(faults.resendTimes, at == faults.resendAt.end() ? 0 : at->second);
      if (!good || faults.resendTimes < 0 || asked < times) {
        ++asked;
        answer = 0x0A;
      } else {
        // An accepted write resets the refusal count for that address. Bytes past memorySize are
        // dropped.
        asked = 0;
        for (int i = 0; i < len; ++i) {
          const int a = addr + i;
          if (a < calibrationSize) calibration[a] = cmd[4 + i];
          else if (a < memorySize) memory[a] = cmd[4 + i];
        }
      }
      out.reply = Complete(cmd, "write", addr, nowUs, {answer});
      break;
    }
    if (awake && c == 'E') {
      const char* end = "END";
      bool prefix = true;
      for (std::size_t i = 0; i < rx_.size() && i < 3; ++i) prefix = prefix && rx_[i] == end[i];
      // A partial "END" waits for more bytes. Anything else starting with 'E' falls through and is
      // dropped as junk.
      if (prefix && rx_.size() < 3) break;
      if (prefix) {
        const Bytes cmd(rx_.begin(), rx_.begin() + 3);
        rx_.erase(rx_.begin(), rx_.begin() + 3);
        awake = false;
        // With neverAckEnd the reply is empty, so Complete records the command but sends nothing.
        out.reply = Complete(cmd, "end", -1, nowUs, faults.neverAckEnd ? Bytes{} : Bytes{ack});
        break;
      }
    }
    // nothing starts here: drop the byte and look again
    commands.push_back({Bytes{c}, nowUs, "junk", -1});
    rx_.erase(rx_.begin());
  }
  // The pause goes before reply byte pauseAfterReplyBytes, and only when that index lies inside
  // the reply.
  if (!out.reply.empty() && faults.pauseAfterReplyBytes >= 0 &&
      static_cast<std::size_t>(faults.pauseAfterReplyBytes) < out.reply.size()) {
    out.pauseAfter = static_cast<std::size_t>(faults.pauseAfterReplyBytes);
    out.pauseUs = faults.replyPauseUs;
  }
  // toProgram keeps everything sent to the program in line order: echo first, then reply.
  toProgram.insert(toProgram.end(), out.echo.begin(), out.echo.end());
  toProgram.insert(toProgram.end(), out.reply.begin(), out.reply.end());
  return out;
}

// ---------------- virtual time ----------------

std::uint64_t VirtualClock::Schedule(std::int64_t atUs, std::function<void()> fn) {
  const std::uint64_t id = next_++;
  // Keys are (time, id), so events due at the same time run in the order they were scheduled. A
  // past time is moved up to now.
  events_.emplace(std::make_pair(std::max(atUs, now_), id), std::move(fn));
  return id;
}

void VirtualClock::Cancel(std::uint64_t id) {
  // A linear search; an unknown or already-run id is ignored.
  for (auto it = events_.begin(); it != events_.end(); ++it)
    if (it->first.second == id) {
      events_.erase(it);
      return;
    }
}

void VirtualClock::Run(std::int64_t limitUs, const std::function<bool()>& done) {
  while (!events_.empty()) {
    // done is checked before every event, so Run stops as soon as a callback satisfies it.
    if (done && done()) return;
    auto it = events_.begin();
    if (it->first.first > limitUs) break;
    now_ = it->first.first;
    auto fn = std::move(it->second);
    events_.erase(it);
    fn();
  }
  // Unless stopped by done or given no limit, the clock ends at the limit even when it runs out of
  // events.
  if (limitUs != INT64_MAX && now_ < limitUs && (!done || !done())) now_ = limitUs;
}

void VirtualTimer::Start(int ms) {
  Stop();
  id_ = clock_.Schedule(clock_.now() + static_cast<std::int64_t>(ms) * 1000, [this] {
    // id_ is cleared before the callback, so OnTimer can start the timer again.
    id_ = 0;
    if (OnTimer) OnTimer();
  });
}

void VirtualTimer::Stop() {
  if (id_) clock_.Cancel(id_);
  id_ = 0;
}

bool SimPort::SetSettings(const std::string& s) {
  platform::CommSettings cs;
  // Settings change only when the string parses.
  if (!platform::ParseCommSettings(s, cs)) return false;
  settings = s;
  return true;
}

bool SimPort::Open() {
  if (failOpen) return false;
  open_ = true;
  ++opens;
  // Opening discards input left from before.
  in_.clear();
  return true;
}

bool SimPort::Output(const Bytes& bytes) {
  if (!open_ || failOutput) return false;
  // Bytes leave one byteTimeUs apart, starting from now or from the end of the previous send. With
  // a byte time of 1000 and now = 0, three bytes reach the radio at 1000, 2000 and 3000.
  pcLineFree_ = std::max(pcLineFree_, clock_.now());
  for (std::uint8_t b : bytes) {
    pcLineFree_ += byteTimeUs;
    const std::int64_t sentAt = pcLineFree_;
    clock_.Schedule(sentAt, [this, b, sentAt] {
      const SimRadio::Out o = radio_.OnByte(b, sentAt);
      for (std::uint8_t e : o.echo) Arrive(e);  // the echo comes back while the byte is sent
      // Reply bytes queue behind earlier replies and start no earlier than the byte that caused
      // them.
      radioLineFree_ = std::max(radioLineFree_, sentAt);
      for (std::size_t j = 0; j < o.reply.size(); ++j) {
        const std::uint8_t r = o.reply[j];
        if (j == o.pauseAfter) radioLineFree_ += o.pauseUs;
        radioLineFree_ += byteTimeUs;
        clock_.Schedule(radioLineFree_, [this, r] { Arrive(r); });
      }
    });
  }
  return true;
}

void SimPort::Arrive(std::uint8_t b) {
  if (!open_) return;
  in_.push_back(b);
  // OnComm fires on every arriving byte once the buffer holds threshold_ bytes or more.
  if (threshold_ > 0 && static_cast<int>(in_.size()) >= threshold_ && OnComm) OnComm();
}

Bytes SimPort::Input() {
  Bytes out;
  // Input hands over all buffered bytes and leaves the buffer empty.
  out.swap(in_);
  return out;
}

// ---------------- pseudo-terminal ----------------

namespace {
std::int64_t MonoUs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}
}  // namespace

bool OpenRawPty(int& master, int& slave, std::string& slavePath) {
  char name[256] = {};
  // On failure both descriptors are set to -1 so the destructor closes nothing.
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    master = slave = -1;
    return false;
  }
  slavePath = name;
  termios tio{};
  if (tcgetattr(slave, &tio) == 0) {
    // Raw mode keeps the terminal from translating or holding back protocol bytes.
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
  }
  return true;
}

PtyRadio::PtyRadio(SimRadio& radio, bool paced) : radio_(radio), paced_(paced) {
  // Without a terminal no thread is started. A non-blocking master keeps writes in Loop from
  // blocking.
  if (!OpenRawPty(master_, slave_, slaveName_)) return;
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  thread_ = std::thread([this] { Loop(); });
}

PtyRadio::~PtyRadio() {
  Stop();
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

void PtyRadio::Stop() {
  // Loop waits at most 20 ms (or until the next byte is due) between checks of stop_, so the join
  // returns soon.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void PtyRadio::Locked(const std::function<void(SimRadio&)>& fn) {
  const std::lock_guard<std::mutex> lock(radioMutex_);
  fn(radio_);
}

std::int64_t PtyRadio::wireBytes() const {
  // Counts the program's bytes and the reply bytes sent; echoes are not included.
  return static_cast<std::int64_t>(radio_.fromProgram.size()) + radio_.replyBytes;
}

void PtyRadio::Loop() {
  // Ten bits per byte at 9600 baud: 1000000 * 10 / 9600 = 1041 us.
  constexpr std::int64_t byteUs = 1000000 * 10 / 9600;  // 1041 us
  std::deque<std::pair<std::int64_t, std::uint8_t>> outq;  // due time, byte
  std::int64_t lineFree = 0;
  const std::int64_t start = MonoUs();
  while (!stop_) {
    std::int64_t now = MonoUs();
    // send what is due
    Bytes burst;
    while (!outq.empty() && outq.front().first <= now) {
      burst.push_back(outq.front().second);
      outq.pop_front();
    }
    if (!burst.empty()) {
      std::size_t off = 0;
      while (off < burst.size() && !stop_) {
        // A partial or refused write is retried after 100 us until the whole burst is out or Stop
        // is called.
        const ssize_t n = write(master_, burst.data() + off, burst.size() - off);
        if (n > 0) off += static_cast<std::size_t>(n);
        else usleep(100);
      }
    }
    // wait for a byte from the program, or until the next byte is due on the line
    timespec wait{0, 20'000'000};
    if (!outq.empty()) {
      const std::int64_t dt = std::max<std::int64_t>(0, outq.front().first - MonoUs());
      wait = {static_cast<time_t>(dt / 1000000), static_cast<long>(dt % 1000000) * 1000};
    }
    pollfd p{master_, POLLIN, 0};
    // A timeout or other wakeup goes round again to send whatever has come due.
    if (ppoll(&p, 1, &wait, nullptr) <= 0 || !(p.revents & POLLIN)) continue;
    std::uint8_t buf[512];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) continue;
    now = MonoUs();
    const std::lock_guard<std::mutex> lock(radioMutex_);
    for (ssize_t i = 0; i < n; ++i) {
      // the program's byte takes one byte time on the line; its echo arrives as it is sent
      if (paced_) lineFree = std::max(lineFree, now) + byteUs;
      const SimRadio::Out o = radio_.OnByte(buf[i], now - start);
      for (std::uint8_t e : o.echo) outq.emplace_back(paced_ ? lineFree : 0, e);
      std::int64_t after = 0;  // due time of the bytes after a pause of the reply
      for (std::size_t j = 0; j < o.reply.size(); ++j) {
        if (j == o.pauseAfter) {
          if (paced_) lineFree += o.pauseUs;
          else after = now + o.pauseUs;
        }
        if (paced_) lineFree += byteUs;
        outq.emplace_back(paced_ ? lineFree : after, o.reply[j]);
      }
    }
  }
}

// ---------------- what a busy machine adds to the line ----------------

bool IsCopyOfTheOneBefore(const std::vector<WireCommand>& commands, std::size_t i) {
  // False for the first command and for indexes past the end.
  return i > 0 && i < commands.size() && commands[i - 1].bytes == commands[i].bytes;
}

std::vector<WireCommand> WithoutTimeOutRepeats(const std::vector<WireCommand>& received,
                                               int timeOuts, const Bytes& expected) {
  constexpr int kAttempts = 3;
  const auto copy = [&](std::size_t i) { return IsCopyOfTheOneBefore(received, i); };
  int copies = 0;
  for (std::size_t i = 1; i < received.size(); ++i)
    copies += copy(i) && !(received[i - 1].kind == "write" && received[i - 1].reply == Bytes{0x0A});
  // More copies than time-outs cannot all be time-out repeats, and the list comes back unchanged.
  if (copies > timeOuts) return received;
  std::vector<WireCommand> kept;
  std::size_t at = 0;  // how much of `expected` the kept commands have matched
  int inRow = 0;       // copies of the command in a row so far
  for (std::size_t i = 0; i < received.size(); ++i) {
    const Bytes& b = received[i].bytes;
    inRow = copy(i) ? inRow + 1 : 1;
    const bool goesOn = expected.size() - at >= b.size() &&
                        std::equal(b.begin(), b.end(), expected.begin() + static_cast<long>(at));
    // Drops a second or third copy in a row that does not continue `expected`. For expected "ABC"
    // and commands A, A, B, C, the second A is dropped.
    if (!goesOn && inRow > 1 && inRow <= kAttempts) continue;
    if (goesOn) at += b.size();
    kept.push_back(received[i]);
  }
  return kept;
}

Bytes SentWithoutTimeOutRepeats(const SimRadio& radio, int timeOuts, const Bytes& expected) {
  Bytes out;
  std::size_t whole = 0;
  for (const WireCommand& c : radio.commands) whole += c.bytes.size();
  for (const WireCommand& c : WithoutTimeOutRepeats(radio.commands, timeOuts, expected))
    out.insert(out.end(), c.bytes.begin(), c.bytes.end());
  // Bytes still waiting in the radio's buffer belong to no command and are added at the end.
  if (whole < radio.fromProgram.size())
    out.insert(out.end(), radio.fromProgram.begin() + static_cast<long>(whole),
               radio.fromProgram.end());
  return out;
}

std::shared_ptr<int> CountTicks(platform::OneShotTimer& timer) {
  auto ticks = std::make_shared<int>(0);
  // Wraps the handler already set, so it must be called after that handler is assigned; a later
  // assignment replaces the counter.
  timer.OnTimer = [ticks, then = timer.OnTimer] {
    ++*ticks;
    if (then) then();
  };
  return ticks;
}

RecordingTimer::RecordingTimer(platform::OneShotTimer& inner) : inner_(inner) {
  // Takes over the inner timer's handler and records real microseconds from the last Start to each
  // tick.
  inner_.OnTimer = [this] {
    ticksAfterUs.push_back(MonoUs() - startedUs_);
    if (OnTimer) OnTimer();
  };
}

void RecordingTimer::Start(int ms) {
  starts.push_back(ms);
  // Taken before inner_.Start so the recorded time includes the inner timer's own startup.
  startedUs_ = MonoUs();  // before the timer takes its own start time
  inner_.Start(ms);
}

}  // namespace sim
