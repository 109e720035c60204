#include "app/connection_menu.h"

namespace drenmak {

Form28::Form28(Program& program) : Form(program, "Form28", {}) {}

}  // namespace drenmak
