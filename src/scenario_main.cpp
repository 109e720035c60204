// drenmak-scenario: runs scenario files against the program.

#include <filesystem>

#include "app/program.h"
#include "scenario/scenario.h"
#ifdef DRENMAK_HAVE_GUI
#include "gui/gui.h"
#endif

int main(int argc, char** argv) {
  std::error_code ec;
  // The error_code overload reports failure without throwing; if the link cannot be read, "."
  // stands in for the program's folder.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string exeDir = ec ? std::string(".") : exe.parent_path().string();
  scenario::AppFactory makeApp = [exeDir](model::HeadlessPlatform& platform,
                                          const scenario::Options&) {
    return std::make_unique<drenmak::Program>(platform, exeDir);
  };
  // Stays empty in a build without DRENMAK_HAVE_GUI, so whoever receives it must test it before
  // calling.
  scenario::GuiFactory makeGui;
#ifdef DRENMAK_HAVE_GUI
  makeGui = [](model::Application& app) { return gui::attachQtFrontEnd(app); };
#endif
  return scenario::main(argc, argv, makeApp, makeGui);
}
