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
  if (Option2.value()) p.form29().show();
  unload();
}

// Angle designer: when its Option1 "Case I (Vtb max,Hcb)" is chosen, Form2's Check1 := 1, also
// when this chooser's Option2 is chosen (the write then loads Form2 hidden).
void Form30::angleCaseToForm2() {}

}  // namespace drenmak
