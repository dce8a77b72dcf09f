// Speed of a full read and a full write through the real serial-port class, with the simulated
// radio on a pseudo-terminal sending its bytes at 9600 baud (10 bits a byte), for the first model
// (32 KB) and the second (16 KB, every channel and entry in use, so every pass is as long as it
// gets). The figure that matters is "ratio": elapsed time over the wire-time limit (bytes on the
// line x 10 / 9600, plus for the second model the 2 ms its radio wants before every frame). The
// program adds no other waiting between a reply and the next command, so it stays near 1 (goal:
// at most 1.05).
#include "common/link/ModCommFun.h"
#include "common/link/ModCommSpeed.h"
#include "common/link/LinkGlobals.h"
#include "common/model/ModComm.h"
#include "common/model/ModGlobeV.h"
#include "model2/codec/ModComm.h"
#include "model2/codec/Mod_CommSpeed.h"
#include "model2/codec/tests/Model2CodecSupport.h"
#include "model2/data/ModGlobeV.h"
#include "model2/link/ModCommFun.h"
#include "platform/MsgBox.h"
#include "platform/OneShotTimer.h"
#include "platform/ProgramDir.h"
#include "platform/serial/QtCommPort.h"
#include "tests/support/SimRadio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QCoreApplication* App() {
  static int argc = 1;
  static char name[] = "link_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = new QCoreApplication(argc, argv);
  return app;
}

// Every channel and entry in use, so every block of the range is transferred.
void FullImage(std::array<std::uint8_t, 0x8000>& m) {
  for (int a = 0; a < 0x8000; ++a) m[a] = static_cast<std::uint8_t>(a * 13 + (a >> 8));
  for (int a = 0x0100; a <= 0x027F; ++a) m[a] &= static_cast<std::uint8_t>(~0x44);
  for (int a = 0x0380; a <= 0x038F; ++a) m[a] = 0;
}

// The second model's radio with every channel, two-tone and five-tone entry in use and no
// password.
void FullSecondModelRadio(sim::SimRadio& r) {
  r.UseSecondModel();
  for (int a = 0x0010; a < 0x4000; ++a) r.memory[a] = static_cast<std::uint8_t>(a * 13 + (a >> 8));
  for (int a = 0x0100; a <= 0x011F; ++a) r.memory[a] = 0;
  for (int a = 0x0380; a <= 0x039F; ++a) r.memory[a] = 0;
  r.memory[0x004C] = 0xFF;
}

void RunSession(benchmark::State& state, int mode, bool secondModel) {
  App();
  QTemporaryDir dir;
  platform::SetProgramDir(dir.path().toStdString());
  auto oldBox = platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
  for (auto _ : state) {
    sim::SimRadio radio;
    if (secondModel) {
      FullSecondModelRadio(radio);
      // the write packs every channel and entry of a full configuration
      Model2::codectest::ResetModel();
      Model2::codectest::Install(Model2::codectest::FullConfiguration());
    } else {
      FullImage(radio.memory);
      if (mode == ModCommFun::ModeWrite) FullImage(ModComm::CommData);
    }
    sim::PtyRadio pty(radio, /*paced=*/true);
    platform::QtCommPort port([&](int no) { return no == 1 ? pty.devicePath() : std::string(); });
    platform::QtOneShotTimer timer;
    // like the modal progress dialog: the session runs in an event loop that its end leaves
    struct Host : ModCommFun::SessionHost {
      QEventLoop loop;
      void UnloadProgress() override { loop.quit(); }
    } host;
    ModCommFun::AttachLink(&port, &timer, &host, nullptr,
                           secondModel ? &Model2::ModCommFun::LinkProfile() : nullptr);
    ModGlobeV::ComPortNo = 1;
    ModCommFun::CommMode = mode;
    if (!ModCommFun::OpenCommPort()) {
      state.SkipWithError("port did not open");
      break;
    }
    if (secondModel) {
      Model2::ModComm::InitCommData();
      Model2::Mod_CommSpeed::InitBlockMap(mode);
      Model2::ModGlobeV::CommDataOK = true;
    } else if (mode == ModCommFun::ModeRead) {
      ModCommSpeed::InitReadSkipList(0);
    } else {
      ModCommSpeed::ClearSkipList();
      ModCommSpeed::ProgressBlocks = 0;
      ModCommSpeed::PlannedBlocks = ModCommSpeed::CountBlocks(0x0100, 0x7FF0);
    }
    QElapsedTimer t;
    t.start();
    ModComm::StartComm();
    if (ModCommFun::CommMode != 0) host.loop.exec();
    const double elapsed = t.nsecsElapsed() / 1e9;
    pty.Stop();
    ModCommFun::DetachLink();
    const double pauses = secondModel ? static_cast<double>(radio.commands.size()) * 0.002 : 0.0;
    const double wire = static_cast<double>(pty.wireBytes()) * 10.0 / 9600.0 + pauses;
    state.SetIterationTime(elapsed);
    state.counters["wire_bytes"] = static_cast<double>(pty.wireBytes());
    state.counters["wire_s"] = wire;
    state.counters["elapsed_s"] = elapsed;
    state.counters["ratio"] = elapsed / wire;
    std::printf("%s%s: %lld bytes on the wire, wire-time limit %.2f s, elapsed %.2f s, ratio %.4f\n",
                secondModel ? "second model, " : "",
                mode == ModCommFun::ModeRead ? "full read" : "full write",
                static_cast<long long>(pty.wireBytes()), wire, elapsed, elapsed / wire);
  }
  platform::SetMsgBoxHandler(std::move(oldBox));
}

void BM_FullRead(benchmark::State& s) { RunSession(s, ModCommFun::ModeRead, false); }
void BM_FullWrite(benchmark::State& s) { RunSession(s, ModCommFun::ModeWrite, false); }
void BM_Model2FullRead(benchmark::State& s) { RunSession(s, ModCommFun::ModeRead, true); }
void BM_Model2FullWrite(benchmark::State& s) { RunSession(s, ModCommFun::ModeWrite, true); }

BENCHMARK(BM_FullRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullWrite)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Model2FullRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Model2FullWrite)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
