#include "foundations/foundation_rigidity.h"

namespace drenmak {

Form73::Form73(Program& program) : Form(program, "Form73", {}) {}

}  // namespace drenmak
