#include "members/section_check.h"

#include "app/main_menu.h"
#include "beam_connections/bfp_wizard.h"
#include "beam_connections/wufw_wizard.h"
#include "bracing/corner_brace.h"
#include "bracing/link_beam.h"
#include "bracing/v_brace.h"
#include "column_base/base_plate.h"
#include "column_base/column_splice.h"
#include "members/fire_protection.h"
#include "shared/capacity_moment.h"
#include "shared/flange_force.h"
#include "shared/shear_capacity.h"

namespace drenmak {

Form15::Form15(Program& program) : Form(program, "Form15", {.caption = "Check Section"}) {
  onUnload = [this] {
    Program& p = app();
    // The callers that take the section back, tested in this order (each test loads a caller
    // hidden); the section itself is handed over once the check computes one.
    anyVisible({&p.form3(), &p.form21(), &p.form43(), &p.form2(), &p.form27()});
    if (!p.form27().visible()) p.form32().visible();
    if (!anyVisible({&p.form27(), &p.form3(), &p.form32(), &p.form21(), &p.form2()})) {
      // The base plate takes the column; a calculator still open stays in front.
      if (!p.form36().visible() && !anyVisible({&p.form43(), &p.form35(), &p.form9(), &p.form6()}))
        p.form4().show();
    }
    p.form67().hide();
  };
}

}  // namespace drenmak
