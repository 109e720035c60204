#include "concrete/shear_wall.h"

#include "app/concrete_menu.h"

namespace drenmak {

Form68::Form68(Program& program) : Form(program, "Form68", {.caption = "Shear Wall"}) {
  onUnload = [this] { app().form76().show(); };
}

}  // namespace drenmak
