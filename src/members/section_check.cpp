#include "members/section_check.h"

namespace drenmak {

Form15::Form15(Program& program) : Form(program, "Form15", {}) {}

}  // namespace drenmak
