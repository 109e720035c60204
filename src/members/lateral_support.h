/*
 * Takes a brace from its angle to its strength in steps that pass values through the text boxes. A
 * new angle in Text5 writes the length into Text6. Command1 reads that length with the other
 * inputs, writes the area into Text7 and enables Command2, which hands Text7 and Text6 on.
 * Command2 starts disabled, so the area has to come first.
 */
#pragma once
// The lateral support dialog: the area of an inclined point brace of a beam from the beam's
// moment, the brace spacing and the brace's geometry. The section check fills it with a beam;
// "Check" hands the brace to the compressive stress dialog for its buckling strength.

#include <string>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form71 final : public Form {
 public:
  explicit Form71(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  static constexpr const char* kBracePicture = "lateral_support.brace";

  static constexpr RowLayout kRows{.captionWidth = 720, .noteWidth = 1500, .unitWidth = 480};

  model::Label Label1{*this, "Label1", kRows.caption(0, "Pu=")};
  // For display: calculateArea does not read it. The section check hands it the seismic brace
  // force in tons.
  model::TextBox Text1{*this, "Text1", kRows.field(0, "")};
  model::Label Label2{*this, "Label2", kRows.unit(0, "ton")};
  model::Label Label3{*this, "Label3", kRows.note(0, "نيروي محوري", true)};
  model::Label Label4{*this, "Label4", kRows.caption(1, "Mr=")};
  model::TextBox Text2{*this, "Text2", kRows.field(1, "")};
  model::Label Label5{*this, "Label5", kRows.unit(1, "t.m")};
  model::Label Label6{*this, "Label6", kRows.note(1, "لنگر تير اصلي", true)};
  model::Label Label7{*this, "Label7", kRows.caption(2, "ho=")};
  // Measured between flange centres, not the clear web height: the section check hands over ht -
  // tf for a rolled beam and h + t for a built-up one.
  model::TextBox Text3{*this, "Text3", kRows.field(2, "")};
  model::Label Label8{*this, "Label8", kRows.unit(2, "cm")};
  model::Label Label9{*this, "Label9", kRows.note(2, "ارتفاع بال تا بال", true)};
  model::Label Label10{*this, "Label10", kRows.caption(3, "Lb=")};
  model::TextBox Text4{*this, "Text4", kRows.field(3, "")};
  model::Label Label11{*this, "Label11", kRows.unit(3, "cm")};
  model::Label Label12{*this, "Label12", kRows.note(3, "فاصله مهار ها", true)};
  model::Label Label13{*this, "Label13", kRows.caption(4, "Teta=")};
  // The starting 45 does not run angleChange, because the constructor body attaches that handler
  // after the fields exist.
  model::TextBox Text5{*this, "Text5", kRows.field(4, "45")};
  model::Label Label14{*this, "Label14", kRows.unit(4, "deg")};
  model::Label Label15{*this, "Label15", kRows.note(4, "زاويه با افق", true)};
  model::Label Label16{*this, "Label16", kRows.caption(5, "L=")};
  model::TextBox Text6{*this, "Text6", kRows.field(5, "").withBack(model::kLightYellow)};
  model::Label Label17{*this, "Label17", kRows.unit(5, "cm")};
  model::Label Label18{*this, "Label18", kRows.note(5, "طول مهار", true)};
  model::CommandButton Command1{*this, "Command1", kRows.wideButton(6, "Cal Areq")};
  model::Label Label19{*this, "Label19", kRows.caption(7, "Areq=")};
  model::TextBox Text7{*this, "Text7", kRows.field(7, "").withBack(model::kGrey)};
  model::Label Label20{*this, "Label20", kRows.unit(7, "cm2")};
  model::Label Label21{*this, "Label21", kRows.note(7, "سطح اوليه", true)};
  // "Check" under the result, after its label and an arrow pointing at it.
  model::Label Label22{*this, "Label22",
                       model::Props{.caption = "چک :", .rightToLeft = true}.at(
                           kRows.margin, kRows.labelTop(8), kRows.captionWidth, 255)};
  model::Line Line1{*this, "Line1",
                    model::Props{.x1 = kRows.fieldLeft(),
                                 .y1 = kRows.top(8) + 157,
                                 .x2 = kRows.unitLeft() + 300,
                                 .y2 = kRows.top(8) + 157}};
  // Upper half of the arrowhead: Line2 and Line3 start 90 above and below the shaft at top + 157
  // and meet at its right end.
  model::Line Line2{*this, "Line2",
                    model::Props{.x1 = kRows.unitLeft() + 180,
                                 .y1 = kRows.top(8) + 67,
                                 .x2 = kRows.unitLeft() + 300,
                                 .y2 = kRows.top(8) + 157}};
  model::Line Line3{*this, "Line3",
                    model::Props{.x1 = kRows.unitLeft() + 180,
                                 .y1 = kRows.top(8) + 247,
                                 .x2 = kRows.unitLeft() + 300,
                                 .y2 = kRows.top(8) + 157}};
  model::CommandButton Command2{*this, "Command2",
                                model::Props{.caption = "Check", .enabled = false}.at(
                                    kRows.noteLeft(), kRows.top(8) - 30, 1095, 375)};
  // The beam's total depth and E, from the caller; not for the user.
  model::TextBox Text8{*this, "Text8", kRows.field(9, "Text8").hidden()};
  model::TextBox Text9{*this, "Text9", kRows.field(9, "Text9").hidden()};
  // The height 1800 is also part of the form height set in the constructor, so the two have to
  // change together.
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kBracePicture}.at(
          kRows.margin, kRows.top(9), kRows.width() - 2 * kRows.margin, 1800)};

 private:
  // A zero input ends it with the message and a non-finite area throws, both before it writes
  // Text7 or enables Command2.
  void calculateArea();
  // Works from the total depth in Text8, not from ho: a depth of 30 at 45 degrees gives 42.43. An
  // angle outside 0 to 90 gives a length of 0, which calculateArea then refuses.
  void angleChange();
  void check();
};

}  // namespace drenmak
