#include "bracing/v_brace.h"

namespace drenmak {

Form9::Form9(Program& program) : Form(program, "Form9", {}) {}

}  // namespace drenmak
