#include "members/lateral_support.h"

namespace drenmak {

Form71::Form71(Program& program) : Form(program, "Form71", {}) {}

}  // namespace drenmak
