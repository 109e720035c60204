#include "loads/facade_wind.h"

namespace drenmak {

Form53::Form53(Program& program) : Form(program, "Form53", {}) {}

}  // namespace drenmak
