#include "shared/gravity_load.h"

namespace drenmak {

Form29::Form29(Program& program) : Form(program, "Form29", {}) {}

}  // namespace drenmak
