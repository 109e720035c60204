#include "sections/section_builder.h"

namespace drenmak {

Form46::Form46(Program& program) : Form(program, "Form46", {}) {}

}  // namespace drenmak
