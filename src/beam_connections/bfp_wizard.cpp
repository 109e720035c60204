#include "beam_connections/bfp_wizard.h"

namespace drenmak {

Form32::Form32(Program& program) : Form(program, "Form32", {}) {}

}  // namespace drenmak
