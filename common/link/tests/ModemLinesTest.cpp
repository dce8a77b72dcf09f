// The modem lines of the real serial-port class while it is open. A pseudo-terminal has no modem
// lines, so this program stands in for the C library's ioctl: the modem-line requests the port
// makes are recorded and either taken, as a serial adapter takes them, or refused, as a
// pseudo-terminal refuses them; every other request goes on to the C library.
#include "platform/serial/QtCommPort.h"
#include "tests/support/EventLoop.h"
#include "tests/support/SimRadio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
std::atomic<bool> g_refuseLines{false};
std::atomic<int> g_lines{0};  // the modem lines raised, as the requests left them
}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
  va_list ap;
  va_start(ap, request);
  void* arg = va_arg(ap, void*);
  va_end(ap);
  if (request == TIOCMBIS || request == TIOCMBIC || request == TIOCMSET || request == TIOCMGET) {
    if (g_refuseLines) {
      errno = ENOTTY;
      return -1;
    }
    int* bits = static_cast<int*>(arg);
    if (request == TIOCMBIS) g_lines |= *bits;
    else if (request == TIOCMBIC) g_lines &= ~*bits;
    else if (request == TIOCMSET) g_lines = *bits;
    else *bits = g_lines;
    return 0;
  }
  using Real = int (*)(int, unsigned long, ...);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "ioctl"));
  return real(fd, request, arg);
}

namespace {

using testenv::SpinUntil;

struct Pty {
  Pty() {
    ok = sim::OpenRawPty(master, slave, path);
    if (ok) fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  ~Pty() {
    if (slave >= 0) close(slave);
    if (master >= 0) close(master);
  }
  int master = -1, slave = -1;
  std::string path;
  bool ok = false;
};

// DTR and RTS go up when the port opens, whatever the handshaking but hardware handshaking,
// where the driver drives RTS; a line that refuses modem-line requests still carries bytes both
// ways.
TEST(ModemLines, RaisedWhileOpenAndTheirRefusalTolerated) {
  testenv::CoreApp();
  struct Case {
    bool refused;
    int handshaking;
    int raised;
  };
  const Case cases[] = {
      {false, platform::comNone, TIOCM_DTR | TIOCM_RTS},
      {false, platform::comXOnXoff, TIOCM_DTR | TIOCM_RTS},
      {false, platform::comRTS, TIOCM_DTR},
      {true, platform::comNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "refused " << c.refused << ", handshaking "
                                    << c.handshaking);
    Pty pty;
    ASSERT_TRUE(pty.ok);
    g_refuseLines = c.refused;
    g_lines = 0;
    platform::QtCommPort port([&](int) { return pty.path; });
    ASSERT_TRUE(port.SetCommPort(1));
    ASSERT_TRUE(port.SetSettings("9600,N,8,1"));
    port.SetHandshaking(c.handshaking);
    ASSERT_TRUE(port.Open());
    EXPECT_EQ(g_lines & (TIOCM_DTR | TIOCM_RTS), c.raised);

    // bytes flow both ways
    std::string heard;
    port.SetRThreshold(3);
    port.OnComm = [&] {
      const platform::Bytes b = port.Input();
      heard.append(b.begin(), b.end());
    };
    ASSERT_TRUE(port.Output({'E', 'N', 'D'}));
    std::string got;
    ASSERT_TRUE(SpinUntil(
        [&] {
          char buf[8];
          const ssize_t n = read(pty.master, buf, sizeof buf);
          if (n > 0) got.append(buf, static_cast<std::size_t>(n));
          return got.size() >= 3;
        },
        2000));
    EXPECT_EQ(got, "END");
    ASSERT_EQ(write(pty.master, "\x06\x06\x06", 3), 3);
    EXPECT_TRUE(SpinUntil([&] { return heard.size() >= 3; }, 2000));
    port.Close();
  }
  g_refuseLines = false;
}

}  // namespace
