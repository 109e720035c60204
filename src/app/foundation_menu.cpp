#include "app/foundation_menu.h"

namespace drenmak {

Form54::Form54(Program& program) : Form(program, "Form54", {}) {}

}  // namespace drenmak
