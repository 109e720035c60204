#include "beam_connections/continuity_plate.h"

namespace drenmak {

Form10::Form10(Program& program) : Form(program, "Form10", {}) {}

}  // namespace drenmak
