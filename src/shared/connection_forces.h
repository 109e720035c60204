#pragma once
// The beam connection forces sheet: the brace forces that the gusset calculators deliver to the
// beam, in two design cases, passed on to the beam check and (chevron road) to the bolt checks.

#include <string>
#include <vector>

#include "app/form.h"
#include "shared/connection_forces_calc.h"

namespace drenmak {

class Form31 final : public Form {
 public:
  explicit Form31(Program& program);

  // The sketch is the chevron road's; without it the sheet closes up to its outputs, so that no
  // empty panel is left where it would be.
  void showSketch(bool shown);

  static constexpr int kWidth = 7920, kPanelWidth = 3120, kOutputsLeft = 3240;
  model::PictureBox Picture1{*this, "Picture1", model::Props{}.at(120, 120, 3000, 5880)};
  // The beam and the two braces with the forces of both cases; the corner road hides it.
  model::PictureBox Picture2{*this, "Picture2", diagram()};
  model::Frame Frame1{*this, "Frame1",
                      model::Props{.caption = "Outputs"}.at(kOutputsLeft, 120, 4560, 5880)};

  model::ControlArray<model::Label> Label8{
      *this,
      "Label8",
      {{2, heading(240, "تصاوير نيروهاي مهاربند در اتصال تير", Frame1)},
       {1, heading(2130, "برآيند تصاوير نيروها در اتصال تير", Frame1)}}};

  // The four components.
  model::Label Label1{*this, "Label1", captionAt(540, "Vbt max =", Frame1)};
  model::TextBox Text1{*this, "Text1", fieldAt(540, model::kGrey, Frame1)};
  model::Label Label2{*this, "Label2", captionAt(945, "Vbb max=", Frame1)};
  model::TextBox Text2{*this, "Text2", fieldAt(945, model::kGrey, Frame1)};
  model::Label Label3{*this, "Label3", captionAt(1350, "", Frame1)};
  model::TextBox Text3{*this, "Text3", fieldAt(1350, model::kGrey, Frame1)};
  model::Label Label4{*this, "Label4", captionAt(1755, "Hcb max=", Frame1)};
  model::TextBox Text4{*this, "Text4", fieldAt(1755, model::kGrey, Frame1)};

  // The two cases; which one is the buckling case depends on the filler.
  model::Frame Frame2{*this, "Frame2",
                      model::Props{.caption = "Case I"}.at(120, 2430, 4320, 960).inside(Frame1)};
  model::Frame Frame3{*this, "Frame3",
                      model::Props{.caption = "Case II"}.at(120, 3450, 4320, 960).inside(Frame1)};
  model::ControlArray<model::Label> Label7{
      *this,
      "Label7",
      {{0, captionAt(270, "Vtb max=", Frame2, true)}, {1, captionAt(600, "Vtb =", Frame3, false)}}};
  model::ControlArray<model::Label> Label6{
      *this,
      "Label6",
      {{1, captionAt(600, "Htc =", Frame2, false)}, {0, captionAt(270, "Htc max=", Frame3, true)}}};
  model::TextBox Text6{*this, "Text6", fieldAt(270, model::kGrey, Frame2)};
  model::TextBox Text9{*this, "Text9", fieldAt(600, model::kGrey, Frame2, false)};
  model::CommandButton Command2{*this, "Command2", boltsButton(Frame2)};
  model::TextBox Text5{*this, "Text5", fieldAt(270, model::kGrey, Frame3)};
  model::TextBox Text8{*this, "Text8", fieldAt(600, model::kGrey, Frame3, false)};
  model::CommandButton Command3{*this, "Command3", boltsButton(Frame3)};

