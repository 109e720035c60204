#pragma once
// The monkey: random user actions on every dialog of an application, in fresh headless runs,
// looking for what no input may cause: a crash, a handler that does not return, a field that
// shows inf or NaN, or an error that is a fault of the program rather than of the input.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "model/application.h"
#include "model/platform.h"

namespace monkey {

// Makes a fresh run of the application on the given platform (which outlives it).
using AppFactory =
    std::function<std::unique_ptr<model::Application>(model::HeadlessPlatform& platform)>;

struct Options {
  unsigned seed = 1;
  int stepsPerDialog = 200;
  // One action may take this long before the run is ended as hung.
  int handlerSeconds = 10;
  // Empty: every dialog; otherwise only the dialog of this name (to replay a finding).
  std::string only;
  // Logs every action, not only the last few before a finding.
  bool verbose = false;
};

// Runs the monkey on every dialog of the application, each in runs of its own, and prints a
// line per dialog, every finding and a closing line to `log`. Returns 0 when nothing was
// found, 1 otherwise, 2 when `only` names no dialog. A hung handler ends the process with status 1
// after printing where.
int runMonkey(const AppFactory& makeApp, const Options& options, std::ostream& log);
int runMonkey(const AppFactory& makeApp, unsigned seed, int stepsPerDialog, std::ostream& log);

// Whether a field text shows a value that is not a finite number: a word "inf", "infinity" or
// "nan" (any case, any sign, "nan(ind)"), or "1.#INF", "-1.#IND", "1.#QNAN".
bool showsNonFinite(std::string_view text);

}  // namespace monkey
