#include "concrete/concrete_member.h"

#include "app/concrete_menu.h"
#include "concrete/shear_wall.h"
#include "floors/composite_beam.h"

namespace drenmak {

Form16::Form16(Program& program)
    : Form(program, "Form16", {.caption = "Ec, Mu (Tensile only) vc and Development Lenght"}) {
  onUnload = [this] {
    Program& p = app();
    // Opened from the composite floor beam, it hands the concrete back there instead of
    // returning to the menu (the hand-over comes with the member calculation).
    if (!p.form22().visible()) p.form76().show();
    p.form68().hide();
  };
}

}  // namespace drenmak
