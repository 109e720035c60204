#include "bolts/slip_critical.h"

namespace drenmak {

Form17::Form17(Program& program) : Form(program, "Form17", {}) {}

}  // namespace drenmak
