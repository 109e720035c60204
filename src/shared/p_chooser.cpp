#include "shared/p_chooser.h"

#include "beam_connections/angle_connection.h"
#include "shared/gravity_load.h"
#include "shared/shear_capacity.h"

namespace drenmak {

Form30::Form30(Program& program)
    : Form(program, "Form30",
           {.caption = "P selection", .width = kLayout.width(), .height = kLayout.height()}) {
  onlyChooses();
  Command1.onClick = [this] { calculate(); };
}

void Form30::calculate() {
  Program& p = app();
  if (Option1.value()) p.form2().show();
  if (p.callerOf(*this) == &p.form12()) angleCaseToForm2();
  if (Option2.value()) p.form29().openFor(Form29::Road::PChooser);
  unload();
}

// The angle designer's first brace-force case asks for an ultimate-level shear capacity, handed
// by the designer itself, with which the shear dialog closes. It is handed with the loading
// option too, and then loads Form2 hidden.
void Form30::angleCaseToForm2() {
  Program& p = app();
  Form12& angles = p.form12();
  if (!angles.Option1.value()) return;
  Form2& shear = p.form2();
  p.handOver(angles, shear, {fixed(shear.Check1, "1")}, model::Application::AtClose::Close);
}

}  // namespace drenmak
