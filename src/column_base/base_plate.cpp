#include "column_base/base_plate.h"

namespace drenmak {

Form36::Form36(Program& program) : Form(program, "Form36", {}) {}

}  // namespace drenmak
