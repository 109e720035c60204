#include "concrete/slab_reinforcement.h"

#include "app/concrete_menu.h"

namespace drenmak {

Form62::Form62(Program& program) : Form(program, "Form62", {.caption = "Shell Design"}) {
  onUnload = [this] { app().form76().show(); };
}

}  // namespace drenmak
