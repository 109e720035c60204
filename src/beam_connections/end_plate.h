/*
 * Lays out a dialog with inputs on the left, a sketch and results on the right, and connects its
 * controls to two calculations that run in sequence. The constructor wires the events; edits to
 * the geometry refresh a hidden pitch field, design() reads that field with the other inputs and
 * writes the result fields, and plateThickness() reads some of those results back. The control
 * texts are therefore the state shared between the steps, so rounding or clearing a field changes
 * what the next step sees.
 */
#pragma once
// The extended end plate: a bolted moment connection of a beam to a column by a plate welded to
// the beam end. "Cal" in the inputs works out the moment capacity of the bolt group, "Cal" in
// the results the plate thickness for that moment; "Vu Cal" asks the capacity-design dialog for
// the shear. The pitch of the bolt rows is not typed: it follows from the plate height and the
// row layout. Opened from the connection menu.

#include <string>

#include "app/form.h"
#include "app/layout.h"
#include "bolts/pretension.h"

namespace drenmak {

// Members are initialised in declaration order, before the constructor body runs. Each frame
// therefore stands ahead of the controls placed inside it, and the events are connected only once
// all the controls exist.
class Form19 final : public Form {
 public:
  explicit Form19(Program& program);

  // Serves both as the form's general input message and as the answer of design() and
  // plateThickness() to a MissingInput refusal.
  static constexpr const char* kInputErrorText = "error in input data..!";
  // Shown by design() for a refusal other than MissingInput; the result fields are then not
  // written.
  static constexpr const char* kHeightsText = "اعداد ارتفاع و فاصله ها درست نيستند";
  // design() puts the factor in front of this text, and only when the connection is not slip
  // critical and the factor is below 1. It is a notice: the results are still filled in
  // afterwards.
  static constexpr const char* kTensionFactorText = "= ضريب کاهش ظرفيت کششي";
  static constexpr const char* kBeamDepthText = "ارتفاع تير نادرست است";
  // When this is shown, plateThickness() also empties Text16, so that no thickness from an earlier
  // run stays beside the message.
  static constexpr const char* kOverloadedText =
      "The bolts are overloaded: the tension per bolt is more than its design strength. Use more "
      "or larger bolts.";
  // The key that ties the sketch to Picture1. The picture box is built before the constructor body
  // registers the drawing, so both places must use this same name.
  static constexpr const char* kPicture = "end_plate.cases";

  std::string inputErrorText() const override { return kInputErrorText; }

  model::PictureBox Picture1{*this, "Picture1", picture()};

