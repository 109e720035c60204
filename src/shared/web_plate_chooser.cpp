#include "shared/web_plate_chooser.h"

namespace drenmak {

Form70::Form70(Program& program) : Form(program, "Form70", {}) {}

}  // namespace drenmak
