#include "concrete/anchor_group.h"

namespace drenmak {

Form59::Form59(Program& program) : Form(program, "Form59", {}) {}

}  // namespace drenmak
