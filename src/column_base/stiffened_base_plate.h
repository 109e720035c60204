/*
 * Takes the panel dimensions, pressure and yield stress from its boxes and the load case from
 * Form36, and shows three panel moments and a thickness. Command1 runs calplate, which checks the
 * inputs, calls panelMoments and writes the rounded results. Command2 is enabled after that and
 * runs toStiffenerDesign, which opens Form42 and links its fields to this dialog and to Form36.
 * Both steps read Form36's controls directly, so its settings matter as much as the boxes here.
 */
#pragma once
// The base plate divided into panels by the column and its stiffeners: the plate moment of each
// panel under the bearing pressure and the thickness from the largest. Filled by the base plate
// dialog's "With Stiffeners", whose moment, axis and uplift settings choose the load case;
// "Stiff Design" hands the plate to the stiffener design.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form38 final : public Form {
 public:
  // Command1's handler enables Command2 after calplate returns, so an exception from calplate
  // skips the enabling.
  explicit Form38(Program& program);

  // calplate throws this text in a HandlerStop when panelInputsValid rejects the inputs, before a
  // result box is written.
  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kPlan = "stiffened_base_plate.plan";
  std::string inputErrorText() const override { return kInputErrorText; }

  // The panel calculation: reads the fields and the base plate dialog's settings.
  void calplate();

  // The eight rows are six dimensions, the check box in row 6 and the buttons in row 7.
  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Panel Design"}.at(kL.margin, kL.margin, kL.width(), kL.height(8))};
  model::TextBox Text1{*this, "Text1", kL.field(0, "").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kL.field(1, "").inside(Frame1)};
  model::TextBox Text3{*this, "Text3", kL.field(2, "").inside(Frame1)};
  // The box numbers do not follow the symbols: Text8 holds f, Text9 d1 and Text12 d2. calplate
  // pairs them by name, so moving a row does not change the calculation.
  model::TextBox Text8{*this, "Text8", kL.field(3, "").inside(Frame1)};
  model::TextBox Text9{*this, "Text9", kL.field(4, "").inside(Frame1)};
  model::TextBox Text12{*this, "Text12", kL.field(5, "").inside(Frame1)};
  // Indices 0 to 5 are the captions and 6 to 11 the units of the same rows, so row 2 has labels 2
  // and 8.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kL.caption(0, "a=").inside(Frame1)},
                                            {1, kL.caption(1, "b=").inside(Frame1)},
                                            {2, kL.caption(2, "c=").inside(Frame1)},
                                            {3, kL.caption(3, "f=").inside(Frame1)},
                                            {4, kL.caption(4, "d1=").inside(Frame1)},
                                            {5, kL.caption(5, "d2=").inside(Frame1)},
                                            {6, kL.unit(0, "cm").inside(Frame1)},
                                            {7, kL.unit(1, "cm").inside(Frame1)},
                                            {8, kL.unit(2, "cm").inside(Frame1)},
                                            {9, kL.unit(3, "cm").inside(Frame1)},
                                            {10, kL.unit(4, "cm").inside(Frame1)},
                                            {11, kL.unit(5, "cm").inside(Frame1)}}};
  // The bearing pressure and the plate's yield stress, carried from the base plate dialog.
  model::TextBox Text10{*this, "Text10", kL.field(0, "Text10").inside(Frame1).hidden()};
  // Shares the position of Text2, as Text10 shares that of Text1, so both have to stay hidden.
  model::TextBox Text11{*this, "Text11", kL.field(1, "Text11").inside(Frame1).hidden()};
  // Besides choosing the box plate case in calplate, this decides the text handed to Form42's
  // Text4: "4" when ticked, otherwise "2".
  model::CheckBox Check1{*this, "Check1",
                         model::Props{.caption = "Box Plate"}
                             .at(kL.margin, kL.top(6) + 30, kL.noteLeft() - kL.margin, 285)
                             .inside(Frame1)};
  model::CommandButton Command1{*this, "Command1",
                                model::Props{.caption = "Calculate"}
                                    .at(kL.margin, kL.top(7), kButtonWidth, kL.buttonHeight)
                                    .inside(Frame1)};
  // Starts disabled because the stiffener design takes its thickness from Text7, which is empty
  // until a calculation.
  model::CommandButton Command2{
      *this, "Command2",
      model::Props{.caption = "Stiff Design"}
          .at(kL.margin + kButtonWidth + 120, kL.top(7), kButtonWidth, kL.buttonHeight)
          .inside(Frame1)
          .disabled()};

  model::Frame Frame2{
      *this, "Frame2",
      model::Props{.caption = "Outputs"}.at(kL.margin, kOutputsTop, kL.width(), kL.height(4))};
  // Moments are rounded to whole kg.cm with halves going to the even number: 1234.5 shows as 1234
  // and 1235.5 as 1236.
  model::TextBox Text4{*this, "Text4", kL.field(0, "").inside(Frame2)};
  model::TextBox Text5{*this, "Text5", kL.field(1, "").inside(Frame2)};
  model::TextBox Text6{*this, "Text6", kL.field(2, "").inside(Frame2)};
  // Rounded to two decimals, and this rounded number is what goes on to the stiffener design:
  // 2.347 is handed over as 2.35.
  model::TextBox Text7{*this, "Text7", kL.field(3, "").withBack(model::kLightGreen).inside(Frame2)};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kL.caption(0, "M1=").inside(Frame2)},
                                            {1, kL.caption(1, "M2=").inside(Frame2)},
                                            {2, kL.caption(2, "M3=").inside(Frame2)},
                                            {3, kL.caption(3, "t=").inside(Frame2)},
                                            {4, kL.unit(0, "kg.cm").inside(Frame2)},
                                            {5, kL.unit(1, "kg.cm").inside(Frame2)},
                                            {6, kL.unit(2, "kg.cm").inside(Frame2)},
                                            {7, kL.unit(3, "cm").inside(Frame2)}}};

  // The height is chosen so that the picture's bottom edge lines up with that of Frame2.
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kPlan}.at(
          kPlanLeft, kL.margin + 90, kPlanWidth, kOutputsTop + kL.height(4) - kL.margin - 90)};

 private:
  static constexpr RowLayout kL{.captionWidth = 600, .fieldWidth = 1095, .unitWidth = 780};
  static constexpr int kButtonWidth = 1200;
  // Frame1's top plus its height of eight rows, then a gap of 120; a change in Frame1's row count
  // must be made here too.
  static constexpr int kOutputsTop = kL.margin + kL.height(8) + 120;
  static constexpr int kPlanLeft = kL.margin + kL.width() + 120, kPlanWidth = 3600;

  // The handed values are callbacks that read the controls when called, not numbers captured here.
  // The moment is the value per unit width times the strip width W: 1250.5 * 40 = 50,020. Form36's
  // Option4 chooses the width, moment and cantilever together, so the three belong to the same
  // direction.
  void toStiffenerDesign();
};

}  // namespace drenmak
