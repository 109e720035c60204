#include "shared/connection_forces.h"

namespace drenmak {

Form31::Form31(Program& program) : Form(program, "Form31", {}) {}

}  // namespace drenmak
