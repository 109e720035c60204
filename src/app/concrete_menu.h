/*
 * Declares a menu of three option rows and a go button, placed by the category_menu helpers; the
 * constructor attaches the handlers.
 */
#pragma once

#include "app/category_menu.h"
#include "app/form.h"

namespace drenmak {

// The concrete menu.
class Form76 final : public Form {
 public:
  explicit Form76(Program& program);

  static constexpr int kOptionWidth = 3000;
  model::OptionButton Option1{
      *this, "Option1",
      category_menu::option(0, "طول مهاري، کاشت و آرماتور عرض", kOptionWidth, true)};
  model::OptionButton Option2{*this, "Option2",
                              category_menu::option(1, "ديوار برشي", kOptionWidth, true)};
  model::OptionButton Option3{*this, "Option3",
                              category_menu::option(2, "دال بتني", kOptionWidth, true)};
  // The 3 is the number of rows above: top is 120 + 3 * 360 + 60 = 1260, tab index 3.
  model::CommandButton Command1{*this, "Command1", category_menu::goButton(3, "Go", kOptionWidth)};
};

}  // namespace drenmak
