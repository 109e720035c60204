#include "bracing/link_beam.h"

#include "app/ebf_menu.h"

namespace drenmak {

Form43::Form43(Program& program) : Form(program, "Form43", {.caption = "Link Beam (LRFD)"}) {
  onUnload = [this] { app().form75().show(); };
}

}  // namespace drenmak
