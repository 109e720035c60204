#include "shared/flange_force.h"

namespace drenmak {

Form21::Form21(Program& program) : Form(program, "Form21", {}) {}

}  // namespace drenmak
