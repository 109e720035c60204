#include "shared/shear_estimate_chooser.h"

namespace drenmak {

Form20::Form20(Program& program) : Form(program, "Form20", {}) {}

}  // namespace drenmak
