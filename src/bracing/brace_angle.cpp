#include "bracing/brace_angle.h"

namespace drenmak {

Form14::Form14(Program& program) : Form(program, "Form14", {}) {}

}  // namespace drenmak
