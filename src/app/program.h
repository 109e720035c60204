#pragma once
// The program: one instance of every dialog, the start-up routine and the section database.

#include <memory>
#include <string>

#include "model/application.h"

namespace drenmak {

class Program : public model::Application {
 public:
  // `exeDir` is where the program was installed; the section database is looked for in the
  // current directory first, then there.
  Program(model::Platform& platform, std::string exeDir);
  ~Program() override;

  // The start-up routine: remembers the start-up directory and shows the main menu.
  void start() override;

  const std::string& exeDir() const { return exeDir_; }

 private:
  std::string exeDir_;
};

}  // namespace drenmak
