#include "sections/profile_family_picker.h"

namespace drenmak {

Form45::Form45(Program& program) : Form(program, "Form45", {}) {}

}  // namespace drenmak
