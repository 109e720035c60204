/*
 * Wires the foundation chooser: the button shows the calculator of the chosen option, and
 * unloading the menu brings the main menu back.
 */
#include "app/foundation_menu.h"

#include "app/main_menu.h"
#include "foundations/belled_pile.h"
#include "foundations/foundation_rigidity.h"
#include "foundations/seismic_footing.h"
#include "foundations/subgrade_modulus.h"

namespace drenmak {

Form54::Form54(Program& program)
    : Form(program, "Form54", category_menu::design("Select", 4, kOptionWidth)) {
  // Opens the calculator first and hides the menu last.
  Command1.onClick = [this] {
    Program& p = app();
    // The last branch takes whatever is left, so Option4 is never read.
    if (Option1.value())
      p.form7().show();
    else if (Option2.value())
      p.form55().show();
    else if (Option3.value())
      p.form73().show();
    else
      p.formKs().show();
    hide();
  };
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
