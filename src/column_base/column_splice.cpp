#include "column_base/column_splice.h"

namespace drenmak {

Form35::Form35(Program& program) : Form(program, "Form35", {}) {}

}  // namespace drenmak
