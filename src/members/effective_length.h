/*
 * Declares the dialog as one class whose controls are members with default initialisers, so
 * building the object lays out the form. Static helpers turn a position, a width and a caption
 * into control properties, and the layout constants place joint B's block as a copy of joint A's,
 * shifted down. The remaining methods respond to the controls: they open and close fields, copy
 * values between them and run the calculation. Fields of absent members hold 0 by convention, and
 * readInput() collects the fields into the structure the calculation takes.
 */
#pragma once
// The effective length factor of a column in a sway frame. Joint A is the column's upper end,
// joint B its foot; at each the user describes the beams on both sides and the columns above
// and below, and which members are absent. "Calculate K" finds K from the alignment chart and
// from the code formula; "Cal Fa (Fcre)" takes the code K on to the compressive stress dialog.

#include <string>

#include "app/form.h"
#include "members/effective_length_factor.h"

namespace drenmak {

// Controls are initialised in the order they are declared, and a frame is passed by reference to
// the options inside it, so every frame has to stand before its options. The opening state is
// spread over several members and has to agree: one option chosen in each group, covers and end
// symbols hidden, joint check on.
class Form5 final : public Form {
 public:
  explicit Form5(Program& program);

  // One constant feeds both the message box in calculate() and inputErrorText(), so the two cannot
  // differ.
  static constexpr const char* kInputErrorText = "Error in input data..!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // These are keys only: registerPicture() ties each to its sketch, and the Image members below
  // name the same constants. The fixed end needs two keys because its hatching is one-sided; the
  // simple end is symmetrical and serves both sides.
  static constexpr const char* kFixedSupport = "effective_length.fixed_support";
  static constexpr const char* kPinnedSupport = "effective_length.pinned_support";
  static constexpr const char* kFixedEndRight = "effective_length.fixed_end_right";
  static constexpr const char* kFixedEndLeft = "effective_length.fixed_end_left";
  static constexpr const char* kSimpleEnd = "effective_length.simple_end";

  // Layout, twips: one row per member, the fields of a row in fixed columns.
  static constexpr int kJointX = 120, kMemberX = 720, kLX = 1740, kIX = 2640, kThirdX = 3660,
                       kRatioX = 4440, kZX = 5400, kAngleX = 6300, kEndX = 7080;
  // For example, joint A's right beam is at 420 and joint B's at 2760 + 420 = 3180. A row added to
  // joint A has to end above 2670, where the divider runs.
  static constexpr int kJointB = 2760;  // joint B's rows lie this far below joint A's
  static constexpr int kSketchX = 9840;

