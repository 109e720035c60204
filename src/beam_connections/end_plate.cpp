#include "beam_connections/end_plate.h"

namespace drenmak {

Form19::Form19(Program& program) : Form(program, "Form19", {}) {}

}  // namespace drenmak
