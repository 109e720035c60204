#include "app/concrete_menu.h"

namespace drenmak {

Form76::Form76(Program& program) : Form(program, "Form76", {}) {}

}  // namespace drenmak
