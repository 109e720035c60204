#include "beam_connections/continuity_plate.h"

#include "app/connection_menu.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"

namespace drenmak {

Form10::Form10(Program& program)
    : Form(program, "Form10", {.caption = "Cont. Plate (Up For H Shapes ,Down For Box Shapes)"}) {
  onUnload = [this] {
    Program& p = app();
    // Every visible caller takes the plate thickness back, in this order (each test loads a
    // caller hidden); the thickness itself comes with the plate calculation.
    anyVisible({&p.form1(), &p.form27(), &p.form32()});
    if (model::val(Text30.text()) == 1) p.form28().show();
  };
}

}  // namespace drenmak
