#include "loads/wind_post.h"

namespace drenmak {

Form58::Form58(Program& program) : Form(program, "Form58", {}) {}

}  // namespace drenmak
