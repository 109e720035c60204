#include "members/beam_check.h"

namespace drenmak {

Form34::Form34(Program& program) : Form(program, "Form34", {}) {}

}  // namespace drenmak
