#include "loads/behaviour_factor_table.h"

namespace drenmak {

Form25::Form25(Program& program) : Form(program, "Form25", {}) {}

}  // namespace drenmak
