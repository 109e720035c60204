/*
 * Opens the calculator that matches the chosen option, and shows form4 when the menu is unloaded.
 */
#include "app/concrete_menu.h"

#include "app/main_menu.h"
#include "concrete/concrete_member.h"
#include "concrete/shear_wall.h"
#include "concrete/slab_reinforcement.h"

namespace drenmak {

Form76::Form76(Program& program)
    : Form(program, "Form76", category_menu::design("Select", 3, kOptionWidth)) {
  // Opens the calculator first and hides the menu last.
  Command1.onClick = [this] {
    Program& p = app();
    // Option3 is not tested: form62 opens whenever the first two are off.
    if (Option1.value())
      p.form16().show();
    else if (Option2.value())
      p.form68().show();
    else
      p.form62().show();
    hide();
  };
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
