#include "bracing/corner_brace.h"

#include "app/main_menu.h"

namespace drenmak {

Form6::Form6(Program& program)
    : Form(program, "Form6", {.caption = "CBF Corner Brace Connection"}) {
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
