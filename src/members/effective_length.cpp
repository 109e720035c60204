#include "members/effective_length.h"

#include "app/main_menu.h"
#include "members/section_check.h"

namespace drenmak {

Form5::Form5(Program& program)
    : Form(program, "Form5", {.caption = "Effective Length Coefficient (K)"}) {
  // Back to the section check when it opened this dialog and is still on the screen.
  onUnload = [this] {
    Program& p = app();
    if (p.form15().visible())
      p.form15().show();
    else
      p.form4().show();
  };
}

}  // namespace drenmak
