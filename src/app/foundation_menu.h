/*
 * Declares a chooser of four foundation calculations, laid out by category_menu from row numbers
 * and one shared width.
 */
#pragma once

#include "app/category_menu.h"
#include "app/form.h"

namespace drenmak {

// The foundation menu.
class Form54 final : public Form {
 public:
  explicit Form54(Program& program);

  static constexpr int kOptionWidth = 3600;
  // Square or rectangular footing (strip, seismic); the options after it are shallow pile
  // (seismic), rigidity check and dynamic subgrade modulus.
  model::OptionButton Option1{
      *this, "Option1",
      chosen(category_menu::option(0, "فونداسيون مربع يا مستطيل (نواري -لرزه اي)", kOptionWidth,
                                   true))};
  model::OptionButton Option2{
      *this, "Option2", category_menu::option(1, "شمع  کم عمق (لرزه اي)", kOptionWidth, true)};
  model::OptionButton Option3{*this, "Option3",
                              category_menu::option(2, "کنترل صلبيت", kOptionWidth, true)};
  model::OptionButton Option4{
      *this, "Option4",
      category_menu::option(3, "ضريب عکس العمل بستر ديناميکي", kOptionWidth, true)};
  // Row 4 follows option rows 0 to 3; the constructor passes the same 4 to design().
  model::CommandButton Command1{*this, "Command1",
                                category_menu::goButton(4, "Go..", kOptionWidth)};

 private:
  // Preselects an option, so pressing the button without a click opens form7.
  static model::Props chosen(model::Props p) {
    p.value = 1;
    return p;
  }
};

}  // namespace drenmak