  // ---- joint A
  model::Label Label1{*this, "Label1", labelAt(kJointX, 900, 540, "گره A", true)};
  model::Label Label2{*this, "Label2", labelAt(kMemberX, 120, 960, "تير", true)};
  model::Label Label3{*this, "Label3", labelAt(kLX, 120, 840, "L(cm)=")};
  model::Label Label4{*this, "Label4", labelAt(kIX, 120, 960, "I(cm^4)=")};
  model::Label Label5{*this, "Label5", labelAt(kThirdX, 120, 720, "Cor.Fac")};
  model::Label Label6{*this, "Label6", labelAt(kRatioX, 120, 900, "(I/L)b=")};
  model::Label Label7{*this, "Label7", labelAt(kZX, 120, 840, "Z(cm^3)=")};
  model::Label Label8{*this, "Label8", labelAt(kAngleX, 120, 780, "زاويه(درجه)", true)};
  model::Label Label9{*this, "Label9", labelAt(kEndX, 120, 2640, "انتهاي دور تير", true)};
  model::Label Label10{*this, "Label10", labelAt(kMemberX, 450, 960, "سمت راست", true)};
  // Length of the right beam at joint A. With Text2 and Text36 it is the source from which the
  // copy buttons fill other beams.
  model::TextBox Text1{*this, "Text1", input(kLX, 420, 840)};
  model::TextBox Text2{*this, "Text2", input(kIX, 420, 960)};
  model::TextBox Text5{*this, "Text5", result(kThirdX, 420, 720)};
  model::TextBox Text6{*this, "Text6", result(kRatioX, 420, 900)};
  model::TextBox Text36{*this, "Text36", input(kZX, 420, 840)};
  model::TextBox Text54{*this, "Text54", angle(420)};
  model::Frame Frame1{*this, "Frame1", endFrame(420)};
  // Chosen at the start, which agrees with Image3 and Image4 being hidden.
  model::OptionButton Option12{*this, "Option12", endOption(Frame1, 0, "ممتد", true)};
  model::OptionButton Option1{*this, "Option1", endOption(Frame1, 1, "ساده")};
  model::OptionButton Option2{*this, "Option2", endOption(Frame1, 2, "گيردار")};
  model::Label Label11{*this, "Label11", labelAt(kMemberX, 870, 960, "سمت چپ", true)};
  // Left beam at joint A. Arrangements without this beam write 0 into it, Text11 and Text38, and
  // readInput() passes those zeros on.
  model::TextBox Text9{*this, "Text9", input(kLX, 840, 840)};
  model::TextBox Text11{*this, "Text11", input(kIX, 840, 960)};
  model::TextBox Text13{*this, "Text13", result(kThirdX, 840, 720)};
  model::TextBox Text14{*this, "Text14", result(kRatioX, 840, 900)};
  model::TextBox Text38{*this, "Text38", input(kZX, 840, 840)};
  model::TextBox Text55{*this, "Text55", angle(840)};
  model::Frame Frame2{*this, "Frame2", endFrame(840)};
  model::OptionButton Option13{*this, "Option13", endOption(Frame2, 0, "ممتد", true)};
  model::OptionButton Option3{*this, "Option3", endOption(Frame2, 1, "ساده")};
  model::OptionButton Option4{*this, "Option4", endOption(Frame2, 2, "گيردار")};
  model::Label Label12{*this, "Label12", labelAt(kMemberX, 1260, 960, "ستون", true)};
  model::Label Label13{*this, "Label13", labelAt(kLX, 1260, 840, "L(cm)=")};
  model::Label Label14{*this, "Label14", labelAt(kIX, 1260, 960, "I(cm^4)=")};
  model::Label Label15{*this, "Label15", labelAt(kThirdX, 1260, 720, "fa/Fy=")};
  model::Label Label16{*this, "Label16", labelAt(kRatioX, 1260, 900, "(I/L)c=")};
  model::Label Label17{*this, "Label17", labelAt(kZX, 1260, 840, "Z(cm^3)=")};
  model::Label Label18{*this, "Label18", labelAt(kMemberX, 1590, 960, "بالا", true)};
  // Length of the column above joint A. allSame() copies it to the other columns, and toForm11()
  // hands it to Form11.
  model::TextBox Text3{*this, "Text3", input(kLX, 1560, 840)};
  model::TextBox Text4{*this, "Text4", input(kIX, 1560, 960)};
  // Preset to 0.2. Neither copy button touches the fa/Fy fields, so a column with another ratio
  // has to be set by hand.
  model::TextBox Text40{*this, "Text40", input(kThirdX, 1560, 720, "0.2")};
  model::TextBox Text7{*this, "Text7", result(kRatioX, 1560, 900)};
  model::TextBox Text37{*this, "Text37", input(kZX, 1560, 840)};
  model::Label Label19{*this, "Label19", labelAt(kMemberX, 1950, 960, "پايين", true)};
  // Length of the column between joints A and B, the one K is found for. It counts at both joints,
  // so its ratio is shown in Text12 and, with a continuous foot, again in Text24.
  model::TextBox Text8{*this, "Text8", input(kLX, 1920, 840)};
  model::TextBox Text10{*this, "Text10", input(kIX, 1920, 960)};
  // Its onChange handler copies the text into Text42, joint B's view of the same column.
  // readInput() reads this field, not the copy.
  model::TextBox Text41{*this, "Text41", input(kThirdX, 1920, 720, "0.2")};
  model::TextBox Text12{*this, "Text12", result(kRatioX, 1920, 900)};
  model::TextBox Text39{*this, "Text39", input(kZX, 1920, 840)};
  model::Label Label20{*this, "Label20", labelAt(kMemberX, 2310, 960, "Sum(I/L)b=")};
  model::TextBox Text15{*this, "Text15", result(kLX, 2280, 840)};
  model::Label Label21{*this, "Label21", labelAt(kIX, 2310, 960, "Sum(I/L)c=")};
  model::TextBox Text16{*this, "Text16", result(kThirdX, 2280, 720)};
  model::Label Label22{*this, "Label22", labelAt(kRatioX, 2310, 420, "GA=")};
  model::TextBox Text17{*this, "Text17", result(kRatioX + 420, 2280, 840)};
  model::Label Label23{*this, "Label23", labelAt(kAngleX - 300, 2310, 1080, "MPc/MPb=")};
  // calculate() writes it only while the joint check is on; unlike the fields made by result(), it
  // is not disabled.
  model::TextBox Text48{*this, "Text48", model::Props{}.at(kEndX, 2280, 840, kField)};
  model::Line Line1{*this, "Line1", divider(kJointB - 90)};

