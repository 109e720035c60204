#include "foundations/foundation_rigidity.h"

#include "app/foundation_menu.h"

namespace drenmak {

Form73::Form73(Program& program)
    : Form(program, "Form73", {.caption = "Rigid Founation-ACI 336.2"}) {
  onUnload = [this] { app().form54().show(); };
}

}  // namespace drenmak
