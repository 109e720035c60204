/*
 * Declares a two-option menu with a go button, laid out by the category_menu helpers.
 */
#pragma once

#include "app/category_menu.h"
#include "app/form.h"

namespace drenmak {

// The eccentric-brace menu.
class Form75 final : public Form {
 public:
  explicit Form75(Program& program);

  static constexpr int kOptionWidth = 1920;
  model::OptionButton Option1{*this, "Option1",
                              category_menu::option(0, "Link Beam", kOptionWidth, false)};
  model::OptionButton Option2{*this, "Option2",
                              category_menu::option(1, "Connection", kOptionWidth, false)};
  // Its right edge lines up with the options: left is 120 + 1920 - 975 = 1065.
  model::CommandButton Command1{*this, "Command1", category_menu::goButton(2, "Go", kOptionWidth)};
};

}  // namespace drenmak
