#include "column_base/column_splice.h"

#include "app/main_menu.h"
#include "members/section_check.h"

namespace drenmak {

Form35::Form35(Program& program) : Form(program, "Form35", {.caption = "Column Splice (LRFD)"}) {
  // While the section check that filled the splice is open, the user goes back to it.
  onUnload = [this] {
    if (!app().form15().visible()) app().form4().show();
  };
}

}  // namespace drenmak
