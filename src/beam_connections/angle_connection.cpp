#include "beam_connections/angle_connection.h"

namespace drenmak {

Form12::Form12(Program& program) : Form(program, "Form12", {}) {}

}  // namespace drenmak
