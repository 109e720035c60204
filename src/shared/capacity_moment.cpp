#include "shared/capacity_moment.h"

namespace drenmak {

Form3::Form3(Program& program) : Form(program, "Form3", {}) {}

}  // namespace drenmak
