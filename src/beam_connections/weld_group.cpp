#include "beam_connections/weld_group.h"

namespace drenmak {

Form39::Form39(Program& program) : Form(program, "Form39", {}) {}

}  // namespace drenmak
