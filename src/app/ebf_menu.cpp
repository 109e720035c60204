#include "app/ebf_menu.h"

#include "app/main_menu.h"
#include "bracing/brace_connection.h"
#include "bracing/link_beam.h"

namespace drenmak {

Form75::Form75(Program& program)
    : Form(program, "Form75", category_menu::design("?", 2, kOptionWidth, false)) {
  // Opens the calculator first and hides the menu last.
  Command1.onClick = [this] {
    Program& p = app();
    if (Option1.value()) {
      p.form43().show();
    } else {
      Form37& connection = p.form37();
      connection.show();
      connection.Picture2.setVisible(true);  // the lower-plate panel of the eccentric brace
      // So that closing it comes back here.
      p.handOver(*this, connection, {fixed(connection.Text14, "1")},
                 model::Application::AtClose::Keep);
    }
    hide();
  };
  onUnload = [this] { app().form4().show(); };
}

}  // namespace drenmak
