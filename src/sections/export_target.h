#pragma once
// The export target picker: a small borderless window opened by the builder's "CSI2000" box.
// A click on one of its four boxes closes it and marks the chosen program on the builder.

#include "app/form.h"

namespace drenmak {

class Form48 final : public Form {
 public:
  explicit Form48(Program& program);

  // The frame drawn along the window's edges.
  model::Line Line1{*this, "Line1", {.x1 = 0, .y1 = 0, .x2 = 2880, .y2 = 0}};
  model::Line Line2{*this, "Line2", {.x1 = 2880, .y1 = 0, .x2 = 2880, .y2 = 3000}};
  model::Line Line3{*this, "Line3", {.x1 = 0, .y1 = 3000, .x2 = 2880, .y2 = 3000}};
  model::Line Line4{*this, "Line4", {.x1 = 0, .y1 = 0, .x2 = 0, .y2 = 3000}};
  model::Label Label1{*this, "Label1",
                      model::Props{.caption = "Choose CSI 2000  Version:"}.at(120, 120, 2640, 255)};
  model::CheckBox Check1{
      *this, "Check1",
      model::Props{.caption = "Etabs version 16.xx or later e2k", .fore = 0xFF0000}.at(240, 720,
                                                                                       2535, 255)};
  model::CheckBox Check2{
      *this, "Check2",
      model::Props{.caption = "Sap version 19.xx or later s2k", .fore = 0x008000}.at(240, 1320,
                                                                                     2535, 255)};
  model::CheckBox Check4{*this, "Check4",
                         model::Props{.caption = "Etabs version 9.xx e2k ", .fore = 0x0000FF}.at(
                             240, 1920, 2535, 255)};
  model::CheckBox Check3{*this, "Check3",
                         model::Props{.caption = "Proper file"}.at(240, 2520, 1935, 255)};

 private:
  enum class Units { Enabled, ClearedAndDisabled };
  void choose(model::CheckBox& box, const char* tag, Units units, bool material);
};

}  // namespace drenmak
