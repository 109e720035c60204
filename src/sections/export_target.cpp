#include "sections/export_target.h"

namespace drenmak {

Form48::Form48(Program& program) : Form(program, "Form48", {}) {}

}  // namespace drenmak
