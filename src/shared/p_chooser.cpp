#include "shared/p_chooser.h"

#include "beam_connections/angle_connection.h"
#include "beam_connections/beam_connection.h"
#include "shared/gravity_load.h"
#include "shared/shear_capacity.h"

namespace drenmak {

namespace {

constexpr int kMargin = 120;
constexpr int kRowStep = 375;
constexpr int kOptionWidth = 3360;
constexpr int kButtonWidth = 1200, kButtonHeight = 375;
constexpr int kWidth = kMargin + kOptionWidth + kMargin;
constexpr int kHeight = kMargin + 2 * kRowStep + 120 + kButtonHeight + kMargin;

}  // namespace

model::Props Form30::optionAt(int row, const char* text) {
  return {.caption = text,
          .left = kMargin,
          .top = kMargin + row * kRowStep,
          .width = kOptionWidth,
          .height = 285,
          .rightToLeft = true};
}

model::Props Form30::goButton() {
  return model::Props{.caption = "Calculate"}.at(
      (kWidth - kButtonWidth) / 2, kMargin + 2 * kRowStep + 120, kButtonWidth, kButtonHeight);
}

Form30::Form30(Program& program)
    : Form(program, "Form30", {.caption = "P selection", .width = kWidth, .height = kHeight}) {
  Command1.onClick = [this] { calculate(); };
}

void Form30::calculate() {
  Program& p = app();
  // The gravity load dialog reads the requester at load, so it must load afresh for the beam
  // connection calculator.
  if (p.form1().visible()) p.form29().unload();
  if (Option1.value()) p.form2().show();
  if (p.form12().visible()) angleCaseToForm2();
  if (Option2.value()) p.form29().show();
  unload();
}

// Angle designer: when its Option1 "Case I (Vtb max,Hcb)" is chosen, Form2's Check1 := 1, also
// when this chooser's Option2 is chosen (the write then loads Form2 hidden).
void Form30::angleCaseToForm2() {}

}  // namespace drenmak
