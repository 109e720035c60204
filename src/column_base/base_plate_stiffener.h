/*
 * Collects the strip's dimensions in one frame and shows its section values, moment ratio and weld
 * size in another. Calculate validates the dimensions together with the yield stress, derives the
 * section, then compares the moment, judges slenderness and shear, and sizes the weld. The moment
 * in Text12 and the shear in Text14 are read as well, so both must be filled before the button is
 * pressed. Verdicts are given by the background colours of Text2, Text11 and Text13 rather than by
 * messages.
 */
#pragma once
// The stiffeners standing on a base plate at the column face: a strip of the plate with its
// stiffeners taken as one section, checked in bending, for slenderness and shear, with the size
// of their welds to the plate. Filled by the stiffened-plate dialog's "Stiff Design"; the yield
// stress comes from the base plate dialog at each calculation.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form42 final : public Form {
 public:
  explicit Form42(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kSketch = "base_plate_stiffener.sketch";
  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = kSketch}.at(
                                 kL.margin, kL.margin, kL.width(), kSketchHeight)};

  model::Frame Frame1{
      *this, "Frame1",
      model::Props{.caption = "Inputs"}.at(kL.margin, kInputsTop, kL.width(), kL.height(9))};
  model::TextBox Text1{*this, "Text1", kL.field(0, "").inside(Frame1)};
  // Turns magenta when shear fails and red when the stiffener is too slender. The colour is reset
  // before the inputs are checked, so rejected input does not keep the verdict of an earlier
  // calculation.
  model::TextBox Text2{*this, "Text2", kL.field(1, "").inside(Frame1)};
  model::TextBox Text4{*this, "Text4", kL.field(2, "2").inside(Frame1)};
  model::TextBox Text5{*this, "Text5", kL.field(3, "").inside(Frame1)};
  model::TextBox Text6{*this, "Text6", kL.field(4, "").inside(Frame1)};
  // The calculation does not read this list. Its click handler writes 4200 for the first entry and
  // 4900 for any other into Text3, so a further electrode needs its own case there.
  model::ComboBox Combo2{*this, "Combo2",
                         model::Props{.list = {"E60", "E70"}, .style = 2}
                             .at(kL.fieldLeft(), kL.top(5), kL.fieldWidth, kL.fieldHeight)
                             .inside(Frame1)};
  // Holds a single element under the key 1, so it is addressed as Text3[1].
  model::ControlArray<model::TextBox> Text3{
      *this, "Text3", {{1, kL.field(6, "4200").inside(Frame1)}}};
  // The weld calculation uses the number standing here. Clicking Check1 overwrites it with 1.0
  // when checked and 0.75 when not, which replaces a value typed by hand.
  model::TextBox Text15{*this, "Text15", kL.field(7, "0.75").inside(Frame1)};
  model::CheckBox Check1{*this, "Check1",
                         model::Props{.caption = "1401"}
                             .at(kL.unitLeft(), kL.top(7) + 30, kL.unitWidth, kL.boxHeight)
                             .inside(Frame1)};
  model::CommandButton Command1{*this, "Command1",
                                model::Props{.caption = "Calculate"}
                                    .at(kL.fieldLeft(), kL.top(8), kL.fieldWidth, kL.buttonHeight)
                                    .inside(Frame1)};
  // Keys encode the row: r for the caption, 10 + r for the unit and 20 + r for the note, so 16 is
  // the unit of row 6. Keys are missing where a row has no such text, as 12 for the plain count N.
  model::ControlArray<model::Label> Label1{
      *this,
      "Label1",
      {{0, kL.caption(0, "h=").inside(Frame1)},
       {1, kL.caption(1, "t=").inside(Frame1)},
       {2, kL.caption(2, "N=").inside(Frame1)},
       {3, kL.caption(3, "Tbpl=").inside(Frame1)},
       {4, kL.caption(4, "Bbpl=").inside(Frame1)},
       {5, kL.caption(5, "E=").inside(Frame1)},
       {6, kL.caption(6, "Fue=").inside(Frame1)},
       {10, kL.unit(0, "cm").inside(Frame1)},
       {11, kL.unit(1, "cm").inside(Frame1)},
       {13, kL.unit(3, "cm").inside(Frame1)},
       {14, kL.unit(4, "cm").inside(Frame1)},
       {16, kL.unit(6, "kg/cm2").inside(Frame1)},
       {20, kL.note(0, "ارتفاع سخت کننده ها در بر ستون", true).inside(Frame1)},
       {21, kL.note(1, "ضخامت سخت کننده ها ", true).inside(Frame1)},
       {22, kL.note(2, "تعداد سخت کننده ها ", true).inside(Frame1)},
       {23, kL.note(3, "ضخامت ورق کف ستون ", true).inside(Frame1)},
       {24, kL.note(4, "عرض ورق کف ستون ", true).inside(Frame1)},
       {25, kL.note(5, "نوع الکترود", true).inside(Frame1)},
       {27, kL.note(7, "ضريب بازرسي", true).inside(Frame1)}}};

  model::Frame Frame2{
      *this, "Frame2",
      model::Props{.caption = "Outputs"}.at(kL.margin, kOutputsTop, kL.width(), kL.height(7))};
  model::TextBox Text7{*this, "Text7", kL.field(0, "").withBack(model::kGrey).inside(Frame2)};
  model::TextBox Text8{*this, "Text8", kL.field(1, "").withBack(model::kGrey).inside(Frame2)};
  model::TextBox Text9{*this, "Text9", kL.field(2, "").withBack(model::kGrey).inside(Frame2)};
  model::TextBox Text10{*this, "Text10", kL.field(3, "").withBack(model::kGrey).inside(Frame2)};
  // Stands among the outputs but is an input: the numerator of m/M, in kgf.cm. It is therefore
  // left out of the result fields and has no grey background.
  model::TextBox Text12{*this, "Text12", kL.field(4, "").inside(Frame2)};
  // The colour follows the unrounded ratio: 1.004 is shown as 1 and still turns red.
  model::TextBox Text11{*this, "Text11", kL.field(5, "").withBack(model::kGrey).inside(Frame2)};
  // In whole mm, while t is in cm. The colour is taken from the rounded figure: 13 against t = 1.2
  // compares 1.3 with 1.2 and turns yellow, whereas 12.4 is shown as 12 and stays grey.
  model::TextBox Text13{*this, "Text13", kL.field(6, "").withBack(model::kGrey).inside(Frame2)};
  // The shear carried by the stiffeners, handed by the stiffened-plate dialog.
  model::TextBox Text14{*this, "Text14", kL.field(6, "").inside(Frame2).hidden()};
  model::ControlArray<model::Label> Label2{
      *this,
      "Label2",
      {{0, kL.caption(0, "y=").inside(Frame2)},
       {1, kL.caption(1, "I=").inside(Frame2)},
       {2, kL.caption(2, "yp=").inside(Frame2)},
       {3, kL.caption(3, "Z=").inside(Frame2)},
       {4, kL.caption(4, "mu=").inside(Frame2)},
       {5, kL.caption(5, "m/M=").inside(Frame2)},
       {6, kL.caption(6, "aw=").inside(Frame2)},
       {10, kL.unit(0, "cm").inside(Frame2)},
       {11, kL.unit(1, "cm4").inside(Frame2)},
       {12, kL.unit(2, "cm").inside(Frame2)},
       {13, kL.unit(3, "cm3").inside(Frame2)},
       {14, kL.unit(4, "kgf.cm").inside(Frame2)},
       {15, kL.unit(5, "1").inside(Frame2)},
       {16, kL.unit(6, "mm").inside(Frame2)},
       {20, kL.note(0, "ارتفاع تار خنثي خمش الاستيک از کف", true).inside(Frame2)},
       {21, kL.note(1, "ممان اينرسي مقطع سخت کنندها", true).inside(Frame2)},
       {22, kL.note(2, "ارتفاع تار خنثي پلاستيک از کف", true).inside(Frame2)},
       {23, kL.note(3, "اساس مقطع پلاستيک سخت کننده ها", true).inside(Frame2)},
       {25, kL.note(5, "نسبت لنگر خمشي به لنگر مقاوم", true).inside(Frame2)},
       {26, kL.note(6, "بعد جوش اتصال سخت کننده ها", true).inside(Frame2)}}};

 private:
  static constexpr RowLayout kL{.captionWidth = 720, .noteWidth = 3480};
  static constexpr int kSketchHeight = 2160;
  // The vertical positions build on one another: a taller sketch moves both frames down, and the
  // form height follows from kOutputsTop.
  static constexpr int kInputsTop = kL.margin + kSketchHeight + 120;
  // The 9 rows here must match the height given to Frame1, or the output frame would overlap it or
  // leave a gap.
  static constexpr int kOutputsTop = kInputsTop + kL.height(9) + 120;

  void calculate();
};

}  // namespace drenmak
