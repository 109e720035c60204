#pragma once
// The yield-line dialog: the plate (or web) thickness needed to carry a concentrated force
// over a rectangular patch by a yield-line pattern, and how far the pattern reaches. The "="
// boxes make b equal to a and L equal to c.

#include <string>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form64 final : public Form {
 public:
  explicit Form64(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  static constexpr const char* kPatternPicture = "yield_line_plate.pattern";
  static constexpr const char* kFormulaPicture = "yield_line_plate.formula";

  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = kPatternPicture}.at(
                                 kMargin, kMargin, kPatternWidth, kIn.height(kRows))};
  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Calculate"}.at(kFrameLeft, kMargin, kIn.width(), kIn.height(kRows))};
  model::Label Label1{*this, "Label1", kIn.caption(0, "a=").inside(Frame1)};
  model::TextBox Text1{*this, "Text1", kIn.field(0, "").inside(Frame1)};
  model::Label Label2{*this, "Label2", kIn.unit(0, "cm").inside(Frame1)};
  model::CheckBox Check1{*this, "Check1", equalBox(1)};
  model::Label Label3{*this, "Label3", kIn.caption(1, "b=").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kIn.field(1, "").inside(Frame1)};
  model::Label Label4{*this, "Label4", kIn.unit(1, "cm").inside(Frame1)};
  model::Label Label5{*this, "Label5", kIn.caption(2, "c=").inside(Frame1)};
  model::TextBox Text3{*this, "Text3", kIn.field(2, "").inside(Frame1)};
  model::Label Label6{*this, "Label6", kIn.unit(2, "cm").inside(Frame1)};
  model::CheckBox Check2{*this, "Check2", equalBox(3)};
  model::Label Label7{*this, "Label7", kIn.caption(3, "L=").inside(Frame1)};
  model::TextBox Text4{*this, "Text4", kIn.field(3, "").inside(Frame1)};
  model::Label Label8{*this, "Label8", kIn.unit(3, "cm").inside(Frame1)};
  model::Label Label9{*this, "Label9", kIn.caption(4, "Fy=").inside(Frame1)};
  model::TextBox Text6{*this, "Text6", kIn.field(4, "2400").inside(Frame1)};
  model::Label Label10{*this, "Label10", kIn.unit(4, "kgf/cm2").inside(Frame1)};
  model::Label Label11{*this, "Label11", kIn.caption(5, "Rn=").inside(Frame1)};
  model::TextBox Text8{*this, "Text8", kIn.field(5, "").inside(Frame1)};
  model::Label Label12{*this, "Label12", kIn.unit(5, "ton").inside(Frame1)};
  model::CommandButton Command1{*this, "Command1", kIn.wideButton(6, "Cal").inside(Frame1)};
  model::Label Label13{*this, "Label13", kIn.caption(7, "tw=").inside(Frame1)};
  model::TextBox Text7{*this, "Text7", result(7, true)};
  model::Label Label14{*this, "Label14", kIn.unit(7, "cm").inside(Frame1)};
  model::Label Label15{*this, "Label15", kIn.caption(8, "u=").inside(Frame1)};
  model::TextBox Text5{*this, "Text5", result(8, false)};
  model::Label Label16{*this, "Label16", kIn.unit(8, "cm").inside(Frame1)};
  model::PictureBox Picture2{*this, "Picture2",
                             model::Props{.back = model::kWhite, .picture = kFormulaPicture}.at(
                                 kMargin, kFormulaTop, kWidth - 2 * kMargin, kFormulaHeight)};

 private:
  static constexpr int kMargin = 120;
  static constexpr int kRows = 9;
  // The "=" boxes stand in the note column, between the two fields they tie.
  static constexpr RowLayout kIn{
      .captionWidth = 600, .noteWidth = 540, .margin = 240, .fieldWidth = 900, .unitWidth = 780};
  static constexpr int kPatternWidth = 3600;
  static constexpr int kFrameLeft = kMargin + kPatternWidth + kMargin;
  static constexpr int kWidth = kFrameLeft + kIn.width() + kMargin;
  static constexpr int kFormulaTop = kMargin + kIn.height(kRows) + kMargin;
  static constexpr int kFormulaHeight = 900;

  model::Props equalBox(int row);
  model::Props result(int row, bool bold);

  // An "=" box: ticked, the copy takes the source's value (when there is one) and is locked.
  void tie(model::CheckBox& box, model::TextBox& from, model::TextBox& to);
  // The source edited: the box cleared (which frees the copy) and the copy emptied.
  void untie(model::CheckBox& box, model::TextBox& to);
  void calculate();
};

}  // namespace drenmak
