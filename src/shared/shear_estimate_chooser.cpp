#include "shared/shear_estimate_chooser.h"

#include "shared/capacity_moment.h"
#include "shared/flange_force.h"
#include "shared/shear_capacity.h"

namespace drenmak {

namespace {

constexpr int kMargin = 120;
constexpr int kRowStep = 375;
constexpr int kOptionWidth = 3360;
constexpr int kButtonWidth = 1200, kButtonHeight = 375;
constexpr int kWidth = kMargin + kOptionWidth + kMargin;
constexpr int kHeight = kMargin + 3 * kRowStep + 120 + kButtonHeight + kMargin;

}  // namespace

model::Props Form20::optionAt(int row, const char* text) {
  return {.caption = text,
          .left = kMargin,
          .top = kMargin + row * kRowStep,
          .width = kOptionWidth,
          .height = 285,
          .rightToLeft = true};
}

model::Props Form20::okButton() {
  return model::Props{.caption = "OK"}.at((kWidth - kButtonWidth) / 2, kMargin + 3 * kRowStep + 120,
                                          kButtonWidth, kButtonHeight);
}

Form20::Form20(Program& program)
    : Form(program, "Form20", {.caption = "Select", .width = kWidth, .height = kHeight}) {
  Command1.onClick = [this] { ok(); };
  // Closed instead of confirmed: a moment dialog opened for the bolt check goes too.
  onUnload = [this] { app().form3().unload(); };
}

// The bolt checks design at ultimate level, so each estimate is locked in ultimate mode.
void Form20::ok() {
  Program& p = app();
  if (Option1.value()) {
    Form2& shear = p.form2();
    shear.show();
    shear.Check1.setValue(1);
    shear.Check1.setEnabled(false);
  } else if (Option2.value()) {
    Form3& moment = p.form3();
    moment.show();
    moment.applyGravityShearSetUp(Form3::SetUp::Short);
  } else {
    p.form21().show();
  }
  hide();
}

}  // namespace drenmak
