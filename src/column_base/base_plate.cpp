#include "column_base/base_plate.h"

#include "app/main_menu.h"

namespace drenmak {

Form36::Form36(Program& program) : Form(program, "Form36", {.caption = "BasePlate (LRFD)"}) {
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
