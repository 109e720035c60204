#pragma once
// The flange force dialog: the tension in one flange of a spliced beam, handed to the visible
// bolt check as the force its bolts carry.

#include "app/form.h"

namespace drenmak {

class Form21 final : public Form {
 public:
  explicit Form21(Program& program);

  // Rows top to bottom.
  model::Label Label1{*this, "Label1", captionAt(0, "Z=")};
  model::TextBox Text1{*this, "Text1", fieldAt(0, "")};
  model::Label Label2{*this, "Label2", unitAt(0, "cm3")};
  model::CommandButton Command1{*this, "Command1", buttonAt(0, 0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", buttonAt(0, 1, "PG")};
  model::Label Label3{*this, "Label3", captionAt(1, "Fy=")};
  model::TextBox Text2{*this, "Text2", fieldAt(1, "2400")};
  model::Label Label4{*this, "Label4", unitAt(1, "kgf/cm2")};
  model::Label Label5{*this, "Label5", captionAt(2, "h=")};
  model::TextBox Text3{*this, "Text3", fieldAt(2, "")};
  model::Label Label6{*this, "Label6", unitAt(2, "cm")};
  model::Label Label7{*this, "Label7", noteAt(2, "ارتفاع تير")};
  model::Label Label8{*this, "Label8", captionAt(3, "Qb=")};
  model::TextBox Text4{*this, "Text4", fieldAt(3, "0.9")};
  model::Label Label9{*this, "Label9", noteAt(3, "ضريب کاهش مقاومت")};
  // The rules the force follows: 0 and 1 the older edition (blue), 2 the newer.
  model::ControlArray<model::Label> Label10{*this,
                                            "Label10",
                                            {{1, ruleAt(4, 0, " مبحث دهم 1392", true)},
                                             {0, ruleAt(4, 1, " براساس بند 10-3-5-4 ", true)},
                                             {2, ruleAt(5, 0, " مبحث دهم 1401", false)}}};
  model::Label Label11{*this, "Label11", ruleAt(5, 1, "بند 10-3-3-2-10 و  3-12", false)};
  model::CommandButton Command2{*this, "Command2", calculateButton(6)};

 private:
  static model::Props captionAt(int row, const char* text);
  static model::Props fieldAt(int row, const char* text);
  static model::Props unitAt(int row, const char* text);
  static model::Props noteAt(int row, const char* text);
  static model::Props ruleAt(int row, int place, const char* text, bool blue);
  static model::Props buttonAt(int row, int place, const char* text);
  static model::Props calculateButton(int row);

  void calculate();

  // Hand-overs into the bolt checks, whose fields are not built yet.
  void toForm17(double T);
  void toForm24(double T);
};

}  // namespace drenmak
