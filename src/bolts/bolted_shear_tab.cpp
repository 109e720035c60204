#include "bolts/bolted_shear_tab.h"

namespace drenmak {

Form49::Form49(Program& program) : Form(program, "Form49", {}) {}

}  // namespace drenmak
