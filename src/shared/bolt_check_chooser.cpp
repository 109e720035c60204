#include "shared/bolt_check_chooser.h"

namespace drenmak {

Form18::Form18(Program& program) : Form(program, "Form18", {}) {}

}  // namespace drenmak
