#include "concrete/hooked_bar.h"

namespace drenmak {

Form61::Form61(Program& program) : Form(program, "Form61", {}) {}

}  // namespace drenmak
