// The Qt front-end: start-up to the first window shown, and building and showing a window of
// 300 fields. Run offscreen (QT_QPA_PLATFORM=offscreen) unless a display is wanted.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "app/program.h"
#include "gui/qt_frontend.h"
#include "gui/qt_platform.h"
#include "model/application.h"
#include "model/controls.h"
#include "model/platform.h"

extern char** environ;

namespace {

using namespace model;

constexpr const char* kStartupChild = "--startup-child";

// 300 fields in rows of five: label, text field, label, text field, and a button, check box or
// option button in turn.
class Form300 final : public Dialog {
 public:
  explicit Form300(Application& app)
      : Dialog(app, "Form300", {.caption = "300 fields", .width = 12000, .height = 15000}) {
    // The 60 rows of five make the 300 controls that BM_BuildAndShow300Fields checks for, so a
    // change to the rows must change that check too. The last row, i = 59, starts at 120 + 59 *
    // 240 = 14280 and ends at 14505, inside the height of 15000.
    for (int i = 0; i < 60; ++i) {
      const int top = 120 + i * 240;
      labels.push_back(std::make_unique<Label>(
          *this, "Label1", Props{.caption = "Length " + std::to_string(i)}.at(120, top, 1800, 225),
          i));
      texts.push_back(std::make_unique<TextBox>(
          *this, "Text1", Props{.text = std::to_string(i * 2.5)}.at(2040, top, 1500, 225), i));
      labels.push_back(std::make_unique<Label>(
          *this, "Label2", Props{.caption = "طول " + std::to_string(i)}.at(3660, top, 1800, 225),
          i));
      texts.push_back(std::make_unique<TextBox>(
          *this, "Text2", Props{.text = "0", .back = kLightYellow}.at(5580, top, 1500, 225), i));
      Props p = Props{.caption = "Item " + std::to_string(i)}.at(7200, top, 1800, 225);
      // Over 60 rows this gives 20 of each kind: row 0 a command button, row 1 a check box, row 2
      // an option button.
      if (i % 3 == 0)
        others.push_back(std::make_unique<CommandButton>(*this, "Command1", p, i));
      else if (i % 3 == 1)
        others.push_back(std::make_unique<CheckBox>(*this, "Check1", p, i));
      else
        others.push_back(std::make_unique<OptionButton>(*this, "Option1", p, i));
    }
  }
  std::vector<std::unique_ptr<Label>> labels;
  std::vector<std::unique_ptr<TextBox>> texts;
  std::vector<std::unique_ptr<Control>> others;
};

class BenchApp final : public Application {
 public:
  explicit BenchApp(Platform& p) : Application(p) {}
  Form300 form{*this};
};

void BM_BuildAndShow300Fields(benchmark::State& state) {
  // The form's control objects are made once here, before the loop, so the time covers show and
  // event handling, not their construction.
  HeadlessPlatform platform;
  BenchApp app(platform);
  gui::QtFrontEnd frontEnd(app);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    app.form.show();
    frontEnd.processEvents();
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    // Checked after the end stamp, as the unload and its events below also come after it, so none
    // of them counts in the reported time.
    if (app.form.controls().size() != 300 || !frontEnd.window(app.form))
      state.SkipWithError("no window");
    app.form.unload();
    frontEnd.processEvents();
  }
}
BENCHMARK(BM_BuildAndShow300Fields)->UseManualTime()->Unit(benchmark::kMillisecond);

// A fresh process of this program, from exec to its first window shown on the screen.
void BM_StartUpToFirstWindow(benchmark::State& state) {
  char self[4096] = {};
  // readlink writes no terminating zero; the zeroed buffer and the byte held back supply it.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) {
    state.SkipWithError("cannot find this program");
    return;
  }
  // Must match kStartupChild, which main compares with argv[1]; an array because argv needs char*,
  // not const char*.
  char child[] = "--startup-child";
  for (auto _ : state) {
    char* argv[] = {self, child, nullptr};
    pid_t pid = 0;
    auto start = std::chrono::steady_clock::now();
    // environ hands on the QT_QPA_PLATFORM that main may have set. posix_spawn returns the error
    // number itself, so anything but 0 is a failure.
    if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start");
      return;
    }
    int status = 0;
    // Blocks until the child has ended, so the time runs from before the spawn to the child's
    // exit, which follows at once on its first exposed window.
    waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the first window was not shown");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_StartUpToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// What the program does up to its first window; exits as soon as that window is exposed.
int startupChild(int argc, char** argv) {
  QApplication qt(argc, argv);
  gui::QtPlatform platform;
  drenmak::Program program(platform, QCoreApplication::applicationDirPath().toStdString());
  gui::QtFrontEnd frontEnd(program);
  program.act([&] { program.start(); });
  std::unique_ptr<QWidget> placeholder;
  bool shown = false;
  for (Dialog* d : program.dialogs()) shown = shown || d->isShown();
  // If the start shows no dialog, this widget gives the loop below a window to wait for.
  if (!shown) {
    placeholder = std::make_unique<QWidget>();
    placeholder->setWindowTitle(QStringLiteral("Drenmak"));
    placeholder->show();
  }
  QElapsedTimer limit;
  limit.start();
  // Five seconds at most: past that the child exits with 1, which the parent reports as an error.
  while (limit.elapsed() < 5000) {
    frontEnd.processEvents();
    for (QWindow* w : QGuiApplication::topLevelWindows())
      if (w->isVisible() && w->isExposed()) _exit(0);  // teardown is not start-up
  }
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // Set before any QApplication exists, since Qt chooses its platform plugin when that is
  // constructed; a value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Comes before the QApplication below, because startupChild makes its own and a process may hold
  // only one.
  if (argc > 1 && std::strcmp(argv[1], kStartupChild) == 0) return startupChild(argc, argv);
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
