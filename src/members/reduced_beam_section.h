#pragma once
// The reduced beam section: the user picks the circular cut of the beam's flanges within the
// ranges the section check fills in; "Cal" narrows the section check's flange, has it work out
// the reduced section, and shows what the cut gives.

#include "app/form.h"

namespace drenmak {

class Form56 final : public Form {
 public:
  explicit Form56(Program& program);

  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Details", .back = model::kGrey}.at(120, 120, 6240, 3720)};
  // Rows a, b, c: lower limit < value < upper limit.
  model::Label Label1{*this, "Label1", rowLabel(0, "a (cm)")};
  model::TextBox Text1{*this, "Text1", limitField(0, 0)};
  model::Label Label2{*this, "Label2", lessThan(0, 0)};
  model::TextBox Text2{*this, "Text2", valueField(0)};
  model::Label Label3{*this, "Label3", lessThan(0, 1)};
  model::TextBox Text3{*this, "Text3", limitField(0, 1)};
  model::Label Label4{*this, "Label4", unitAt(0, "cm")};
  model::Label Label5{*this, "Label5", rowLabel(1, "b (cm)")};
  model::TextBox Text4{*this, "Text4", limitField(1, 0)};
  model::Label Label6{*this, "Label6", lessThan(1, 0)};
  model::TextBox Text5{*this, "Text5", valueField(1)};
  model::Label Label7{*this, "Label7", lessThan(1, 1)};
  model::TextBox Text6{*this, "Text6", limitField(1, 1)};
  model::Label Label8{*this, "Label8", unitAt(1, "cm")};
  model::Label Label9{*this, "Label9", rowLabel(2, "c (cm)")};
  model::TextBox Text7{*this, "Text7", limitField(2, 0)};
  model::Label Label10{*this, "Label10", lessThan(2, 0)};
  model::TextBox Text8{*this, "Text8", valueField(2)};
  model::Label Label11{*this, "Label11", lessThan(2, 1)};
  model::TextBox Text9{*this, "Text9", limitField(2, 1)};
  model::Label Label12{*this, "Label12", unitAt(2, "cm")};
  // The full flange width and plastic modulus, kept from the opening so that a second "Cal"
  // cuts the full flange again.
  model::TextBox Text15{
      *this, "Text15",
      model::Props{.text = "Text15", .visible = false}.at(4560, 1560, 720, 315).inside(Frame1)};
  model::TextBox Text14{
      *this, "Text14",
      model::Props{.text = "Text14", .visible = false}.at(5400, 1560, 720, 315).inside(Frame1)};
  model::CommandButton Command1{
      *this, "Command1", model::Props{.caption = "Cal"}.at(120, 1500, 1200, 375).inside(Frame1)};
  model::TextBox Text16{*this, "Text16", resultField(0)};
  model::Label Label13{*this, "Label13", resultUnit(0, "cm")};
  model::Label Label14{*this, "Label14", resultNote(0, "شعاع مقطع کاهش يافته ")};
  model::TextBox Text10{*this, "Text10", resultField(1)};
  model::Label Label15{*this, "Label15", resultUnit(1, "cm3")};
  model::Label Label16{*this, "Label16", resultNote(1, "اساس مقطع پلاستيک کاهش يافته")};
  model::TextBox Text11{*this, "Text11", resultField(2)};
  model::Label Label17{*this, "Label17", resultNote(2, "نسبت مقاومت مقطع کاهش يافته")};
  model::TextBox Text12{*this, "Text12", resultField(3)};
  model::Label Label18{*this, "Label18", resultUnit(3, "cm")};
  model::Label Label19{*this, "Label19", resultNote(3, "فاصله مرکز مقطع کاهش يافته از بر ستون")};
  model::TextBox Text13{*this, "Text13", resultField(4)};
  model::Label Label20{*this, "Label20", resultNote(4, "ضريب افزايش تغيير مکان جانبي نسبي")};
  static constexpr const char* kCutPicture = "Form56.Picture1";
  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kCutPicture}.at(6480, 120, 3600, 3720)};

  std::string inputErrorText() const override { return "error in input data...!"; }

 private:
  static constexpr int kRowTop = 240, kRowStep = 405, kResultTop = 1980;
  model::Props rowLabel(int row, const char* text);
  model::Props limitField(int row, int side);
  model::Props valueField(int row);
  model::Props lessThan(int row, int side);
  model::Props unitAt(int row, const char* text);
  model::Props resultField(int row);
  model::Props resultUnit(int row, const char* text);
  model::Props resultNote(int row, const char* text);

  void calculate();
};

}  // namespace drenmak
