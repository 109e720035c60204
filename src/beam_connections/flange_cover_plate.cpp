#include "beam_connections/flange_cover_plate.h"

namespace drenmak {

Form33::Form33(Program& program) : Form(program, "Form33", {}) {}

}  // namespace drenmak
