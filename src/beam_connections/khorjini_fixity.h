/*
 * Takes four lengths in cm from a framed block of rows and shows one ratio in a box beneath it.
 * The constructor binds Command1 to calculate(), which reads Text1 to Text4 into the calculation's
 * input, stops with a message when a needed size is missing or the ratio exceeds 1, and otherwise
 * fills Text5 with two decimals. Closing the dialog shows form28 again. The picture, the frame and
 * the result row are stacked from constants that build on each other, so a change of height moves
 * what lies below.
 */
#pragma once
// The Khorjini connection dialog: the fixity ratio of beams running past a column and held to
// it by a top and a bottom angle, from the angle sizes and the beam depth.

#include <string>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form57 final : public Form {
 public:
  explicit Form57(Program& program);

  // Shown by calculate() when h or Lb is 0.
  static constexpr const char* kInputErrorText = "error in input data...!";
  // A fixity ratio lies between 0 (pinned) and 1 (fixed); beyond it the relation does not hold.
  static constexpr const char* kBeyondRelationText =
      "the relation gives a fixity ratio above 1 for these sizes: it does not cover angles this "
      "long for the beam depth (Lt / h) or this narrow (Lb / bt)...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Key under which the constructor registers the sketch; Picture1 asks for it by the same name.
  static constexpr const char* kConnectionPicture = "khorjini_fixity.connection";

  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = kConnectionPicture}.at(
                                 kMargin, kMargin, kIn.width(), kPictureHeight)};
  // Five rows: the four sizes in rows 0 to 3, then the button and the relation in row 4.
  // kResultTop counts the same five, so a new row must change both.
  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Inputs"}.at(kMargin, kFrameTop, kIn.width(), kIn.height(5))};
  model::Label Label1{*this, "Label1", kIn.caption(0, "Lt=").inside(Frame1)};
  model::TextBox Text1{*this, "Text1", kIn.field(0, "").inside(Frame1)};
  model::Label Label2{*this, "Label2", kIn.unit(0, "cm").inside(Frame1)};
  model::Label Label3{*this, "Label3", kIn.note(0, "طول نبشي بالا", true).inside(Frame1)};
  model::Label Label4{*this, "Label4", kIn.caption(1, "bt=").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kIn.field(1, "").inside(Frame1)};
  model::Label Label5{*this, "Label5", kIn.unit(1, "cm").inside(Frame1)};
  model::Label Label6{*this, "Label6", kIn.note(1, "عرض نبشي بالا", true).inside(Frame1)};
  model::Label Label7{*this, "Label7", kIn.caption(2, "Lb=").inside(Frame1)};
  model::TextBox Text3{*this, "Text3", kIn.field(2, "").inside(Frame1)};
  model::Label Label8{*this, "Label8", kIn.unit(2, "cm").inside(Frame1)};
  model::Label Label9{*this, "Label9", kIn.note(2, "طول نبشي پايين", true).inside(Frame1)};
  model::Label Label10{*this, "Label10", kIn.caption(3, "h=").inside(Frame1)};
  model::TextBox Text4{*this, "Text4", kIn.field(3, "").inside(Frame1)};
  model::Label Label11{*this, "Label11", kIn.unit(3, "cm").inside(Frame1)};
  model::Label Label12{*this, "Label12", kIn.note(3, "ارتفاع تير", true).inside(Frame1)};
  model::CommandButton Command1{*this, "Command1", calculateButton()};
  // The relation the button applies.
  model::Label Label13{*this, "Label13", relation()};
  model::Label Label14{*this, "Label14", below(kOut.caption(0, "Ratio="))};
  // Written only for a ratio of at most 1. With Lb equal to bt, Lt twice h gives 0.763 * 1.48,
  // about 1.13, which is refused.
  model::TextBox Text5{*this, "Text5", below(kOut.field(0, "").withBack(model::kGrey))};
  model::Label Label15{*this, "Label15", below(kOut.note(0, "نسبت گيرداري", true))};

 private:
  static constexpr int kMargin = 120;
  static constexpr RowLayout kIn{
      .captionWidth = 540, .noteWidth = 1800, .margin = 240, .fieldWidth = 900, .unitWidth = 420};
  static constexpr int kPictureHeight = 2400;
  // 120 + 2400 + 120 = 2640, one margin below the picture.
  static constexpr int kFrameTop = kMargin + kPictureHeight + kMargin;
  // The result row below the frame, its columns in line with the frame's.
  static constexpr RowLayout kOut{.captionWidth = kIn.captionWidth,
                                  .noteWidth = kIn.noteWidth,
                                  .margin = kMargin + kIn.margin,
                                  .fieldWidth = kIn.fieldWidth,
                                  .unitWidth = kIn.unitWidth};
  static constexpr int kResultTop = kFrameTop + kIn.height(5) + kMargin;

  model::Props calculateButton();
  model::Props relation();
  // Shifts a row laid out by kOut down to kResultTop, taking off kOut.margin, which is there for
  // the horizontal alignment.
  static model::Props below(model::Props p);

  void calculate();
};

}  // namespace drenmak
