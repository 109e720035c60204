#include "loads/facade_wind.h"

#include "app/nonstructural_menu.h"

namespace drenmak {

Form53::Form53(Program& program) : Form(program, "Form53", {.caption = "Wind Load"}) {
  onUnload = [this] { app().form77().show(); };
}

}  // namespace drenmak
