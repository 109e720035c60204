#include "shared/p_chooser.h"

#include "beam_connections/angle_connection.h"
#include "beam_connections/beam_connection.h"
#include "shared/gravity_load.h"
#include "shared/shear_capacity.h"

namespace drenmak {

Form30::Form30(Program& program)
    : Form(program, "Form30",
           {.caption = "P selection", .width = kLayout.width(), .height = kLayout.height()}) {
  Command1.onClick = [this] { calculate(); };
}

void Form30::calculate() {
  Program& p = app();
  // The gravity load dialog reads the requester at load, so it must load afresh for the beam
  // connection calculator.
  if (p.form1().visible()) p.form29().unload();
  if (Option1.value()) p.form2().show();
  if (p.form12().visible()) angleCaseToForm2();
  if (Option2.value()) p.form29().openFor(Form29::Road::PChooser);
  unload();
}

// The angle designer's first brace-force case asks for an ultimate-level shear capacity. The
// write happens with the loading option too, and then loads Form2 hidden.
void Form30::angleCaseToForm2() {
  if (app().form12().Option1.value()) app().form2().Check1.setValue(1);
}

}  // namespace drenmak
