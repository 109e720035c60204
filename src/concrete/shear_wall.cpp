#include "concrete/shear_wall.h"

namespace drenmak {

Form68::Form68(Program& program) : Form(program, "Form68", {}) {}

}  // namespace drenmak
