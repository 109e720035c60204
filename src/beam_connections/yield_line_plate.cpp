#include "beam_connections/yield_line_plate.h"

namespace drenmak {

Form64::Form64(Program& program) : Form(program, "Form64", {}) {}

}  // namespace drenmak