  // ---- Inputs
  model::Frame Frame1{*this, "Frame1", frame("Inputs", kMargin, kMargin, kIn, kInRows)};
  model::Label Label1{*this, "Label1", kIn.caption(0, "H=").inside(Frame1)};
  model::TextBox Text1{*this, "Text1", input(0)};
  model::Label Label2{*this, "Label2", kIn.unit(0, "cm").inside(Frame1)};
  model::Label Label3{*this, "Label3", kIn.note(0, "ارتفاع ورق ", true).inside(Frame1)};
  model::Label Label4{*this, "Label4", kIn.caption(1, "m=").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", input(1, "2")};
  model::Label Label5{*this, "Label5", kIn.note(1, "ستون پيچ", true).inside(Frame1)};
  model::Label Label6{*this, "Label6", kIn.caption(2, "n=").inside(Frame1)};
  model::TextBox Text3{*this, "Text3", input(2)};
  model::Label Label7{*this, "Label7", kIn.note(2, "پيچهاي يک ستون ", true).inside(Frame1)};
  model::Label Label8{*this, "Label8", kIn.caption(3, "M=").inside(Frame1)};
  // The diameter also affects Fu: with the first grade chosen, gradeTyped() sets 7250 above 24 mm
  // and 8000 up to and including 24.
  model::ComboBox Combo1{*this, "Combo1", diameterBox()};
  model::Label Label9{*this, "Label9", kIn.unit(3, "mm").inside(Frame1)};
  model::Label Label10{*this, "Label10", kIn.note(3, "قطر (شماره) پيچ", true).inside(Frame1)};
  // Any list index other than 0 gives Fu = 10000 in gradeTyped(), including a typed text that
  // matches no entry.
  model::ComboBox Combo2{*this, "Combo2", gradeBox()};
  model::Label Label11{*this, "Label11", kIn.note(4, "نوع پيچ", true).inside(Frame1)};
  model::Label Label12{*this, "Label12", kIn.caption(5, "h=").inside(Frame1)};
  // A positive h is copied into Text8 and Text17 on each change, replacing what was typed there,
  // so S and b1 that differ from h have to be entered after it. Zero or less leaves both alone.
  model::TextBox Text7{*this, "Text7", input(5)};
  model::Label Label13{*this, "Label13", kIn.unit(5, "cm").inside(Frame1)};
  model::Label Label14{
      *this, "Label14",
      kIn.note(5, "فاصله پايين ترين رديف پيچها از لبه پايين ورق", true).inside(Frame1)};
  model::Label Label15{*this, "Label15", kIn.caption(6, "S=").inside(Frame1)};
  model::TextBox Text8{*this, "Text8", input(6)};
  model::Label Label16{*this, "Label16", kIn.unit(6, "cm").inside(Frame1)};
  model::Label Label17{
      *this, "Label17",
      kIn.note(6, "فاصله بالا ترين رديف پيچها از لبه بالا يي ورق", true).inside(Frame1)};
  model::Label Label18{*this, "Label18", kIn.caption(7, "b=").inside(Frame1)};
  model::TextBox Text6{*this, "Text6", input(7)};
  model::Label Label19{*this, "Label19", kIn.unit(7, "cm").inside(Frame1)};
  model::Label Label20{*this, "Label20", kIn.note(7, "عرض ورق", true).inside(Frame1)};
  model::Label Label21{*this, "Label21", kIn.caption(8, "d=").inside(Frame1)};
  model::TextBox Text20{*this, "Text20", kIn.field(8, "").inside(Frame1)};
  model::Label Label22{*this, "Label22", kIn.unit(8, "cm").inside(Frame1)};
  model::Label Label23{*this, "Label23", kIn.note(8, "فاصله", true).inside(Frame1)};
  model::Label Label24{*this, "Label24", kIn.caption(9, "Q=").inside(Frame1)};
  // The starting 0.563 is the value for an unticked Check2. Each click on that box writes 0.675 or
  // 0.563 here and replaces a typed factor.
  model::TextBox Text5{*this, "Text5", input(9, "0.563")};
  model::Label Label25{*this, "Label25",
                       kIn.note(9, "ضريب کاهش مقاومت نهايي کشش پيچ", true).inside(Frame1)};
  model::Label Label26{*this, "Label26", kIn.caption(10, "Fu=").inside(Frame1)};
  model::TextBox Text9{*this, "Text9", input(10, "8000")};
  model::Label Label27{*this, "Label27", kIn.unit(10, "kgf/cm2").inside(Frame1)};
  model::Label Label28{*this, "Label28",
                       kIn.note(10, "تنش کششي نهايي مصالح پيچ", true).inside(Frame1)};
  model::Label Label29{*this, "Label29", kIn.caption(11, "Tb=").inside(Frame1)};
  // Starts disabled; slipCriticalClicked() opens it when Check1 is ticked and closes Text5 at the
  // same time, so one of the two is open for editing.
  model::TextBox Text4{*this, "Text4", input(11, "91").disabled()};
  model::Label Label30{*this, "Label30", kIn.unit(11, "KN").inside(Frame1)};
  model::Label Label31{*this, "Label31",
                       kIn.note(11, "نيروي پيش تنيدگي (اتصال لغزش بحزاني)", true).inside(Frame1)};
  model::Label Label32{*this, "Label32", kIn.caption(12, "Vu=").inside(Frame1)};
  // design() reads the shear only after the refusal check has passed, so that check cannot depend
  // on it.
  model::TextBox Text21{*this, "Text21", kIn.field(12, "0").inside(Frame1)};
  model::Label Label33{*this, "Label33", kIn.unit(12, "ton").inside(Frame1)};
  model::Label Label34{*this, "Label34", kIn.note(12, "برش کل", true).inside(Frame1)};
  // vuCal() shows the capacity-design dialog, hands it three fixed values and only then applies
  // the end plate set-up, which relies on finding them in place.
  model::CommandButton Command3{*this, "Command3", vuButton()};
  model::Label Label35{*this, "Label35", kIn.note(13, "محاسبه برش", true).inside(Frame1)};
  // The form's load handler ticks this box, so the dialog opens on the slip-critical case.
  model::CheckBox Check1{*this, "Check1", box(14, 0, "لغزش بحراني")};
  model::CheckBox Check2{*this, "Check2", box(14, 1, "لرزهاي")};
  model::CheckBox Check3{*this, "Check3", box(15, 0, "سطح برش داخل رزوه")};
  model::OptionButton Option1{*this, "Option1", option(16, 0, "الف", true)};
  model::OptionButton Option2{*this, "Option2", option(16, 1, "ب", false)};
  // Besides writing the results, a completed run enables Command2. A refusal returns before that
  // point.
  model::CommandButton Command1{*this, "Command1", kIn.wideButton(17, "Cal").inside(Frame1)};
  // The pitch, kept up to date from H, S, h, d, n and the row layout.
  model::TextBox Text23{*this, "Text23", kIn.field(17, "Text23").hidden().inside(Frame1)};

  // ---- Result
  model::Frame Frame2{*this, "Frame2", frame("Result", kRightLeft, kResultTop, kOut, kOutRows)};
  model::Label Label36{*this, "Label36", kOut.caption(0, "Y=").inside(Frame2)};
  model::TextBox Text11{*this, "Text11", result(0)};
  model::Label Label37{*this, "Label37", kOut.unit(0, "cm").inside(Frame2)};
  model::Label Label38{*this, "Label38", kOut.note(0, "ارتفاع تار خنثي", true).inside(Frame2)};
  model::Label Label39{*this, "Label39", kOut.caption(1, "Ksc=").inside(Frame2)};
  model::TextBox Text14{*this, "Text14", result(1)};
  model::Label Label40{*this, "Label40",
                       kOut.note(1, "ضريب کاهش ظرفيت برشي ", true).inside(Frame2)};
  model::Label Label41{*this, "Label41", kOut.caption(2, "Mur=").inside(Frame2)};
  // Also an input of the plate design, which takes the moment as shown here, rounded to two
  // decimals.
  model::TextBox Text10{*this, "Text10", momentField()};
  model::Label Label42{*this, "Label42", kOut.unit(2, "Ton.M").inside(Frame2)};
  model::Label Label43{*this, "Label43",
                       kOut.note(2, "ممان نهايي (ظرفيت) اتصال", true).inside(Frame2)};
  model::Label Label44{*this, "Label44", kOut.caption(3, "fv/Fv=").inside(Frame2)};
  model::TextBox Text22{*this, "Text22", result(3)};
  model::Label Label45{*this, "Label45", kOut.note(3, "نسبت برش", true).inside(Frame2)};
  model::Label Label46{*this, "Label46", kOut.caption(4, "P=").inside(Frame2)};
  model::TextBox Text12{*this, "Text12", result(4)};
  model::Label Label47{*this, "Label47", kOut.unit(4, "cm").inside(Frame2)};
  model::Label Label48{*this, "Label48", kOut.note(4, "فاصله پيچها", true).inside(Frame2)};
  model::Label Label49{*this, "Label49", kOut.caption(5, "I=").inside(Frame2)};
  model::TextBox Text13{*this, "Text13", result(5)};
  model::Label Label50{*this, "Label50", kOut.unit(5, "cm4").inside(Frame2)};
  model::Label Label51{*this, "Label51", kOut.note(5, "ممان اينرسي اتصال", true).inside(Frame2)};
  model::Label Label52{*this, "Label52", kOut.caption(6, "N.T.B=").inside(Frame2)};
  // plateThickness() reads this count back as NTB, so it must stay a plain number.
  model::TextBox Text15{*this, "Text15", result(6)};
  model::Label Label53{*this, "Label53", kOut.note(6, "تعداد پيچهاي در کشش", true).inside(Frame2)};
  model::Label Label54{*this, "Label54", kOut.caption(7, "b1=").inside(Frame2)};
  // An input although it stands among the results: hTyped() offers h here, and the user can
  // overwrite it. It is used by the plate design, not by the moment capacity.
  model::TextBox Text17{*this, "Text17", kOut.field(7, "").inside(Frame2)};
  model::Label Label55{*this, "Label55", kOut.unit(7, "cm").inside(Frame2)};
  model::Label Label56{*this, "Label56", kOut.caption(8, "Hb=").inside(Frame2)};
  model::TextBox Text18{*this, "Text18", kOut.field(8, "").inside(Frame2)};
  model::Label Label57{*this, "Label57", kOut.unit(8, "cm").inside(Frame2)};
  model::Label Label58{*this, "Label58", kOut.caption(9, "Fyp=").inside(Frame2)};
  model::TextBox Text19{*this, "Text19", kOut.field(9, "2400").inside(Frame2)};
  model::Label Label59{*this, "Label59", kOut.unit(9, "kg/cm2").inside(Frame2)};
  // Disabled at first, since the plate design needs the moment and the bolt count that design()
  // writes. It is also registered as a state of the first calculation, next to that calculation's
  // results.
  model::CommandButton Command2{*this, "Command2", plateButton()};
  model::Label Label60{*this, "Label60",
                       kOut.note(10, " Mur طراحي ورق براي ", true).inside(Frame2)};
  model::Label Label61{*this, "Label61", kOut.caption(11, "tpl=").inside(Frame2)};
  // Registered as the result of the second calculation, whose inputs include Text15 and Text10,
  // the fields written by the first.
  model::TextBox Text16{*this, "Text16", kOut.field(11, "").withBack(0x0080FF).inside(Frame2)};
  model::Label Label62{*this, "Label62", kOut.unit(11, "cm").inside(Frame2)};
  model::Label Label63{*this, "Label63", kOut.note(11, "ضخامت ورق انتهايي", true).inside(Frame2)};

 private:
  static constexpr int kMargin = 120;
  static constexpr RowLayout kIn{
      .captionWidth = 600, .noteWidth = 4080, .margin = 240, .fieldWidth = 1095, .unitWidth = 780};
  // Rows count from 0, so 18 covers rows 0 to 17. This sizes the input frame only: the form's
  // height follows the right column, so added input rows do not make the form taller.
  static constexpr int kInRows = 18;
  static constexpr RowLayout kOut{
      .captionWidth = 780, .noteWidth = 2460, .margin = 240, .fieldWidth = 1095, .unitWidth = 780};
  // Sizes the result frame and, through it, the form. The last row in use is 11, so a further row
  // needs a higher count.
  static constexpr int kOutRows = 12;
  static constexpr int kRightLeft = kMargin + kIn.width() + kMargin;
  static constexpr int kPictureHeight = 2640;
  // The results start below the picture: 120 + 2640 + 120 = 2880.
  static constexpr int kResultTop = kMargin + kPictureHeight + kMargin;

  static model::Props frame(const char* caption, int left, int top, const RowLayout& l, int rows);
  model::Props input(int row, const char* text = "");
  model::Props result(int row);
  model::Props momentField();
  // Row 3 is fixed inside the function, as are the rows of the other helpers without a row
  // argument; moving such a control means moving its labels in step.
  model::Props diameterBox();
  // The list is wider than a normal field: it takes up the unit column too and ends one gap before
  // the note.
  model::Props gradeBox();
  model::Props vuButton();
  model::Props plateButton();
  // place counts from 0 across the row, each step being one box width plus a gap.
  model::Props box(int row, int place, const char* caption);
  model::Props option(int row, int place, const char* caption, bool chosen);
  static model::Props picture();

  void slipCriticalClicked();
  void seismicClicked();
  void gradeTyped();
  void hTyped();
  // Recomputes Text23 from the fields and the row layout. It runs on changes to H, n, h, S and d
  // and on clicks on either option.
  void pitch();
  void vuCal();
  // Must run before plateThickness(), which takes its moment and bolt count from the fields
  // written here.
  void design();
  void plateThickness();

  // Built from the four controls it is given, so it has to be declared after them. The constructor
  // routes the diameter, grade and Fu events to it.
  PretensionFields pretension_{Combo1, Combo2, Text9, Text4};
};

}  // namespace drenmak
