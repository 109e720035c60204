#include "bracing/corner_brace.h"

namespace drenmak {

Form6::Form6(Program& program) : Form(program, "Form6", {}) {}

}  // namespace drenmak
