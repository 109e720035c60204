#include "bracing/brace_connection.h"

#include "app/ebf_menu.h"
#include "app/main_menu.h"

namespace drenmak {

Form37::Form37(Program& program) : Form(program, "Form37", {.caption = "Connection Design"}) {
  onUnload = [this] {
    // The flag is read strictly; anything but the number 1 means the main menu opened it.
    if (model::strictNumber(Text14.text()) == 1.0)
      app().form75().show();
    else
      app().form4().show();
  };
}

}  // namespace drenmak
