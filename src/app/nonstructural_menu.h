/*
 * Declares a chooser of three load calculations, with the button on the row below them.
 */
#pragma once

#include "app/category_menu.h"
#include "app/form.h"

namespace drenmak {

// The load menu.
class Form77 final : public Form {
 public:
  explicit Form77(Program& program);

  static constexpr int kOptionWidth = 2400;
  // Seismic loading; the next two are wind loading (facade) and tank loading. Unlike in Form54, no
  // option is given the value 1 here.
  model::OptionButton Option1{*this, "Option1",
                              category_menu::option(0, "بارگذاري لرزه اي", kOptionWidth, true)};
  model::OptionButton Option2{*this, "Option2",
                              category_menu::option(1, "بارگذاري باد (نما)", kOptionWidth, true)};
  model::OptionButton Option3{*this, "Option3",
                              category_menu::option(2, "بارگذاري مخازن", kOptionWidth, true)};
  // Row 3 matches the option count passed to design().
  model::CommandButton Command1{*this, "Command1", category_menu::goButton(3, "Go", kOptionWidth)};
};

}  // namespace drenmak
