#include "shared/bolt_check_chooser.h"

#include "app/main_menu.h"
#include "beam_connections/beam_connection.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bolts/web_splice.h"
#include "bracing/brace_connection.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "column_base/column_splice.h"
#include "shared/connection_forces.h"

namespace drenmak {

Form18::Form18(Program& program)
    : Form(program, "Form18", {.caption = "Select", .back = model::kWhite}) {
  // Back to the main menu only when no calculator that uses the dispatcher is on the screen.
  onUnload = [this] {
    Program& p = app();
    if (!anyVisible({&p.form31(), &p.form9(), &p.form6(), &p.form37(), &p.form35(), &p.form44(),
                     &p.form27(), &p.form32(), &p.form1()}))
      p.form4().show();
  };
}

}  // namespace drenmak
