#include "app/nonstructural_menu.h"

namespace drenmak {

Form77::Form77(Program& program) : Form(program, "Form77", {}) {}

}  // namespace drenmak
