/*
 * Wires the load chooser: the button shows one of three calculators and then hides the menu, and
 * unloading it returns to the main menu.
 */
#include "app/nonstructural_menu.h"

#include "app/main_menu.h"
#include "loads/facade_wind.h"
#include "loads/nonstructural_force.h"
#include "loads/tank_forces.h"

namespace drenmak {

Form77::Form77(Program& program)
    : Form(program, "Form77", category_menu::design("?", 3, kOptionWidth)) {
  // Opens the calculator first and hides the menu last.
  Command1.onClick = [this] {
    Program& p = app();
    // The last branch serves Option3 and also the case where no option is chosen.
    if (Option1.value())
      p.form41().show();
    else if (Option2.value())
      p.form53().show();
    else
      p.form51().show();
    hide();
  };
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
