#include "members/fire_protection.h"

namespace drenmak {

Form67::Form67(Program& program) : Form(program, "Form67", {}) {}

}  // namespace drenmak
