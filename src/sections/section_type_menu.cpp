#include "sections/section_type_menu.h"

namespace drenmak {

Form47::Form47(Program& program) : Form(program, "Form47", {}) {}

}  // namespace drenmak
