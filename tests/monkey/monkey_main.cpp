// drenmak-monkey: random user actions on every dialog of the runtime's test dialogs and of the
// program. Exit status 0 when nothing was found, 1 on a finding, 2 on bad usage or when the
// dialog asked for does not exist.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "monkey/monkey.h"
#include "support/test_dialogs.h"

namespace {

constexpr const char* kUsage =
    "usage: drenmak-monkey [--seed N] [--steps N] [--program|--runtime] [--dialog NAME] "
    "[--verbose]\n";

bool number(const char* text, long lo, long hi, long& out) {
  try {
    std::size_t used = 0;
    out = std::stol(text, &used);
    return used == std::string(text).size() && out >= lo && out <= hi;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options opt;
  bool runtime = true, program = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool takesValue = a == "--seed" || a == "--steps" || a == "--dialog";
    const char* value = takesValue && i + 1 < argc ? argv[++i] : nullptr;
    long n = 0;
    if (a == "--seed" && value && number(value, 0, 4294967295L, n)) {
      opt.seed = static_cast<unsigned>(n);
    } else if (a == "--steps" && value && number(value, 1, 10000000, n)) {
      opt.stepsPerDialog = static_cast<int>(n);
    } else if (a == "--dialog" && value) {
      opt.only = value;
    } else if (a == "--program") {
      program = true, runtime = false;
    } else if (a == "--runtime") {
      runtime = true, program = false;
    } else if (a == "--verbose") {
      opt.verbose = true;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }

  // Statuses of the runs: 0 clean, 1 a finding, 2 the dialog asked for is not there.
  std::vector<int> statuses;
  if (runtime) {
    std::cout << "runtime test dialogs:\n";
    statuses.push_back(monkey::runMonkey(
        [](model::HeadlessPlatform& p) { return std::make_unique<testing_dialogs::TestApp>(p); },
        opt, std::cout));
  }
  if (program) {
    // The section database beside this executable, as beside the installed program.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string exeDir = ec ? std::string(".") : exe.parent_path().string();
    std::cout << "program:\n";
    statuses.push_back(monkey::runMonkey(
        [exeDir](model::HeadlessPlatform& p) {
          return std::make_unique<drenmak::Program>(p, exeDir);
        },
        opt, std::cout));
  }
  if (std::count(statuses.begin(), statuses.end(), 1)) return 1;
  if (std::count(statuses.begin(), statuses.end(), 0)) return 0;
  return 2;
}
