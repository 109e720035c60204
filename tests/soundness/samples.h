#pragma once
// Valid inputs with which each calculation of a dialog shows its results, for the checks that
// run over every calculation of the program. The results and the positive-only inputs are
// declared by the dialogs themselves; this only says how to reach a computed state.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "model/user.h"

namespace soundness {

struct Sample {
  std::string dialog;  // design name, "Form24"
  std::string button;  // the calculation's button, "Command1" or "Command7(2)"
  // The road that opens the dialog; none: the dialog is shown on its own.
  std::function<void(drenmak::Program&)> open;
  // Typed (or chosen, for a check box "1"/"0" and an option "1") in order before the button.
  std::vector<std::pair<std::string, std::string>> fields;
};

std::vector<Sample>& samples();

// A field of `d` by its name in a sample or a road: "Text3", or "Text3(2)" for a member of an
// array; null when the dialog has none.
model::Control* field(model::Dialog& d, const std::string& name);

// A sample's text entered as a user would: "1" or "0" ticks or clears a check box, an option is
// clicked, "#n" selects entry n of a list, any other text is typed. A field a user cannot reach
// (hidden or locked: another dialog fills it) is written as its hand-over writes it.
model::user::Refusal enter(drenmak::Program& program, model::Control& c, const std::string& text);

// Opens the sample's dialog by its road (or shows it) and enters its fields: empty, or why not.
std::string openSample(drenmak::Program& program, model::Dialog& d, const Sample* s);

// A field that a calculation reads without declaring it as an input, or declares as an input
// that none of the checks' runs reads, or a button that reads its emptied results: named here
// with the reason, it does not fail the check.
struct Aside {
  std::string dialog;
  std::string button;
  std::vector<std::string> fields;
  std::string reason;
};

const std::vector<Aside>& asides();

struct AddSamples {
  AddSamples(std::initializer_list<Sample> list) {
    for (const Sample& s : list) samples().push_back(s);
  }
};

}  // namespace soundness
