#include "app/main_menu.h"

namespace drenmak {

Form4::Form4(Program& program) : Form(program, "Form4", {}) {}

}  // namespace drenmak
