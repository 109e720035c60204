#include "foundations/belled_pile.h"

namespace drenmak {

Form55::Form55(Program& program) : Form(program, "Form55", {}) {}

}  // namespace drenmak