  // ---- joint B
  model::Label Label24{*this, "Label24", labelAt(kJointX, kJointB + 900, 540, "گره B", true)};
  model::Label Label25{*this, "Label25", labelAt(kMemberX, kJointB + 120, 960, "تير", true)};
  model::Label Label26{*this, "Label26", labelAt(kLX, kJointB + 120, 840, "L(cm)=")};
  model::Label Label27{*this, "Label27", labelAt(kIX, kJointB + 120, 960, "I(cm^4)=")};
  model::Label Label28{*this, "Label28", labelAt(kThirdX, kJointB + 120, 720, "Cor.Fac")};
  model::Label Label29{*this, "Label29", labelAt(kRatioX, kJointB + 120, 900, "(I/L)b=")};
  model::Label Label30{*this, "Label30", labelAt(kZX, kJointB + 120, 840, "Z(cm^3)=")};
  model::Label Label31{*this, "Label31", labelAt(kAngleX, kJointB + 120, 780, "زاويه(درجه)", true)};
  model::Label Label32{*this, "Label32",
                       labelAt(kEndX, kJointB + 120, 2640, "انتهاي دور تير", true)};
  model::Label Label33{*this, "Label33", labelAt(kMemberX, kJointB + 450, 960, "سمت راست", true)};
  // Joint B's beams and lower column exist only with a continuous foot; footRestrained() zeroes
  // and closes their fields, and footContinuous() opens them again.
  model::TextBox Text18{*this, "Text18", input(kLX, kJointB + 420, 840)};
  model::TextBox Text19{*this, "Text19", input(kIX, kJointB + 420, 960)};
  model::TextBox Text20{*this, "Text20", result(kThirdX, kJointB + 420, 720)};
  model::TextBox Text21{*this, "Text21", result(kRatioX, kJointB + 420, 900)};
  model::TextBox Text43{*this, "Text43", input(kZX, kJointB + 420, 840)};
  model::TextBox Text56{*this, "Text56", angle(kJointB + 420)};
  model::Frame Frame3{*this, "Frame3", endFrame(kJointB + 420)};
  // Both foot handlers choose it again, along with Option15, so no other far end survives a change
  // of foot.
  model::OptionButton Option14{*this, "Option14", endOption(Frame3, 0, "ممتد", true)};
  model::OptionButton Option5{*this, "Option5", endOption(Frame3, 1, "ساده")};
  model::OptionButton Option6{*this, "Option6", endOption(Frame3, 2, "گيردار")};
  model::Label Label34{*this, "Label34", labelAt(kMemberX, kJointB + 870, 960, "سمت چپ", true)};
  model::TextBox Text25{*this, "Text25", input(kLX, kJointB + 840, 840)};
  model::TextBox Text26{*this, "Text26", input(kIX, kJointB + 840, 960)};
  model::TextBox Text27{*this, "Text27", result(kThirdX, kJointB + 840, 720)};
  model::TextBox Text28{*this, "Text28", result(kRatioX, kJointB + 840, 900)};
  model::TextBox Text47{*this, "Text47", input(kZX, kJointB + 840, 840)};
  model::TextBox Text57{*this, "Text57", angle(kJointB + 840)};
  model::Frame Frame4{*this, "Frame4", endFrame(kJointB + 840)};
  model::OptionButton Option15{*this, "Option15", endOption(Frame4, 0, "ممتد", true)};
  model::OptionButton Option7{*this, "Option7", endOption(Frame4, 1, "ساده")};
  model::OptionButton Option8{*this, "Option8", endOption(Frame4, 2, "گيردار")};
  model::Label Label35{*this, "Label35", labelAt(kMemberX, kJointB + 1260, 960, "ستون", true)};
  model::Label Label36{*this, "Label36", labelAt(kLX, kJointB + 1260, 840, "L(cm)=")};
  model::Label Label37{*this, "Label37", labelAt(kIX, kJointB + 1260, 960, "I(cm^4)=")};
  model::Label Label38{*this, "Label38", labelAt(kThirdX, kJointB + 1260, 720, "fa/Fy=")};
  model::Label Label39{*this, "Label39", labelAt(kRatioX, kJointB + 1260, 900, "(I/L)c=")};
  model::Label Label40{*this, "Label40", labelAt(kZX, kJointB + 1260, 840, "Z(cm^3)=")};
  model::Label Label41{*this, "Label41", labelAt(kMemberX, kJointB + 1590, 960, "بالا", true)};
  // The column under design again, filled by the calculation.
  model::TextBox Text22{*this, "Text22", result(kLX, kJointB + 1560, 840)};
  model::TextBox Text23{*this, "Text23", result(kIX, kJointB + 1560, 960)};
  model::TextBox Text42{
      *this, "Text42",
      result(kThirdX, kJointB + 1560, 720).withText("0.2").withBack(model::kWhite)};
  model::TextBox Text24{*this, "Text24", result(kRatioX, kJointB + 1560, 900)};
  // A result, yet opened and closed by jointCheckClicked() together with the Z inputs; with a
  // continuous foot calculate() overwrites it with the Z read from Text39.
  model::TextBox Text44{*this, "Text44", result(kZX, kJointB + 1560, 840).withBack(model::kWhite)};
  model::Label Label42{*this, "Label42", labelAt(kMemberX, kJointB + 1950, 960, "پايين", true)};
  model::TextBox Text29{*this, "Text29", input(kLX, kJointB + 1920, 840)};
  model::TextBox Text30{*this, "Text30", input(kIX, kJointB + 1920, 960)};
  // footRestrained() closes this field without zeroing it, so a typed ratio is kept if the foot
  // becomes continuous again.
  model::TextBox Text45{*this, "Text45", input(kThirdX, kJointB + 1920, 720, "0.2")};
  model::TextBox Text31{*this, "Text31", result(kRatioX, kJointB + 1920, 900)};
  model::TextBox Text46{*this, "Text46", input(kZX, kJointB + 1920, 840)};
  model::Label Label43{*this, "Label43", labelAt(kMemberX, kJointB + 2310, 960, "Sum(I/L)b=")};
  model::TextBox Text33{*this, "Text33", result(kLX, kJointB + 2280, 840)};
  model::Label Label44{*this, "Label44", labelAt(kIX, kJointB + 2310, 960, "Sum(I/L)c=")};
  model::TextBox Text34{*this, "Text34", result(kThirdX, kJointB + 2280, 720)};
  model::Label Label45{*this, "Label45", labelAt(kRatioX, kJointB + 2310, 420, "GB=")};
  // Filled for every kind of foot, unlike the I/L ratios and sums of joint B: with a pinned or
  // fixed foot GB still comes from effectiveLength().
  model::TextBox Text32{*this, "Text32", result(kRatioX + 420, kJointB + 2280, 840)};
  model::Label Label65{*this, "Label65", labelAt(kAngleX - 300, kJointB + 2310, 1080, "MPc/MPb=")};
  model::TextBox Text49{*this, "Text49", model::Props{}.at(kEndX, kJointB + 2280, 840, kField)};
  model::Line Line2{*this, "Line2", divider(2 * kJointB - 90)};

