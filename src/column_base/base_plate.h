/*
 * Lays out a dialog in three columns: inputs with the column type below them, results with the
 * uplift choice below them, and a picture of the plate. The text boxes carry the figures, inputs()
 * gathers them into a BasePlateInputs, and the formulas are the plain functions of
 * base_plate_calc. Several controls start disabled, namely those of the moment, bolt and stiffener
 * steps that follow the axial design. Units differ between the fields and the formulas: A2 is
 * typed in m^2 and M in ton.m, while the formulas take cm2 and kgf.cm.
 */
#pragma once
// The base plate of an H or box column on concrete: the axial design grows the plate until the
// concrete carries the load and sizes its thickness; with a column moment the plate is checked
// within its kern, enlarged until the load is, or held down by anchor bolts. Opened from the main
// menu; "Cal" takes the column moment from the section check, "Bolt" sends the anchor tension to
// the bearing-type bolt check and "With Stiffeners" the plate to the stiffened-plate dialog.

#include "app/form.h"
#include "column_base/base_plate_calc.h"

namespace drenmak {

// Members are constructed in the order of their declaration, and the controls take their frame by
// reference. A frame therefore has to stay declared above the controls placed inside it. The
// controls are public because other dialogs use them directly.
class Form36 final : public Form {
 public:
  explicit Form36(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // S1 and S2 are both measured from the plate edge, S1 to the bolt centre and S2 to the column
  // face. With S2 greater than S1 the bolt stands clear of the column: the defaults 10 and 5 leave
  // 5 cm between them.
  static constexpr const char* kS1ErrorText =
      "error in input data, S2 must be greater than S1 ...! ";
  static constexpr const char* kPlan = "base_plate.plan";
  // Light red when the low byte is red, as in Windows colour values; read as RRGGBB the same
  // number would be a light blue.
  static constexpr model::Color kLightRed = 0x8080FF;

  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- inputs
  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Inputs"}.at(kMargin, kMargin, kInputsWidth, frameHeight(9))};
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, captionAt(Frame1, 0, "b or bf=")},
                                            {1, captionAt(Frame1, 1, "d=")},
                                            {2, captionAt(Frame1, 2, "M=")},
                                            {3, captionAt(Frame1, 3, "S1=")},
                                            {4, captionAt(Frame1, 4, "S2=")},
                                            {5, captionAt(Frame1, 5, "A2 =")},
                                            {6, captionAt(Frame1, 6, "P =")},
                                            {7, captionAt(Frame1, 7, "Fy=")},
                                            {8, captionAt(Frame1, 8, "f'c=")}}};
  model::TextBox Text8{*this, "Text8", field(Frame1, 0, "")};
  model::TextBox Text9{*this, "Text9", field(Frame1, 1, "")};
  // In ton.m, while P is in ton and the formulas take the eccentricity in cm. For example M = 5
  // and P = 50 give e = 0.1 m, which is 10 cm.
  model::TextBox Text49{*this, "Text49", field(Frame1, 2, "")};
  model::CommandButton Command4{*this, "Command4",
                                model::Props{.caption = "Cal"}
                                    .at(kNoteLeft, row(2) - 30, 780, 345)
                                    .inside(Frame1)
                                    .disabled()};
  model::OptionButton Option3{
      *this, "Option3",
      model::Props{.caption = "X"}.at(kNoteLeft + 960, row(2), 600, 285).inside(Frame1).disabled()};
  // Y is the preselected direction. The dialog has three such pairs, each in a frame of its own
  // and each with one button preselected: X and Y here, H and box in Frame3, the uplift choice in
  // Frame4.
  model::OptionButton Option4{*this, "Option4",
                              model::Props{.caption = "Y", .value = 1}
                                  .at(kNoteLeft + 1680, row(2), 600, 285)
                                  .inside(Frame1)
                                  .disabled()};
  // Among the formulas only upliftPlate uses S1, to place the anchors at L / 2 - S1 from the plate
  // centre. The axial plate does not depend on it.
  model::TextBox Text2{*this, "Text2", field(Frame1, 3, "5").disabled()};
  model::TextBox Text43{*this, "Text43", field(Frame1, 4, "10")};
  // In m^2, whereas BasePlateInputs::A2 is in cm2: the default 1 stands for 10000 cm2.
  model::TextBox Text4{*this, "Text4", field(Frame1, 5, "1")};
  model::CheckBox Check1{
      *this, "Check1",
      model::Props{.caption = "     A2/A1=1"}.at(kNoteLeft, row(5), 1800, 285).inside(Frame1)};
  model::TextBox Text7{*this, "Text7", field(Frame1, 6, "")};
  // The stiffener dialog reads this box at each of its calculations, so a change made here also
  // changes the next stiffener check without the plate being calculated again.
  model::ComboBox Combo1{*this, "Combo1", combo(7, {"2400", "3600"})};
  model::ComboBox Combo2{*this, "Combo2",
                         combo(8, {"160", "200", "210", "250", "300", "350", "400", "450", "500"})};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, unit(Frame1, 0, "cm")},
                                            {1, unit(Frame1, 1, "cm")},
                                            {2, unit(Frame1, 2, "ton.m")},
                                            {3, unit(Frame1, 3, "cm")},
                                            {4, unit(Frame1, 4, "cm")},
                                            {5, unit(Frame1, 5, "m^2")},
                                            {6, unit(Frame1, 6, "ton")},
                                            {7, unit(Frame1, 7, "kg/cm^2")},
                                            {8, unit(Frame1, 8, "kg/cm^2")}}};
  // The keys are the row numbers in Frame1, which is why they skip 5: that row has the A2/A1 check
  // box where a note would stand.
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{3, note(3, "فاصله مرکز پيچ تا لبه ")},
                                            {4, note(4, "فاصله حداقل ستون تا لبه ")},
                                            {6, note(6, "فشار ستون (مثبت)")}}};

  // ---- column type and "Calculate"
  model::Frame Frame3{*this, "Frame3",
                      model::Props{.caption = "Cal"}.at(kMargin, kMargin + frameHeight(9) + 120,
                                                        kInputsWidth, kChoiceHeight)};
  model::OptionButton Option1{*this, "Option1",
                              model::Props{.caption = " H ستون", .rightToLeft = true}
                                  .at(120, 330, 1320, 285)
                                  .inside(Frame3)};
  // The column type changes more than the cantilevers. A box column measures them from its full
  // sides and also has its inner panel checked, while an H column uses 0.95 d and 0.8 bf and has
  // no panel check.
  model::OptionButton Option2{*this, "Option2",
                              model::Props{.caption = " Box  ستون", .value = 1, .rightToLeft = true}
                                  .at(1560, 330, 1320, 285)
                                  .inside(Frame3)};
  model::CommandButton Command1{
      *this, "Command1",
      model::Props{.caption = "Calculate"}.at(kInputsWidth - 1680, 270, 1560, 375).inside(Frame3)};

  // ---- outputs
  model::Frame Frame2{
      *this, "Frame2",
      model::Props{.caption = "Outputs"}.at(kOutputsLeft, kMargin, kOutputsWidth, frameHeight(9))};
  model::ControlArray<model::Label> Label4{*this,
                                           "Label4",
                                           {{0, captionAt(Frame2, 0, "B=", kOutCaption)},
                                            {1, captionAt(Frame2, 1, "D=", kOutCaption)},
                                            {2, captionAt(Frame2, 2, "fp=", kOutCaption)},
                                            {3, captionAt(Frame2, 3, "Fp=", kOutCaption)},
                                            {4, captionAt(Frame2, 4, "Mm=", kOutCaption)},
                                            {5, captionAt(Frame2, 5, "Mn=", kOutCaption)},
                                            {6, captionAt(Frame2, 6, "t=", kOutCaption)},
                                            {7, captionAt(Frame2, 7, "e=", kOutCaption)},
                                            {8, captionAt(Frame2, 8, "T=", kOutCaption)}}};
  // B runs along the column depth d, and D along the width b, so the order is crossed against the
  // input rows. With b = 30, d = 40 and S2 = 10 the axial design starts from B = 60 and D = 50.
  model::TextBox Text10{*this, "Text10", result(0, model::kLightGreen)};
  model::TextBox Text11{*this, "Text11", result(1, model::kLightGreen)};
  model::TextBox Text24{*this, "Text24", result(2, model::kGrey)};
  model::TextBox Text63{*this, "Text63", result(3, model::kGrey)};
  // Mm and Mn are moments per cm of plate width. Where the inner panel of a box column governs the
  // thickness, both show the panel moment, unless a cantilever moment is exactly 0 and stays so.
  model::TextBox Text51{*this, "Text51", result(4, model::kGrey)};
  model::TextBox Text52{*this, "Text52", result(5, model::kGrey)};
  model::TextBox Text12{*this, "Text12", result(6, kLightRed)};
  model::TextBox Text1{*this, "Text1", result(7, model::kGrey)};
  // In ton, the unit in which upliftPlate returns the anchor tension, although the pressures above
  // are in kg/cm^2.
  model::TextBox Text3{*this, "Text3", result(8, model::kGrey)};
  // The cantilevers, carried to the stiffened-plate dialog.
  model::TextBox Text5{*this, "Text5", hiddenResult(0)};
  model::TextBox Text6{*this, "Text6", hiddenResult(1)};
  model::ControlArray<model::Label> Label5{
      *this,
      "Label5",
      {{0, outUnit(0, "cm")},
       {1, outUnit(1, "cm")},
       {2, outUnit(2, "kg/cm^2")},
       {3, outUnit(3, "kg/cm^2")},
       {4, outUnit(4, "kg.cm/cm")},
       {5, outUnit(5, "kg.cm/cm")},
       {6, outUnit(6, "cm")},
       {7, outUnit(7, "cm")},
       {8, outUnit(8, "ton").at(kOutUnitLeft, row(8) + 30, 540, 255)}}};  // "Bolt" beside
  // The unit label of this row is cut to 540 so that it ends at 2520, and the button starts at
  // 2580. Widening the label would run it under the button.
  model::CommandButton Command2{*this, "Command2",
                                model::Props{.caption = "Bolt", .enabled = false}
                                    .at(kOutUnitLeft + 600, row(8) - 30, 780, 345)
                                    .inside(Frame2)};

  // ---- uplift choice and the stiffened plate
  model::Frame Frame4{
      *this, "Frame4",
      model::Props{.caption = "Comments"}.at(kOutputsLeft, kMargin + frameHeight(9) + 120,
                                             kOutputsWidth, kChoiceHeight)};
  model::OptionButton Option6{*this, "Option6",
                              model::Props{.caption = "با بلند شدگي", .rightToLeft = true}
                                  .at(120, 300, 1560, 285)
                                  .inside(Frame4)
                                  .disabled()};
  // No uplift is the preselected case. The choice also reaches the inner panel of a box column,
  // whose moment is taken with the factor 1 without uplift and 0.67 with it.
  model::OptionButton Option5{
      *this, "Option5",
      model::Props{.caption = "بدون بلند شدگي", .value = 1, .rightToLeft = true}
          .at(120, 600, 1560, 285)
          .inside(Frame4)
          .disabled()};
  model::CommandButton Command3{*this, "Command3",
                                model::Props{.caption = "With Stiffeners"}
                                    .at(1800, 300, kOutputsWidth - 1920, 375)
                                    .inside(Frame4)
                                    .disabled()};

  // ---- the plan of the plate
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kPlan}.at(
          kPlanLeft, kMargin + 90, kPlanWidth, frameHeight(9) + kChoiceHeight + 30)};

 private:
  static constexpr int kMargin = 120, kPitch = 360;
  static constexpr int kInputsWidth = 6720;
  static constexpr int kFieldLeft = 1020, kFieldWidth = 960;
  static constexpr int kUnitLeft = 2040, kNoteLeft = 2880;
  static constexpr int kOutputsLeft = kMargin + kInputsWidth + 120, kOutputsWidth = 4080;
  // Shared by both lower frames and by the height of the picture, so that the three columns end
  // level: the frames at 3840 + 1020 and the picture at 210 + 4650, both 4860.
  static constexpr int kChoiceHeight = 1020;
  static constexpr int kOutCaption = 600, kOutFieldLeft = 780, kOutUnitLeft = 1980;
  static constexpr int kPlanLeft = kOutputsLeft + kOutputsWidth + 120, kPlanWidth = 3600;
  // Row r starts at 300 + 360 r, so row 8 is at 3180 and a frame of 9 rows is 3600 high. The
  // control initializers above may call these functions because they are compiled once the class
  // is complete; the initializer of another static constexpr member of this class may not.
  static constexpr int row(int r) { return 300 + r * kPitch; }
  static constexpr int frameHeight(int rows) { return row(rows) + 60; }

  static model::Props captionAt(model::Frame& in, int r, const char* text, int width = 840);
  static model::Props field(model::Frame& in, int r, const char* text);
  static model::Props unit(model::Frame& in, int r, const char* text);
  model::Props combo(int r, std::vector<std::string> list);
  model::Props note(int r, const char* text);
  model::Props result(int r, model::Color back);
  model::Props hiddenResult(int r);
  model::Props outUnit(int r, const char* text);

  BasePlateInputs inputs();
  // Takes the gathered struct, so the values that are checked are the ones handed on, not a second
  // reading of the fields.
  bool checkInputs(const BasePlateInputs& in);
  void writePlate(double fp, double Fp);
  void calculate();
  void recheck(bool typedD);
  void emptyPlate();
  void momentControls();
  void calmu();
  // Takes one eccentricity and one plate side, like upliftPlate: alongB selects B as the side in
  // the bending direction, otherwise D.
  void calmu2(const BasePlateInputs& in, double e, bool alongB);
  void toSectionCheck();
  void toBoltCheck();
  double side(model::TextBox& shown, double exact);
  void toStiffenedPlate();

  // The dialog's own variables: kept for the whole run, also across closing.
  double B_ = 0, D_ = 0, m_ = 0, n_ = 0, Mm_ = 0, Mn_ = 0, t_ = 0;
  double eY_ = 0, eX_ = 0;
  double upliftPressure_ = 0;
};

}  // namespace drenmak
