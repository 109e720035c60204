#include "concrete/creep_shrinkage.h"

namespace drenmak {

Form23::Form23(Program& program) : Form(program, "Form23", {}) {}

}  // namespace drenmak
