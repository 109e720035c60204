#include "floors/composite_beam.h"

namespace drenmak {

Form22::Form22(Program& program) : Form(program, "Form22", {}) {}

}  // namespace drenmak
