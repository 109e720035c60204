#include "beam_connections/end_plate.h"

#include "app/connection_menu.h"

namespace drenmak {

Form19::Form19(Program& program)
    : Form(program, "Form19", {.caption = "Extended End Plate (LRFD)"}) {
  // Also when the bolt-check dispatcher opened it; the moment dialog is left as it is.
  onUnload = [this] { app().form28().show(); };
}

}  // namespace drenmak
