#pragma once
// The scenario driver: runs .scn files against fresh headless runs of an application and
// checks what a user would see. The language and the output are a contract other tools use.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/application.h"
#include "model/frontend.h"
#include "model/platform.h"

namespace scenario {

struct Options {
  std::string db;  // empty: the bundled section database
  bool gui = false;
  std::string shots;  // folder for snapshot files
  std::vector<std::string> files;
};

using AppFactory =
    std::function<std::unique_ptr<model::Application>(model::HeadlessPlatform&, const Options&)>;
using GuiFactory = std::function<std::unique_ptr<model::FrontEnd>(model::Application&)>;

// Parses the command line; false with `error` set on bad usage.
bool parseArguments(int argc, char** argv, Options& out, std::string& error);

// Runs every file and prints failures and the closing line to `out`. Returns the exit status:
// 0 all passed, 1 an expectation failed, 2 a file could not be run.
int run(const Options& options, const AppFactory& makeApp, const GuiFactory& makeGui,
        std::ostream& out);

// The whole program: arguments, help, run.
int main(int argc, char** argv, const AppFactory& makeApp, const GuiFactory& makeGui);

// Splits a line into words: blanks separate, double quotes group, \" \\ \t inside quotes.
// Throws std::runtime_error on an unterminated quote.
std::vector<std::string> splitWords(const std::string& line);
// The escapes of the language (\r \n \t \" \\), for `expect file ... bytes`.
std::string unescape(const std::string& s);

}  // namespace scenario
