#include "concrete/effective_flange_width.h"

namespace drenmak {

Form72::Form72(Program& program) : Form(program, "Form72", {}) {}

}  // namespace drenmak