  model::Label Label10{*this, "Label10", captionAt(4530, "L=", Frame1)};
  model::TextBox Text12{*this, "Text12", fieldAt(4530, model::kDefaultColor, Frame1)};
  model::Label Label9{*this, "Label9", captionAt(4935, "Lb=", Frame1)};
  model::TextBox Text7{*this, "Text7", fieldAt(4935, model::kWhite, Frame1)};
  model::CommandButton Command1{
      *this, "Command1", model::Props{.caption = "Check"}.at(1380, 5340, 1095, 375).inside(Frame1)};
  model::TextBox Text10{*this, "Text10",
                        model::Props{.text = "Text10", .visible = false}.at(3240, 5340, 600, 315)};
  model::TextBox Text11{*this, "Text11",
                        model::Props{.text = "Text11", .visible = false}.at(3240, 5340, 600, 315)};
  // The chevron calculator's ultimate box as it stood when the bolts' forces were taken: the
  // dispatcher's factor goes with the forces it factors.
  model::CheckBox Check1{*this, "Check1", model::Props{.visible = false}.at(3240, 5340, 600, 315)};
  // The beam depth of the brace calculator that fills the sheet, for the beam check.
  model::TextBox Text13{*this, "Text13", model::Props{.visible = false}.at(3900, 5340, 600, 315)};

  // Units: 0-3 the components, 4 and 7 the first case frame, 5 and 8 the second, 9 the span,
  // 6 Lb.
  model::ControlArray<model::Label> Label5{*this,
                                           "Label5",
                                           {{0, unitAt(540, "ton", Frame1)},
                                            {1, unitAt(945, "ton", Frame1)},
                                            {2, unitAt(1350, "ton", Frame1)},
                                            {3, unitAt(1755, "ton", Frame1)},
                                            {4, unitAt(300, "ton", Frame2)},
                                            {7, unitAt(660, "ton", Frame2, false)},
                                            {5, unitAt(300, "ton", Frame3)},
                                            {8, unitAt(660, "ton", Frame3, false)},
                                            {9, unitAt(4530, "m", Frame1)},
                                            {6, unitAt(4935, "cm", Frame1)}}};

 private:
  static constexpr const char* kDiagram = "connection_forces.chevron";
  model::Props diagram();
  static model::Props heading(int top, const char* text, model::Control& in);
  static model::Props captionAt(int top, const char* text, model::Control& in, bool shown = true);
  static model::Props fieldAt(int top, model::Color back, model::Control& in, bool shown = true);
  static model::Props unitAt(int top, const char* text, model::Control& in, bool shown = true);
  static model::Props boltsButton(model::Control& in);

  void checkBeam();
  // One case's bolts: the code for the chevron calculator, then the dispatcher, then the
  // case's vertical and horizontal forces for the dispatcher to read, which follow the case's
  // fields from then on.
  void handBolts(int boltCase);
  void takeBoltForces();
  void enableBolts();
  // 0: no "Bolts" pressed; 2: the first case frame, 3: the second.
  int boltCase_ = 0;

  // The beam depth d (cm) of the gusset calculator that filled the sheet, its text as read.

  // Into the beam check, in this order, each as the step of the hand-over says. Every road:
  // Text3(0) "lb=" := Lb, Text6 "Vtf=" := Text6 of this sheet. Corner gusset: Text8 "d=" := d,
  // hidden Text12 := the first case's horizontal force. Chevron gusset: Text8 "d=" := d, hidden
  // Text16 := span (text); Text6 "Vtf=" := Vd (2 decimals, half to even); hidden Text17 := Vx,
  // Text18 := Vd (2 decimals); hidden Text19 := the text of Text6 of this sheet.
  std::vector<model::Application::Handed> toForm34(bool corner, bool chevron);
  // Chevron gusset: shows Label11(4), Label11(7), Label8(5), Label7(6), Label7(7), Check1, Text13,
  // Text14; with `ultimate` clear, Label7(6) := "S=" and Label11(4) := "اساس مقطع".
  void showChevronRows(bool ultimate);
  connection_forces::BeamForces beamForces(const std::string& d);
};

}  // namespace drenmak
