#include "bracing/v_brace.h"

#include "app/main_menu.h"

namespace drenmak {

Form9::Form9(Program& program) : Form(program, "Form9", {.caption = "V Brace Connection"}) {
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
