#include "concrete/creep_shrinkage.h"

#include "app/main_menu.h"

namespace drenmak {

Form23::Form23(Program& program)
    : Form(program, "Form23", {.caption = "Creep & Shrinkage - ACI 209"}) {
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
