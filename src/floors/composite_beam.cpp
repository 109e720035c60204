#include "floors/composite_beam.h"

#include "app/main_menu.h"

namespace drenmak {

Form22::Form22(Program& program) : Form(program, "Form22", {.caption = "Deck Design (LRFD)"}) {
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
