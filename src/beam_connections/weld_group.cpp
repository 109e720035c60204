#include "beam_connections/weld_group.h"

#include "app/connection_menu.h"

namespace drenmak {

Form39::Form39(Program& program) : Form(program, "Form39", {.caption = "Fillet Weld Design"}) {
  onUnload = [this] { app().form28().show(); };
}

}  // namespace drenmak
