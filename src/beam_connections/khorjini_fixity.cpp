#include "beam_connections/khorjini_fixity.h"

namespace drenmak {

Form57::Form57(Program& program) : Form(program, "Form57", {}) {}

}  // namespace drenmak
