#include "shared/p_chooser.h"

namespace drenmak {

Form30::Form30(Program& program) : Form(program, "Form30", {}) {}

}  // namespace drenmak
