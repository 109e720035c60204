#include "column_base/stiffened_base_plate.h"

namespace drenmak {

Form38::Form38(Program& program) : Form(program, "Form38", {}) {}

}  // namespace drenmak
