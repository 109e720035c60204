#include "beam_connections/bfp_wizard.h"

#include "app/connection_menu.h"
#include "shared/capacity_moment.h"

namespace drenmak {

Form32::Form32(Program& program) : Form(program, "Form32", {.caption = "Rigid Connection (BFP)"}) {
  onUnload = [this] {
    app().form28().show();
    app().form3().unload();  // the next connection starts the moment dialog afresh
  };
}

}  // namespace drenmak
