#pragma once
// Base of the program's dialogs: a dialog that knows the program, so that its handlers reach
// every other dialog by name (app().form11().Text7).

#include <initializer_list>
#include <string_view>

#include "app/program.h"
#include "model/controls.h"
#include "model/dialog.h"
#include "model/numbers.h"

namespace drenmak {

class Form : public model::Dialog {
 public:
  Form(Program& program, std::string_view name, model::DialogDesign design)
      : model::Dialog(program, name, std::move(design)), program_(program) {}
  Program& app() const { return program_; }

 protected:
  // Tests every one of the dialogs, in this order, without stopping at the first visible one
  // (each test loads a dialog that is not loaded, hidden); true when any of them is visible.
  static bool anyVisible(std::initializer_list<model::Dialog*> dialogs);

 private:
  Program& program_;
};

}  // namespace drenmak
