#include "beam_connections/yield_line_plate.h"

#include "app/connection_menu.h"
#include "members/beam_check.h"
#include "shared/capacity_moment.h"

namespace drenmak {

Form64::Form64(Program& program) : Form(program, "Form64", {.caption = "Yield Line (LRFD)"}) {
  onUnload = [this] {
    Program& p = app();
    if (!p.form34().visible()) p.form28().show();
    p.form3().unload();
  };
}

}  // namespace drenmak