  // ---- joint check and results
  model::CheckBox Check1{
      *this, "Check1",
      model::Props{.caption = "joint calculation", .value = 1}.at(kJointX, 5640, 1800, kField)};
  model::Label Label46{*this, "Label46", labelAt(2040, 5670, 1200, "Fyc(kg/cm2)=")};
  model::TextBox Text50{*this, "Text50", input(3240, 5640, 840, "2400")};
  model::Label Label49{*this, "Label49", labelAt(4200, 5670, 1200, "Fyb(kg/cm2)=")};
  model::TextBox Text53{*this, "Text53", input(5400, 5640, 840, "2400")};
  model::Label Label50{*this, "Label50", labelAt(kJointX, 6090, 360, "K=")};
  // Holds the chart K; the code K is in Text51. Both fields carry the caption "K=", so the label
  // after each tells them apart.
  model::TextBox Text35{*this, "Text35", model::Props{}.at(480, 6060, 840, kField)};
  model::Label Label51{*this, "Label51", labelAt(1380, 6090, 1560, "روابط پايداري سازه", true)};
  model::Label Label52{*this, "Label52", labelAt(3120, 6090, 360, "K=")};
  model::TextBox Text51{*this, "Text51", model::Props{}.at(3480, 6060, 840, kField)};
  model::Label Label53{*this, "Label53", labelAt(4380, 6090, 1560, "مبحث 10 92 و 01", true)};
  // The master column's area, for the compressive stress dialog only.
  model::TextBox Text52{*this, "Text52",
                        model::Props{.visible = false}.at(6300, 6060, 840, kField)};
  model::CommandButton Command1{*this, "Command1", button(kJointX, "Calculate K")};
  // Waits for a code K: without one the compressive stress would be worked out for none.
  model::CommandButton Command4{*this, "Command4", button(1740, "Cal Fa (Fcre)").disabled()};
  model::CommandButton Command2{*this, "Command2", button(3360, "ALL Same..!")};
  model::CommandButton Command3{*this, "Command3", button(4980, "Side Same")};
  // Dividers between the field columns.
  model::Line Line3{*this, "Line3", column(kLX - 60)};
  model::Line Line4{*this, "Line4", column(kIX - 50)};
  model::Line Line5{*this, "Line5", column(kThirdX - 30)};
  model::Line Line6{*this, "Line6", column(kRatioX - 30)};
  // The offsets place each line in the gap between two columns of fields: here the ratio fields
  // end at 5340 and the Z fields start at 5400, so the line runs at 5370.
  model::Line Line7{*this, "Line7", column(kZX - 30)};
  model::Line Line8{*this, "Line8", column(kAngleX - 30)};
  model::Line Line9{*this, "Line9", column(kEndX - 30)};
  model::Line Line10{*this, "Line10", column(kSketchX - 60)};

