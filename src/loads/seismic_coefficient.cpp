#include "loads/seismic_coefficient.h"

namespace drenmak {

Form26::Form26(Program& program) : Form(program, "Form26", {}) {}

}  // namespace drenmak
