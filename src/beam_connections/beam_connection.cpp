#include "beam_connections/beam_connection.h"

namespace drenmak {

Form1::Form1(Program& program) : Form(program, "Form1", {}) {}

}  // namespace drenmak
