#include "loads/nonstructural_force.h"

#include "app/nonstructural_menu.h"

namespace drenmak {

Form41::Form41(Program& program)
    : Form(program, "Form41", {.caption = "Non Structural Force (2800 4th)"}) {
  onUnload = [this] { app().form77().show(); };
}

}  // namespace drenmak
