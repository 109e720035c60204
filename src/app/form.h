#pragma once
// Base of the program's dialogs: a dialog that knows the program, so that its handlers reach
// every other dialog by name (app().form11().Text7).

#include <functional>
#include <initializer_list>
#include <string>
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

  // The dialog that opens this one and stays open, on the screen or stepped aside with its
  // values: closing this one goes back to it.
  void openedBy(model::Dialog& opener);

  // A number handed to a field of another dialog, worked out afresh each time it is handed.
  static model::Application::Handed handedNumber(model::TextBox& target,
                                                 std::function<double()> value);
  // A field of this dialog that the receiver reads here when it calculates.
  static model::Application::Handed readHere(model::TextBox& source);
  // A fixed text handed to a field of another dialog (a preset, a flag, an option to choose).
  static model::Application::Handed fixed(model::Control& target, std::string text);
  // A field's text handed as it stands.
  static model::Application::Handed copied(model::Control& target, model::TextBox& source);
  // The value as a starting value of the receiver's own design (a plate width, a bolt size the
  // receiver chooses): typed over there, it still lets the design go back.
  static model::Application::Handed starting(model::Application::Handed value);

 protected:
  // Tests every one of the dialogs, in this order, without stopping at the first visible one
  // (each test loads a dialog that is not loaded, hidden); true when any of them is visible.
  static bool anyVisible(std::initializer_list<model::Dialog*> dialogs);
  // One of these calculators asked for this dialog, directly or through a dialog it opened: a
  // shared dialog's set-up follows its caller, not what else is on the screen.
  bool askedByAny(std::initializer_list<model::Dialog*> callers) const;
  // On closing: shows the opener again when it is still open since it opened this dialog, and
  // says so; the opener is forgotten either way. Looks without loading anything.
  bool backToOpener();

 private:
  Program& program_;
  model::Dialog* opener_ = nullptr;
  long openerLoad_ = 0;
};

}  // namespace drenmak