  // ---- frame sketch: the column, the beams at both joints, covers over absent members and
  // symbols at the ends
  static constexpr int kColumnX = 11220, kJointAY = 1080, kJointBY = 2880;
  static constexpr int kBeamLeft = 10200, kBeamRight = 12240;
  static constexpr int kColumnTop = 240, kColumnBottom = 3720;
  model::Line Line11{*this, "Line11",
                     sketchLine(kColumnX, kColumnTop, kColumnX, kColumnBottom, kLightBlue)};
  model::Line Line12{*this, "Line12",
                     sketchLine(kBeamLeft, kJointAY, kBeamRight, kJointAY, kLightBlue)};
  model::Line Line13{*this, "Line13",
                     sketchLine(kBeamLeft, kJointBY, kBeamRight, kJointBY, kLightBlue)};
  model::Label Label47{*this, "Label47", labelAt(kColumnX + 90, kJointAY - 300, 240, "A")};
  model::Label Label48{*this, "Label48", labelAt(kColumnX + 90, kJointBY - 300, 240, "B")};
  // A cover is drawn in the colour of the form, so making it visible blanks the blue line beneath
  // it. It stops 15 short of the joint, at 1080 - 15 = 1065, to leave the beam through the joint
  // untouched. It has to be painted after the blue line to hide it.
  model::Line Line16{*this, "Line16",
                     sketchLine(kColumnX, kColumnTop, kColumnX, kJointAY - 15, kCover, false)};
  model::Line Line15{*this, "Line15",
                     sketchLine(kBeamLeft, kJointAY, kColumnX - 15, kJointAY, kCover, false)};
  model::Line Line17{*this, "Line17",
                     sketchLine(kBeamLeft, kJointBY, kColumnX - 15, kJointBY, kCover, false)};
  model::Line Line14{*this, "Line14",
                     sketchLine(kColumnX, kJointBY + 15, kColumnX, kColumnBottom, kCover, false)};
  // Image1 and Image2 share one place; footRestrained() shows one and hides the other, and
  // footContinuous() hides both.
  model::Image Image1{*this, "Image1", symbol(kColumnX, kJointBY, kFixedSupport)};
  model::Image Image2{*this, "Image2", symbol(kColumnX, kJointBY, kPinnedSupport)};
  // Each beam end holds a fixed and a simple symbol on the same spot; at most one is visible, as
  // the far-end handlers set both on every click.
  model::Image Image3{*this, "Image3", symbol(kBeamRight, kJointAY, kFixedEndRight)};
  model::Image Image4{*this, "Image4", symbol(kBeamRight, kJointAY, kSimpleEnd)};
  model::Image Image5{*this, "Image5", symbol(kBeamLeft, kJointAY, kFixedEndLeft)};
  model::Image Image6{*this, "Image6", symbol(kBeamLeft, kJointAY, kSimpleEnd)};
  model::Image Image7{*this, "Image7", symbol(kBeamRight, kJointBY, kFixedEndRight)};
  model::Image Image8{*this, "Image8", symbol(kBeamRight, kJointBY, kSimpleEnd)};
  model::Image Image9{*this, "Image9", symbol(kBeamLeft, kJointBY, kFixedEndLeft)};
  model::Image Image10{*this, "Image10", symbol(kBeamLeft, kJointBY, kSimpleEnd)};

