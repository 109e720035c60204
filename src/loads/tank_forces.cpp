#include "loads/tank_forces.h"

#include "app/nonstructural_menu.h"

namespace drenmak {

Form51::Form51(Program& program) : Form(program, "Form51", {.caption = "Tank's Force"}) {
  onUnload = [this] { app().form77().show(); };
}

}  // namespace drenmak
