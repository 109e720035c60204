#include "beam_connections/khorjini_fixity.h"

#include "app/connection_menu.h"

namespace drenmak {

Form57::Form57(Program& program) : Form(program, "Form57", {.caption = "Khorjini Connection"}) {
  onUnload = [this] { app().form28().show(); };
}

}  // namespace drenmak
