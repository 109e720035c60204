#include "loads/floor_acceleration.h"

namespace drenmak {

Form52::Form52(Program& program) : Form(program, "Form52", {}) {}

}  // namespace drenmak
