#pragma once
// A user's roads through the program, step by step, for the checks that take the same road in
// different runs: opening a dialog from a caller, filling it and handing back.

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"

namespace soundness {

// A user's step: "click", "type", "cell" (the row in `text`, column 1), "select" (the entry's
// index in `text`) or "close" in a dialog; "show" opens a calculator as a menu would; "set" writes
// a field as another dialog's code would; "enable" unlocks a button a calculation would have
// unlocked; "code" runs `code` (a road of the test helpers).
struct Act {
  std::string verb, dialog, control, text;
  std::function<void(drenmak::Program&)> code = {};
};

// False when the step was refused.
bool take(drenmak::Program& program, const Act& act);

std::vector<Act> then(std::vector<Act> a, const std::vector<Act>& b);

// The moment dialog filled and calculated: Z 1000, hb 30.
std::vector<Act> moment(std::vector<Act> opening);
// The bolt check's shear-estimate button and the chooser's option.
std::vector<Act> estimate(const std::string& check, const std::string& option);
// The P chooser of a calculator's "P cal" and its option.
std::vector<Act> pChooser(const std::string& calculator, const std::string& option);

// The shear capacity of a 20 cm2 web and the gravity loads of S 2 over Ln 5, each calculated and
// handed back.
extern const std::vector<Act> kShear;
extern const std::vector<Act> kGravity;

}  // namespace soundness
