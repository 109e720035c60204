#include "shared/profile_picker.h"

namespace drenmak {

Form13::Form13(Program& program) : Form(program, "Form13", {}) {}

}  // namespace drenmak
