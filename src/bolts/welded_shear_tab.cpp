#include "bolts/welded_shear_tab.h"

namespace drenmak {

Form66::Form66(Program& program) : Form(program, "Form66", {}) {}

}  // namespace drenmak
