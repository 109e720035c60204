#include "bracing/brace_connection.h"

namespace drenmak {

Form37::Form37(Program& program) : Form(program, "Form37", {}) {}

}  // namespace drenmak
