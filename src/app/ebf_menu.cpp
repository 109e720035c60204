#include "app/ebf_menu.h"

namespace drenmak {

Form75::Form75(Program& program) : Form(program, "Form75", {}) {}

}  // namespace drenmak
