// Start-up of the first program as a person meets it: from starting the process to its main window
// shown on the screen, against the same for a bare Qt main window. Both are started as child
// processes of this program (the same binary in another mode), alternately, in one run, so the
// machine's load is the same for both. Prints each time and the ratio (goal: at most 2).
//
// The program's start uses a program folder and a settings folder of its own (seeded by one
// start that is not timed), so the person's own settings are neither read nor changed. Without a
// display the run starts a virtual one (Xvfb, 1280 x 860) for itself, so the figure is the one a
// person at a screen would see; without Xvfb the windows go to the offscreen platform, which
// shows nothing and so gives a higher ratio than a screen does.
#include "app/shell/AppStart.h"
#include "app/shell/ModMainApp.h"
#include "app/shell/frmMain.h"
#include "bench/RatioReporter.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kChildFlag = "--startup-child=";

// ---------------- child: start, show, report ----------------

// Waits until the window is on the screen and drawn once, then says so on stdout and ends the
// process at once (the parent has its time; nothing after the first showing is measured).
[[noreturn]] void ReportShownAndExit(QWidget* w) {
  while (!w->windowHandle() || !w->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();  // the first paint
  std::fputs("shown\n", stdout);
  std::fflush(stdout);
  std::_Exit(0);
}

int RunChild(const std::string& mode, int argc, char** argv) {
  QApplication app(argc, argv);
  if (mode == "bare") {
    // as large as the program's window at its first start: the screen's free area
    QMainWindow w;
    const QScreen* screen = QGuiApplication::primaryScreen();
    w.resize(screen ? screen->availableGeometry().size() : QSize(1024, 768));
    w.show();
    ReportShownAndExit(&w);
  }
  // the program's own start, as main() of VQ_471 runs it
  QCoreApplication::setApplicationVersion("2.0.0");
  if (!AppStart::Prepare("VQ_471", "VQ_471")) return 1;
  // a message at start-up would wait for a person: answered at once, so the run never hangs
  platform::SetMsgBoxHandler([](const platform::MsgBoxRequest&) { return platform::vbOK; });
  if (!ModMain::Main()) return 1;
  ReportShownAndExit(frmMain::Instance());
}

// ---------------- parent: time the children ----------------

QString g_self;
QTemporaryDir* g_home = nullptr;
QString g_display;  // a virtual display this run started, or empty

// Starts Xvfb on a free display number; the display's name, or empty when there is none.
QString StartVirtualDisplay(QProcess& xvfb) {
  const QString exe = QStandardPaths::findExecutable("Xvfb");
  if (exe.isEmpty()) return {};
  for (int n = 91; n < 120; ++n) {
    const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
    if (QFileInfo::exists(socket) || QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n))) continue;
    xvfb.start(exe, {QString(":%1").arg(n), "-screen", "0", "1280x860x24", "-nolisten", "tcp"});
    if (!xvfb.waitForStarted(3000)) return {};
    for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i) QThread::msleep(20);
    if (QFileInfo::exists(socket)) return QString(":%1").arg(n);
    xvfb.kill();
    xvfb.waitForFinished(2000);
  }
  return {};
}

QProcessEnvironment ChildEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!g_display.isEmpty()) env.insert("DISPLAY", g_display);
  else if (env.value("DISPLAY").isEmpty() && env.value("WAYLAND_DISPLAY").isEmpty())
    env.insert("QT_QPA_PLATFORM", "offscreen");
  const QString home = g_home->path();
  env.insert("VQ_PROGRAM_DIR", home + "/program");
  env.insert("XDG_CONFIG_HOME", home + "/config");
  env.insert("XDG_DATA_HOME", home + "/data");
  env.insert("XDG_RUNTIME_DIR", home);
  return env;
}

// Starts a child in the mode and gives the milliseconds until it reported its window shown
// (negative when it never did).
double TimeChild(const char* mode) {
  QProcess p;
  p.setProcessEnvironment(ChildEnvironment());
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer t;
  t.start();
  p.start(g_self, {QString(kChildFlag) + mode});
  double ms = -1;
  QByteArray out;
  while (p.waitForReadyRead(20000)) {
    out += p.readAllStandardOutput();
    if (out.contains("shown\n")) {
      ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
      break;
    }
  }
  p.waitForFinished(5000);
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished(2000);
  }
  return ms;
}

// Every start's time, by mode, for the medians and the best times printed at the end.
std::map<std::string, std::vector<double>> g_samples;

void Measure(benchmark::State& state, const char* mode) {
  for (auto _ : state) {
    const double ms = TimeChild(mode);
    if (ms < 0) {
      state.SkipWithError("the child showed no window");
      return;
    }
    g_samples[mode].push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
}

void BM_BareWindowStart(benchmark::State& state) { Measure(state, "bare"); }
void BM_ProgramStart(benchmark::State& state) { Measure(state, "program"); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Best(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], kChildFlag, std::strlen(kChildFlag)) == 0)
      return RunChild(argv[i] + std::strlen(kChildFlag), 1, argv);

  QCoreApplication parent(argc, argv);
  g_self = QCoreApplication::applicationFilePath();
  QTemporaryDir home;
  g_home = &home;
  QProcess xvfb;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    g_display = StartVirtualDisplay(xvfb);
    std::printf("%s\n", g_display.isEmpty() ? "no display and no Xvfb: offscreen windows"
                                            : qPrintable("virtual display " + g_display));
  }
  struct StopXvfb {
    QProcess& p;
    ~StopXvfb() {
      if (p.state() != QProcess::NotRunning) {
        p.terminate();
        if (!p.waitForFinished(2000)) p.kill();
      }
    }
  } stopXvfb{xvfb};
  // one untimed start of each: the program folder is seeded and the files are in the cache
  if (TimeChild("program") < 0 || TimeChild("bare") < 0) {
    std::fputs("a child showed no window\n", stderr);
    return 1;
  }

  // The two alternate run by run (Repetitions), so a slow moment of the machine hits both.
  for (int r = 0; r < 7; ++r) {
    benchmark::RegisterBenchmark("BM_BareWindowStart", BM_BareWindowStart)
        ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ProgramStart", BM_ProgramStart)
        ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double bare = Median(g_samples["bare"]), program = Median(g_samples["program"]);
  const double bareBest = Best(g_samples["bare"]), programBest = Best(g_samples["program"]);
  if (bare > 0 && program > 0) {
    std::printf("start to first shown window, median of %zu starts each: program %.1f ms, bare Qt "
                "window %.1f ms; best: %.1f ms and %.1f ms\n",
                g_samples["program"].size(), program, bare, programBest, bareBest);
    std::printf("start-up to the first shown main window / bare Qt window: %.2f (goal: at most 2); "
                "best against best: %.2f\n",
                program / bare, programBest / bareBest);
  }
  return 0;
}
