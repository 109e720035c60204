#include "loads/seismic_coefficient.h"

#include "app/main_menu.h"
#include "foundations/seismic_footing.h"
#include "loads/floor_acceleration.h"
#include "loads/nonstructural_force.h"
#include "loads/tank_forces.h"

namespace drenmak {

Form26::Form26(Program& program) : Form(program, "Form26", {.caption = "Standard 2800 4th"}) {
  onUnload = [this] {
    Program& p = app();
    // The first visible caller, in this order, takes the results and stays in front (each
    // test loads a caller hidden); the results are handed over once the spectrum exists.
    bool caller =
        p.form41().visible() || p.form52().visible() || p.form51().visible() || p.form7().visible();
    if (!caller) p.form4().show();
  };
}

}  // namespace drenmak
