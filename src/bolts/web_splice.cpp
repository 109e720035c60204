#include "bolts/web_splice.h"

namespace drenmak {

Form44::Form44(Program& program) : Form(program, "Form44", {}) {}

}  // namespace drenmak
