#include "members/compressive_stress.h"

namespace drenmak {

Form11::Form11(Program& program) : Form(program, "Form11", {}) {}

}  // namespace drenmak
