#include "concrete/concrete_member.h"

namespace drenmak {

Form16::Form16(Program& program) : Form(program, "Form16", {}) {}

}  // namespace drenmak