  // ---- column foot and connection condition
  model::Frame Frame5{*this, "Frame5",
                      model::Props{.caption = " B-گره پاي ستون", .rightToLeft = true}.at(
                          kSketchX, 3960, 2880, 1080)};
  // Gates joint B: requiredInputMissing() asks for that joint's fields only while this option is
  // set, and the arrangement handlers check it before reopening the left beam there.
  model::OptionButton Option11{*this, "Option11", stacked(Frame5, 0, 0, "ستون ممتد ", true)};
  model::OptionButton Option10{*this, "Option10", stacked(Frame5, 0, 1, "تکيه گاه ساده")};
  model::OptionButton Option9{*this, "Option9", stacked(Frame5, 0, 2, "تکيه گاه گيردار")};
  model::Frame Frame6{
      *this, "Frame6",
      model::Props{.caption = "شرايط اتصال", .rightToLeft = true}.at(kSketchX, 5160, 2880, 1080)};
  model::OptionButton Option16{*this, "Option16", stacked(Frame6, 0, 0, "تير بالا يكي")};
  model::OptionButton Option17{*this, "Option17", stacked(Frame6, 0, 1, "حذف ستون آخر")};
  model::OptionButton Option18{*this, "Option18", stacked(Frame6, 0, 2, "تير پايين يكي")};
  // The captions count down the first column: "1+2" joins the arrangements of Option16 and
  // Option17, and "1+3" those of Option16 and Option18.
  model::OptionButton Option20{*this, "Option20", stacked(Frame6, 1, 0, "1+2")};
  model::OptionButton Option21{*this, "Option21", stacked(Frame6, 1, 1, "1+3")};
  // The only arrangement under which missing data is looked for, as the others leave zeros on
  // purpose.
  model::OptionButton Option19{*this, "Option19", stacked(Frame6, 1, 2, "هيچكدام", true)};

  // The fields as the calculation reads them.
  EffectiveLengthInput readInput();

 private:
  // Height of a field, 60 more than a label's 255, which is why a label is placed 30 lower than
  // the field beside it.
  static constexpr int kField = 315;
  static constexpr model::Color kLightBlue = 0xFFC080;
  // Has to equal the form's background, or the covers would show as lines of their own.
  static constexpr model::Color kCover = model::kButtonFace;

  static model::Props labelAt(int left, int top, int width, const char* text, bool persian = false);
  static model::Props input(int left, int top, int width, const char* text = "");
  static model::Props result(int left, int top, int width);
  static model::Props angle(int top);
  static model::Props endFrame(int top);
  static model::Props endOption(model::Control& frame, int position, const char* text,
                                bool chosen = false);
  static model::Props stacked(model::Control& frame, int column, int row, const char* text,
                              bool chosen = false);
  static model::Props button(int left, const char* text);
  static model::Props divider(int top);
  static model::Props column(int left);
  static model::Props sketchLine(int x1, int y1, int x2, int y2, model::Color c,
                                 bool visible = true);
  static model::Props symbol(int x, int y, const char* picture);

  // Returns true at the first required field that reads 0. calculate() calls it before
  // negativeInput(), and either one stops the calculation.
  bool requiredInputMissing();
  bool negativeInput();
  void calculate();
  void toForm11();
  void jointCheckClicked();

  // Arrangement options and the copy buttons.
  void footRestrained(bool pinned);
  void footContinuous();
  void oneBeamAtA();
  void noColumnAbove();
  void oneBeamAtB();
  void oneBeamAtANoColumnAbove();
  void oneBeamAtBoth();
  void allMembers();
  // Acts on the arrangement chosen at the moment of the click; one with no branch, such as
  // Option17, copies nothing.
  void allSame();
  // Keeps left and right apart: joint B's beams come from the same side of joint A. With Option21
  // it does the same as allSame().
  void sideSame();
  // Opens or closes fields without changing their values, as do the two below; since closed fields
  // are still read, zeroing is left to the caller.
  void masterColumnEnabled(bool on);
  void leftBeamAEnabled(bool on);
  void leftBeamBEnabled(bool on);
};

}  // namespace drenmak
