#include "beam_connections/wufw_wizard.h"

#include "app/connection_menu.h"
#include "shared/capacity_moment.h"

namespace drenmak {

Form27::Form27(Program& program)
    : Form(program, "Form27", {.caption = "Rigid Connection (WUF-W)"}) {
  onUnload = [this] {
    app().form28().show();
    app().form3().unload();  // the next connection starts the moment dialog afresh
  };
}

}  // namespace drenmak
