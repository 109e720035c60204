#pragma once
// Base of the program's dialogs: a dialog that knows the program, so that its handlers reach
// every other dialog by name (app().form11().Text7).

#include <initializer_list>
#include <string_view>
#include <vector>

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
  // The fields a user can change, less the results and the fields a calculation does not read:
  // the inputs of a calculation that ignores a few of the dialog's fields.
  std::vector<model::Control*> inputsBut(const std::vector<model::Control*>& results,
                                         std::initializer_list<const model::Control*> unread) const;
  // A verdict shown in the colour of an input field goes, like the results, with a change of
  // any of the inputs. Wraps their handlers: call it after they are set.
  void colourGoesWith(model::Control& field, const std::vector<model::Control*>& inputs);

 private:
  Program& program_;
};

}  // namespace drenmak
