#pragma once
// The flange force dialog: the tension in one flange of a spliced beam, handed to the visible
// bolt check as the force its bolts carry.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form21 final : public Form {
 public:
  explicit Form21(Program& program);

  // Rows top to bottom.
  model::Label Label1{*this, "Label1", kLayout.caption(0, "Z=")};
  model::TextBox Text1{*this, "Text1", kLayout.field(0, "")};
  model::Label Label2{*this, "Label2", kLayout.unit(0, "cm3")};
  model::CommandButton Command1{*this, "Command1", kLayout.button(0, 0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", kLayout.button(0, 1, "PG")};
  model::Label Label3{*this, "Label3", kLayout.caption(1, "Fy=")};
  model::TextBox Text2{*this, "Text2", kLayout.field(1, "2400")};
  model::Label Label4{*this, "Label4", kLayout.unit(1, "kgf/cm2")};
  model::Label Label5{*this, "Label5", kLayout.caption(2, "h=")};
  model::TextBox Text3{*this, "Text3", kLayout.field(2, "")};
  model::Label Label6{*this, "Label6", kLayout.unit(2, "cm")};
  model::Label Label7{*this, "Label7", kLayout.note(2, "ارتفاع تير", true)};
  model::Label Label8{*this, "Label8", kLayout.caption(3, "Qb=")};
  model::TextBox Text4{*this, "Text4", kLayout.field(3, "0.9")};
  model::Label Label9{*this, "Label9", kLayout.note(3, "ضريب کاهش مقاومت", true)};
  // The rules the force follows: 0 and 1 the older edition (blue), 2 the newer.
  model::ControlArray<model::Label> Label10{*this,
                                            "Label10",
                                            {{1, ruleAt(4, 0, " مبحث دهم 1392", true)},
                                             {0, ruleAt(4, 1, " براساس بند 10-3-5-4 ", true)},
                                             {2, ruleAt(5, 0, " مبحث دهم 1401", false)}}};
  model::Label Label11{*this, "Label11", ruleAt(5, 1, "بند 10-3-3-2-10 و  3-12", false)};
  model::CommandButton Command2{*this, "Command2", kLayout.wideButton(6, "Calculate")};

 private:
  static constexpr RowLayout kLayout{.captionWidth = 600, .noteWidth = 1680};

  static model::Props ruleAt(int row, int place, const char* text, bool blue);

  void calculate();

  // The force handed back into a bolt check.
  model::Application::Handed force(model::TextBox& target);
};

}  // namespace drenmak
