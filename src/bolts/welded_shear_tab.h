/*
 * Sizes a plate and its two welds from typed loads and dimensions. The check boxes, electrode
 * options and plate length write into other text boxes, and calculate() reads those boxes, so a
 * value typed over a preset is the one used. It tests for missing input, then excess length, then
 * too little width, before weldedTab() does the arithmetic. The calculator form is tied in on
 * activation, supplies the beam depth for the length test, and is told when this window closes.
 */
#pragma once
// The welded shear tab, single or double: from the factored shear, the plate thickness and the
// sizes of the C-shaped weld to the beam web and the straight weld to the column. Opened by the
// web-plate chooser for the beam connection calculator; closing puts the calculator back to its
// triangular stiffener.

#include <string>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form66 final : public Form {
 public:
  explicit Form66(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Tested against the depth in the calculator's Text18. A depth of 0 skips the test, and a plate
  // exactly as deep as the beam passes.
  static constexpr const char* kTooLong = "ارتفاع ورق از تير بيشتر شده است";
  // The plate must reach at least 2 cm past the unwelded strip: a = 2 needs bp of 4 or more. This
  // also keeps the weld leg bp - a positive.
  static constexpr const char* kTooNarrow = "عرض ورق بسيار کم است";
  // Comes first in the joined string, followed by the thickness before raising, to one decimal,
  // and then kRaisedAfter.
  static constexpr const char* kRaisedBefore = "  است cm ";
  static constexpr const char* kRaisedAfter =
      "ضخامت ورق بر اساس بعد جوش افزايش يافت، ضخامت اوليه برابر";
  std::string inputErrorText() const override { return kInputErrorText; }

  static constexpr const char* kTabPicture = "welded_shear_tab.tab";

  // ---- inputs
  model::Label Label1{*this, "Label1", kIn.caption(0, "Pu=")};
  model::TextBox Text1{*this, "Text1", kIn.field(0, "")};
  model::Label Label2{*this, "Label2", kIn.unit(0, "ton")};
  model::Label Label3{*this, "Label3", kIn.caption(1, "Fyp=")};
  model::TextBox Text2{*this, "Text2", kIn.field(1, "2400")};
  model::Label Label4{*this, "Label4", kIn.unit(1, "kg/cm2")};
  model::Label Label5{*this, "Label5", kIn.caption(2, "Fue=")};
  model::TextBox Text3{*this, "Text3", kIn.field(2, "4900")};
  model::Label Label6{*this, "Label6", kIn.unit(2, "kg/cm2")};
  model::OptionButton Option1{*this, "Option1", electrode(0, "E60")};
  model::OptionButton Option2{*this, "Option2", electrode(1, "E70")};
  model::Label Label7{*this, "Label7", kIn.note(3, "الکترود", true)};
  model::Label Label8{*this, "Label8", kIn.caption(4, "Lp=")};
  // Each change to a positive length replaces bp with a quarter of it, 20 giving 5, so a different
  // width has to be typed after the length.
  model::TextBox Text4{*this, "Text4", kIn.field(4, "")};
  model::Label Label9{*this, "Label9", kIn.unit(4, "cm")};
  model::Label Label10{*this, "Label10", kIn.caption(5, "bp=")};
  model::TextBox Text8{*this, "Text8", kIn.field(5, "")};
  model::Label Label11{*this, "Label11", kIn.unit(5, "cm")};
  model::Label Label12{*this, "Label12", kIn.caption(6, "Qw=")};
  model::TextBox Text9{*this, "Text9", kIn.field(6, "0.75")};
  model::Label Label13{*this, "Label13", factor(6, "ضريب جوش")};
  model::CheckBox Check2{*this, "Check2", box(6, "1401").withFore(model::kRed)};
  model::Label Label14{*this, "Label14", kIn.caption(7, "Qp=")};
  model::TextBox Text10{*this, "Text10", kIn.field(7, "0.9")};
  model::Label Label15{*this, "Label15", factor(7, "ضريب برش")};
  model::CheckBox Check3{*this, "Check3", box(7, "  لرزه اي ")};
  model::Label Label16{*this, "Label16", kIn.caption(8, "a=")};
  // May be 0, unlike the other dimensions; a negative value is refused.
  model::TextBox Text11{*this, "Text11", kIn.field(8, "2")};
  model::Label Label17{*this, "Label17", kIn.unit(8, "cm")};
  // Two plates halve the shear and torsion on each C-shaped weld and double the section modulus of
  // the straight weld.
  model::CheckBox Check1{*this, "Check1", box(8, " ورق دوتايي")};
  model::CommandButton Command1{*this, "Command1", kIn.wideButton(9, "Calculate")};

  // ---- results
  model::Label Label18{*this, "Label18", right(kOut.caption(0, "tp="))};
  // Can exceed what shear needs. Pu = 10, Lp = 20, bp = 5 and a = 2 with the other defaults need
  // 0.39 cm, but a2 comes to 7.34 mm. Above 6 mm the plate must be 2 mm thicker than the weld, so
  // 0.93 is reached and 0.9 shown.
  model::TextBox Text5{*this, "Text5", result(0, true)};
  model::Label Label19{*this, "Label19", right(kOut.unit(0, "cm"))};
  model::Label Label20{*this, "Label20", right(kOut.caption(1, "Fw="))};
  model::TextBox Text12{*this, "Text12", result(1)};
  model::Label Label21{*this, "Label21", right(kOut.unit(1, "kg/cm2"))};
  model::Label Label22{*this, "Label22", right(kOut.caption(2, "X="))};
  model::TextBox Text15{*this, "Text15", result(2)};
  model::Label Label23{*this, "Label23", right(kOut.unit(2, "cm"))};
  model::Label Label24{*this, "Label24", right(kOut.caption(3, "Ip="))};
  model::TextBox Text16{*this, "Text16", result(3)};
  model::Label Label25{*this, "Label25", right(kOut.unit(3, "cm4"))};
  model::Label Label26{*this, "Label26", right(kOut.caption(4, "fw1="))};
  model::TextBox Text13{*this, "Text13", result(4)};
  model::Label Label27{*this, "Label27", right(kOut.unit(4, "kg/cm2"))};
  model::Label Label28{*this, "Label28", right(kOut.caption(5, "a1="))};
  // The factor 10 in 10 x fw1 / Fw turns cm into mm; the same example gives 5.15, shown as 5.
  model::TextBox Text6{*this, "Text6", result(5, true)};
  model::Label Label29{*this, "Label29", right(kOut.unit(5, "mm"))};
  model::Label Label30{*this, "Label30", right(kOut.caption(6, "fw2="))};
  model::TextBox Text14{*this, "Text14", result(6)};
  model::Label Label31{*this, "Label31", right(kOut.unit(6, "kg/cm2"))};
  model::Label Label32{*this, "Label32", right(kOut.caption(7, "a2="))};
  model::TextBox Text7{*this, "Text7", result(7, true)};
  model::Label Label33{*this, "Label33", right(kOut.unit(7, "mm"))};
  model::PictureBox Picture1{*this, "Picture1", picture()};

 private:
  static constexpr int kRowCount = 10;
  static constexpr RowLayout kIn{
      .captionWidth = 540, .noteWidth = 1320, .fieldWidth = 900, .unitWidth = 1080};
  // The results, to the right of the inputs.
  static constexpr RowLayout kOut{.captionWidth = 540, .fieldWidth = 900, .unitWidth = 720};
  // Added to the left of each result control. kOut's own margin is taken off so that it does not
  // widen the gap between the two blocks.
  static constexpr int kOutLeft = kIn.width() - kOut.margin;
  static constexpr int kWidth = kOutLeft + kOut.width();
  static constexpr int kPictureHeight = 2400;

  // Splits the span from the field column to the note column into two halves on row 3; place is 0
  // or 1.
  static model::Props electrode(int place, const char* caption);
  static model::Props box(int row, const char* caption);
  // The Persian name of a factor, in the unit column.
  static model::Props factor(int row, const char* caption);
  // Already shifted through right(), so wrapping it in right() again would move the box twice.
  static model::Props result(int row, bool bold = false);
  static model::Props right(model::Props p);
  static model::Props picture();

  // Checks that all results are finite before the first box is written, and reports a raised
  // thickness ahead of the new values.
  void calculate();
};

}  // namespace drenmak
