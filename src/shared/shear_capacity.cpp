#include "shared/shear_capacity.h"

namespace drenmak {

Form2::Form2(Program& program) : Form(program, "Form2", {}) {}

}  // namespace drenmak
