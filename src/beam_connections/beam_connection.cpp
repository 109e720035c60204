#include "beam_connections/beam_connection.h"

#include "app/connection_menu.h"
#include "bolts/welded_shear_tab.h"
#include "members/beam_check.h"
#include "shared/capacity_moment.h"

namespace drenmak {

Form1::Form1(Program& program) : Form(program, "Form1", {.caption = "Beam Connections"}) {
  onUnload = [this] {
    Program& p = app();
    // The beam check may have opened this calculator; then it stays in front instead.
    if (!p.form34().visible()) p.form28().show();
    p.form3().unload();
    p.form66().unload();
  };
}

}  // namespace drenmak
