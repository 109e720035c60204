#include "column_base/base_plate_stiffener.h"

namespace drenmak {

Form42::Form42(Program& program) : Form(program, "Form42", {}) {}

}  // namespace drenmak
