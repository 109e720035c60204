#include "shared/shear_estimate_chooser.h"

#include "shared/capacity_moment.h"
#include "shared/flange_force.h"
#include "shared/shear_capacity.h"

namespace drenmak {

Form20::Form20(Program& program)
    : Form(program, "Form20",
           {.caption = "Select", .width = kLayout.width(), .height = kLayout.height()}) {
  // The dialog it opens closes with it by its hand-over, and only that one: a moment dialog a
  // wizard opened stays.
  onlyChooses();
  Command1.onClick = [this] { ok(); };
}

// The bolt checks design at ultimate level, so each estimate is locked in ultimate mode.
void Form20::ok() {
  Program& p = app();
  if (Option1.value()) {
    Form2& shear = p.form2();
    shear.show();
    p.handOver(*this, shear, {fixed(shear.Check1, "1")}, model::Application::AtClose::Close);
    shear.Check1.setEnabled(false);
  } else if (Option2.value()) {
    Form3& moment = p.form3();
    moment.show();
    p.handOver(*this, moment, moment.gravityShearValues(Form3::SetUp::Short),
               model::Application::AtClose::Close);
    moment.showGravityShearSetUp(Form3::SetUp::Short);
  } else {
    p.form21().show();
  }
  hide();
}

}  // namespace drenmak
