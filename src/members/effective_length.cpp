#include "members/effective_length.h"

namespace drenmak {

Form5::Form5(Program& program) : Form(program, "Form5", {}) {}

}  // namespace drenmak
