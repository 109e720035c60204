/*
 * Collects the splice data in a left-hand frame and shows the results in a right-hand one, with
 * the text boxes holding the values between steps. Command1 runs calculate, which reads the input
 * boxes into a ColumnSpliceInputs, passes them to columnSplice and writes the rounded results to
 * the output boxes. It then enables the two bolt buttons, which store a code in Text38 and open
 * the bolt checks. Members are initialised in declaration order, so a frame has to stay above the
 * controls placed in it.
 */
#pragma once
// The column splice: two pairs of plates welded across the joint of a column, sized for the part
// of the column's expected plastic moments that they carry, for the shear those moments give and
// for a least share of the axial force; then the welds of each plate. The section check fills it
// from a box column; each "Bolt" hands one plate force to the bolt checks.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form35 final : public Form {
 public:
  explicit Form35(Program& program);

  // calculate shows this text and leaves the outputs unwritten when columnSpliceRefused turns the
  // inputs down.
  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // The constructor registers the sketch under this key and picture() asks for it by the same key,
  // so both must use this constant.
  static constexpr const char* kSplicePicture = "column_splice.splice";

  model::Frame Frame1{*this, "Frame1", frame(0, "Inputs")};
  model::Label Label1{*this, "Label1", in(kIn.caption(0, "Fy="))};
  // Fy of the column goes into the plastic moments, while Text37 beside it is the plate's Fyp,
  // which sets the plate thicknesses. With 2400 in each, the moments use 1.15 * 2400 = 2760 and
  // the plates 0.9 * 2400 = 2160 kgf/cm2.
  model::TextBox Text10{*this, "Text10", in(kIn.field(0, "2400"))};
  model::TextBox Text37{*this, "Text37", in(second(0, "2400"))};
  model::Label Label2{*this, "Label2", in(kIn.note(0, "Kgf/cm2"))};
  model::Label Label3{*this, "Label3", in(kIn.caption(1, "Zx="))};
  // Zx = 1000 with Ry = 1.15 and Fy = 2400 gives Mpx = 2,760,000 kgf.cm, or 27.6 ton.m.
  model::TextBox Text24{*this, "Text24", in(kIn.field(1, ""))};
  model::Label Label4{*this, "Label4", in(kIn.unit(1, "cm3"))};
  model::Label Label5{*this, "Label5", in(kIn.caption(2, "Zy="))};
  model::TextBox Text9{*this, "Text9", in(kIn.field(2, ""))};
  model::Label Label6{*this, "Label6", in(kIn.unit(2, "cm3"))};
  // The column's inertias come only from the section check and take no part in the sizing.
  model::Label Label7{*this, "Label7", in(kIn.caption(3, "Ix="))};
  model::TextBox Text3{*this, "Text3", in(kIn.field(3, "").withBack(model::kGrey).disabled())};
  model::Label Label8{*this, "Label8", in(kIn.unit(3, "cm4"))};
  model::Label Label9{*this, "Label9", in(kIn.caption(4, "Iy="))};
  model::TextBox Text4{*this, "Text4", in(kIn.field(4, "").withBack(model::kGrey).disabled())};
  model::Label Label10{*this, "Label10", in(kIn.unit(4, "cm4"))};
  model::Label Label11{*this, "Label11", in(kIn.caption(5, "H="))};
  // The height is in metres and is multiplied by 100 in the shear formula: Mpx = 2,760,000 kgf.cm
  // over 3 m gives Vuy = 2 * 2,760,000 / 300 = 18,400 kgf.
  model::TextBox Text11{*this, "Text11", in(kIn.field(5, "3"))};
  model::Label Label12{*this, "Label12", in(kIn.unit(5, "m"))};
  // Each share row: the starting share of the moment, then the least share of the axial force.
  model::Label Label13{*this, "Label13", in(kIn.caption(6, "Qx="))};
  // This only seeds the first pass. The settled share appears in Text21 and is not written back
  // here.
  model::TextBox Text1{*this, "Text1", in(kIn.field(6, "0.2"))};
  // Lower bound for the force in one x plate: 0.25 with Pu = 100 ton keeps Tx at 25 ton or more,
  // even if the moment needs less.
  model::TextBox Text35{*this, "Text35", in(second(6, "0.25"))};
  model::Label Label14{*this, "Label14", in(kIn.caption(7, "Qy="))};
  model::TextBox Text2{*this, "Text2", in(kIn.field(7, "0.2"))};
  model::TextBox Text36{*this, "Text36", in(second(7, "0.25"))};
  model::Label Label15{*this, "Label15", in(kIn.caption(8, "Ry="))};
  model::TextBox Text15{*this, "Text15", in(kIn.field(8, "1.15"))};
  model::Label Label16{*this, "Label16", in(kIn.caption(9, "hx="))};
  // hx sets the width of the x plates but the lever arm of the y plates, which is hx + ty; hy
  // works the other way round.
  model::TextBox Text5{*this, "Text5", in(kIn.field(9, ""))};
  model::Label Label17{*this, "Label17", in(kIn.unit(9, "cm"))};
  model::Label Label18{*this, "Label18", in(kIn.caption(10, "hy="))};
  model::TextBox Text6{*this, "Text6", in(kIn.field(10, ""))};
  model::Label Label19{*this, "Label19", in(kIn.unit(10, "cm"))};
  model::Label Label20{*this, "Label20", in(kIn.caption(11, "Sx="))};
  // Taken off at both ends of the face: hx = 40 and Sx = 2 leave Bx = 36 cm. Input that leaves no
  // width is refused.
  model::TextBox Text7{*this, "Text7", in(kIn.field(11, "2"))};
  model::Label Label21{*this, "Label21", in(kIn.unit(11, "cm"))};
  model::Label Label22{*this, "Label22", in(kIn.caption(12, "Sy="))};
  model::TextBox Text23{*this, "Text23", in(kIn.field(12, "2"))};
  model::Label Label23{*this, "Label23", in(kIn.unit(12, "cm"))};
  model::Label Label24{*this, "Label24", in(kIn.caption(13, "E="))};
  // A click writes Fue into Text16, 4200 for the first entry and 4900 for the second, replacing a
  // value typed there.
  model::ComboBox Combo1{*this, "Combo1", in(electrodes())};
  model::Label Label25{*this, "Label25", in(kIn.note(13, "الکترود", true))};
  model::Label Label26{*this, "Label26", in(kIn.caption(14, "Fue="))};
  model::TextBox Text16{*this, "Text16", in(kIn.field(14, "4200"))};
  model::Label Label27{*this, "Label27", in(kIn.unit(14, "Kgf/cm2"))};
  model::Label Label28{*this, "Label28", in(kIn.caption(15, "aw="))};
  // The defaults give Fw = 0.707 * 1.5 * 4200 * 0.75 * 0.45, about 1503 kgf per cm of weld.
  model::TextBox Text17{*this, "Text17", in(kIn.field(15, "1.5"))};
  model::Label Label29{*this, "Label29", in(kIn.unit(15, "cm"))};
  model::Label Label30{*this, "Label30", in(kIn.caption(16, "Qw="))};
  model::TextBox Text18{*this, "Text18", in(kIn.field(16, "0.75"))};
  // Ticking writes 1.0 into Text18 and clearing writes 0.75; the calculation reads Text18, not
  // this box.
  model::CheckBox Check1{*this, "Check1", in(editionBox())};
  model::Label Label31{*this, "Label31", in(kIn.note(16, "ضريب بازرسي", true))};
  model::Label Label32{*this, "Label32", in(kIn.caption(17, "Pu="))};
  // Entered in tons and multiplied by 1000 in the calculation. Zero is accepted: the least forces
  // become 0 and the moments alone decide Tx and Ty.
  model::TextBox Text25{*this, "Text25", in(kIn.field(17, ""))};
  model::Label Label33{*this, "Label33", in(kIn.unit(17, "ton"))};
  model::CommandButton Command1{*this, "Command1", in(button(18, 0, "Cal"))};
  model::CommandButton Command4{*this, "Command4", in(button(18, 1, "?"))};

  model::Frame Frame2{*this, "Frame2", frame(1, "Outputs")};
  model::Label Label34{*this, "Label34", out(kOut.caption(0, "Bx="))};
  // Rounded to whole centimetres for display only; the thicknesses and welds are worked out with
  // the unrounded width.
  model::TextBox Text8{*this, "Text8", out(result(0))};
  model::Label Label35{*this, "Label35", out(kOut.unit(0, "cm"))};
  model::Label Label36{*this, "Label36", out(kOut.caption(1, "tx="))};
  // The passes end once neither thickness grows by more than 1 percent; the shear thickness is
  // compared afterwards and replaces a smaller result.
  model::TextBox Text12{*this, "Text12", out(result(1))};
  model::Label Label37{*this, "Label37", out(kOut.unit(1, "cm"))};
  model::Label Label38{*this, "Label38", out(kOut.caption(2, "By="))};
  model::TextBox Text13{*this, "Text13", out(result(2))};
  model::Label Label39{*this, "Label39", out(kOut.unit(2, "cm"))};
  model::Label Label40{*this, "Label40", out(kOut.caption(3, "ty="))};
  model::TextBox Text14{*this, "Text14", out(result(3))};
  model::Label Label41{*this, "Label41", out(kOut.unit(3, "cm"))};
  model::Label Label42{*this, "Label42", out(kOut.caption(4, "Qx="))};
  // The part of Mpx left to the y plates; the x plates carry the rest. A share of 0.2 on 27.6
  // ton.m makes Mpxd 22.08 ton.m.
  model::TextBox Text21{*this, "Text21", out(result(4))};
  model::Label Label43{*this, "Label43", out(kOut.caption(5, "Qy="))};
  model::TextBox Text22{*this, "Text22", out(result(5))};
  model::Label Label44{*this, "Label44", out(kOut.caption(6, "Mpxd="))};
  model::TextBox Text26{*this, "Text26", out(result(6))};
  model::Label Label45{*this, "Label45", out(kOut.unit(6, "ton.m"))};
  model::Label Label46{*this, "Label46", out(kOut.caption(7, "Mpyd="))};
  model::TextBox Text27{*this, "Text27", out(result(7))};
  model::Label Label47{*this, "Label47", out(kOut.unit(7, "ton.m"))};
  model::Label Label48{*this, "Label48", out(kOut.caption(8, "Vux="))};
  // Shear along x comes from the moment about the other axis, Mpy, and Vuy likewise from Mpx.
  model::TextBox Text28{*this, "Text28", out(result(8))};
  model::Label Label49{*this, "Label49", out(kOut.unit(8, "ton"))};
  model::Label Label50{*this, "Label50", out(kOut.caption(9, "Vuy="))};
  model::TextBox Text29{*this, "Text29", out(result(9))};
  model::Label Label51{*this, "Label51", out(kOut.unit(9, "ton"))};
  model::Label Label52{*this, "Label52", out(kOut.caption(10, "Tx="))};
  // Force in one plate of the pair: 2,208,000 kgf.cm over hy + tx = 41 cm gives about 53.85 ton,
  // unless the axial share is larger.
  model::TextBox Text30{*this, "Text30", out(result(10))};
  model::Label Label53{*this, "Label53", out(kOut.unit(10, "ton"))};
  // Disabled until calculate has written the results, since there is no plate force to hand on
  // before that.
  model::CommandButton Command2{*this, "Command2", out(kOut.button(10, 0, "Bolt").disabled())};
  model::Label Label54{*this, "Label54", out(kOut.caption(11, "Ty="))};
  model::TextBox Text31{*this, "Text31", out(result(11))};
  model::Label Label55{*this, "Label55", out(kOut.unit(11, "ton"))};
  model::CommandButton Command3{*this, "Command3", out(kOut.button(11, 0, "Bolt").disabled())};
  model::Label Label56{*this, "Label56", out(kOut.caption(12, "Fw="))};
  model::TextBox Text32{*this, "Text32", out(result(12))};
  model::Label Label57{*this, "Label57", out(kOut.unit(12, "Kgf/cm2"))};
  model::Label Label58{*this, "Label58", out(kOut.caption(13, "Lx="))};
  // Shows 2 * Lx, the edge weld on both sides of the joint. For Tx = 75,000 kgf, Bx = 36 and Fw =
  // 1503, the search stops at Lx = 7, as 75,000 / 50 = 1500, and 14 is shown.
  model::TextBox Text19{*this, "Text19", out(result(13))};
  model::Label Label59{*this, "Label59", out(kOut.unit(13, "cm"))};
  model::Label Label60{*this, "Label60", out(kOut.caption(14, "Ly="))};
  model::TextBox Text20{*this, "Text20", out(result(14))};
  model::Label Label61{*this, "Label61", out(kOut.unit(14, "cm"))};
  model::Label Label62{*this, "Label62", out(kOut.caption(15, "fwx="))};
  model::TextBox Text33{*this, "Text33", out(result(15))};
  model::Label Label63{*this, "Label63", out(kOut.unit(15, "Kgf/cm2"))};
  model::Label Label64{*this, "Label64", out(kOut.caption(16, "fwy="))};
  model::TextBox Text34{*this, "Text34", out(result(16))};
  model::Label Label65{*this, "Label65", out(kOut.unit(16, "Kgf/cm2"))};
  // Which plate force the bolt checks take: "1" Tx, "2" Ty.
  model::TextBox Text38{*this, "Text38", out(kOut.field(17, "").hidden())};

  model::PictureBox Picture1{*this, "Picture1", picture()};

 private:
  // Both frames share this height. The inputs fill rows 0 to 18, the buttons being last, so
  // another input row needs a larger count.
  static constexpr int kRows = 19;
  static constexpr RowLayout kIn{
      .captionWidth = 540, .noteWidth = 1200, .margin = 240, .fieldWidth = 900, .unitWidth = 960};
  static constexpr RowLayout kOut{
      .captionWidth = 660, .noteWidth = 840, .margin = 240, .fieldWidth = 1000, .unitWidth = 840};
  static constexpr int kGap = 120;
  static constexpr int kPictureHeight = 2400;

  // Default member initialisers may call this and use the constants above although they are
  // declared later, because the class is complete there.
  model::Props in(model::Props p) { return p.inside(Frame1); }
  model::Props out(model::Props p) { return p.inside(Frame2); }
  static model::Props frame(int place, const char* caption);
  static model::Props second(int row, const char* text);
  // The order of the list matters: the click handler picks Fue by index, not by the entry's text.
  static model::Props electrodes();
  static model::Props editionBox();
  static model::Props button(int row, int place, const char* text);
  static model::Props result(int row);
  static model::Props picture();

  // Refusal comes before columnSplice, whose weld search needs a positive Fw. The finite checks
  // come before the first write, so a failure there leaves no half-filled outputs.
  void calculate();
  // Text38 is set before the bolt checks are opened, so the code is already in place when they
  // start.
  void bolts(const char* code);
};

}  // namespace drenmak
