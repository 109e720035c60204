/*
 * Lays the dialog out as data: the controls are members whose initialisers give caption, row and
 * frame, with kIn placing the input rows and kOut the result rows. The calculation itself is in
 * link_beam_calc, where checkLink has to accept an input before linkBeam may run on it. linkBeam
 * answers in kgf and cm while several fields here are labelled in ton and ton-metres, so those
 * values need converting on their way to the dialog.
 */
#pragma once
// The link beam of an eccentrically braced frame: the link's plastic capacities, length
// limits, stiffness and type, its yield rotation and the rotation it reaches under the storey
// rotation, and the spacing of its web stiffeners. The section comes from the profile picker
// ("Stahl") or from the section check ("PG"). Opened by the eccentric-brace menu.

#include "app/form.h"
#include "app/layout.h"
#include "bracing/link_beam_calc.h"

namespace drenmak {

// Member initialisers run in declaration order, and in() and out() refer to Frame1 and Frame2.
// Each frame therefore has to stay above the controls placed in it; a control moved above its
// frame would use an object that is not yet constructed.
class Form43 final : public Form {
 public:
  explicit Form43(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Goes with an axial ratio above 1, that is Pu over Fy As; a ratio of exactly 1 still passes
  // checkLink.
  static constexpr const char* kAxialText = "Pu>Pc !";
  // An axial force can scale the shear limit es by 1.15 - 0.3 ro. At ro = 3.8 that factor is down
  // to 0.01 and it reaches zero near 3.83, so larger values are refused.
  static constexpr const char* kRhoText = "ro > 3.8 --> es = 0 !";
  static constexpr const char* kExceededText =
      " !!دوران نهايي تير لينک از حداکثر مجاز بيشتر شده است";
  static constexpr const char* kRotationText = "= دوران نهايي تير لينک";
  // Fits only a flexural link of at least 5 Mp / Vp: linkBeam asks for stiffeners on shear and
  // intermediate links whatever their rotation.
  static constexpr const char* kNoStiffenerText = "Not Need !";
  // The flange width is not among the inputs: the place is named.
  static constexpr const char* kEndStiffenerText = "1.5 bf";
  static constexpr const char* kPicture = "link_beam.link";

  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- Inputs
  model::Frame Frame1{*this, "Frame1", frame("Inputs", kMargin, kIn, kInRows)};
  model::Label Label1{*this, "Label1", in(kIn.caption(0, "db="))};
  // The full depth, from which linkBeam takes both flanges: db = 30, tf = 1 and tw = 0.8 leave a
  // web of 28 x 0.8 = 22.4 cm2.
  model::TextBox Text1{*this, "Text1", in(kIn.field(0, ""))};
  model::Label Label2{*this, "Label2", in(kIn.unit(0, "cm"))};
  model::Label Label3{*this, "Label3", in(kIn.caption(1, "As="))};
  // Required even without an axial force, because Fy As is the divisor of the axial ratio.
  model::TextBox Text21{*this, "Text21", in(kIn.field(1, ""))};
  model::Label Label4{*this, "Label4", in(kIn.unit(1, "cm2"))};
  model::Label Label5{*this, "Label5", in(kIn.caption(2, "tf="))};
  model::TextBox Text2{*this, "Text2", in(kIn.field(2, ""))};
  model::Label Label6{*this, "Label6", in(kIn.unit(2, "cm"))};
  model::Label Label7{*this, "Label7", in(kIn.caption(3, "tw="))};
  model::TextBox Text3{*this, "Text3", in(kIn.field(3, ""))};
  model::Label Label8{*this, "Label8", in(kIn.unit(3, "cm"))};
  model::Label Label9{*this, "Label9", in(kIn.caption(4, "Ix="))};
  model::TextBox Text4{*this, "Text4", in(kIn.field(4, ""))};
  model::Label Label10{*this, "Label10", in(kIn.unit(4, "cm4"))};
  model::Label Label11{*this, "Label11", in(kIn.caption(5, "Zx="))};
  model::TextBox Text5{*this, "Text5", in(kIn.field(5, ""))};
  model::Label Label12{*this, "Label12", in(kIn.unit(5, "cm3"))};
  model::Label Label13{*this, "Label13", in(kIn.caption(6, "E="))};
  model::TextBox Text6{*this, "Text6", in(kIn.field(6, "2040000"))};
  model::Label Label14{*this, "Label14", in(kIn.unit(6, "kg/cm2"))};
  model::Label Label15{*this, "Label15", in(kIn.caption(7, "G="))};
  model::TextBox Text7{*this, "Text7", in(kIn.field(7, "785000"))};
  model::Label Label16{*this, "Label16", in(kIn.unit(7, "kg/cm2"))};
  model::Label Label17{*this, "Label17", in(kIn.caption(8, "Fy="))};
  model::TextBox Text8{*this, "Text8", in(kIn.field(8, "2400"))};
  model::Label Label18{*this, "Label18", in(kIn.unit(8, "kg/cm2"))};
  model::Label Label19{*this, "Label19", in(kIn.caption(9, "e="))};
  // Unlike db or tw this may be 0, and linkBeam then uses es as the length. The result is a shear
  // link, since es is at most 1.6 Mp / Vp.
  model::TextBox Text20{*this, "Text20", in(kIn.field(9, ""))};
  model::Label Label20{*this, "Label20", in(kIn.unit(9, "cm"))};
  model::Label Label21{*this, "Label21", in(kIn.note(9, "طول لينک ", true))};
  model::Label Label22{*this, "Label22", in(kIn.caption(10, "Pu="))};
  model::TextBox Text9{*this, "Text9", in(kIn.field(10, ""))};
  model::Label Label23{*this, "Label23", in(kIn.unit(10, "Ton"))};
  model::Label Label24{*this, "Label24", in(kIn.note(10, "نيروي محوري ", true))};
  // Vu counts only with an axial force; it and its labels are enabled while Pu > 0.
  model::Label Label25{*this, "Label25", in(kIn.caption(11, "Vu=").disabled())};
  // linkBeam reads Vu solely for ro. With Vu = 0 it takes ro as 0, and es keeps its full 1.6 Mp /
  // Vp.
  model::TextBox Text22{*this, "Text22", in(kIn.field(11, "").disabled())};
  model::Label Label26{*this, "Label26", in(kIn.unit(11, "Ton").disabled())};
  model::Label Label27{*this, "Label27", in(kIn.note(11, "نيروي برشي ", true).disabled())};
  model::Label Label28{*this, "Label28", in(kIn.caption(12, "L="))};
  // Ties the two rotations together: the link turns by the storey rotation times L / e. With L =
  // 600 and e = 100, a storey rotation of 0.01 becomes 0.06 in the link.
  model::TextBox Text24{*this, "Text24", in(kIn.field(12, ""))};
  model::Label Label29{*this, "Label29", in(kIn.unit(12, "cm"))};
  model::CommandButton Command2{*this, "Command2", button(0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", button(1, "PG")};
  model::CommandButton Command1{*this, "Command1", button(2, "Cal")};

  // ---- Outputs
  model::Frame Frame2{*this, "Frame2", frame("Outputs", kOutLeft, kOut, kOutRows)};
  model::Label Label30{*this, "Label30", out(kOut.caption(0, "Vp="))};
  model::TextBox Text10{*this, "Text10", result(0)};
  model::Label Label31{*this, "Label31", out(kOut.unit(0, "Ton"))};
  model::Label Label32{*this, "Label32", out(kOut.note(0, "برش پلاستيک مقطع", true))};
  model::Label Label33{*this, "Label33", out(kOut.caption(1, "Ks="))};
  model::TextBox Text11{*this, "Text11", result(1)};
  model::Label Label34{*this, "Label34", out(kOut.unit(1, "kgf/cm"))};
  model::Label Label35{*this, "Label35", out(kOut.note(1, "سختي برشي", true))};
  model::Label Label36{*this, "Label36", out(kOut.caption(2, "Kb="))};
  model::TextBox Text12{*this, "Text12", result(2)};
  model::Label Label37{*this, "Label37", out(kOut.unit(2, "kgf/cm"))};
  model::Label Label38{*this, "Label38", out(kOut.note(2, "سختي خمشي", true))};
  model::Label Label39{*this, "Label39", out(kOut.caption(3, "Ke="))};
  // Shear and bending act as springs in series, Ks Kb / (Ks + Kb), so Ke is below the smaller one:
  // 300000 and 600000 give 200000.
  model::TextBox Text13{*this, "Text13", result(3)};
  model::Label Label40{*this, "Label40", out(kOut.unit(3, "kgf/cm"))};
  model::Label Label41{*this, "Label41", out(kOut.note(3, "سختي تير پيوند", true))};
  // A Greek symbol and its suffix are two labels on one row; q is the key for theta, and D two
  // rows below the key for delta.
  model::Label Label42{*this, "Label42", greek(4, "q")};
  model::Label Label43{*this, "Label43", suffix(4, "y=")};
  model::TextBox Text14{*this, "Text14", result(4)};
  model::Label Label44{*this, "Label44", out(kOut.unit(4, "rad"))};
  model::Label Label45{*this, "Label45", out(kOut.note(4, "زاويه دوران تسليم", true))};
  model::Label Label46{*this, "Label46", out(kOut.caption(5, "Mpv="))};
  // Vp e / 2, so it grows with the link length while Mp does not. Going from kgf.cm to Ton.m takes
  // a division by 100000.
  model::TextBox Text15{*this, "Text15", result(5)};
  model::Label Label47{*this, "Label47", out(kOut.unit(5, "Ton.m"))};
  model::Label Label48{*this, "Label48", out(kOut.note(5, "ممان پلاستيک برشي", true))};
  model::Label Label49{*this, "Label49", greek(6, "D")};
  model::Label Label50{*this, "Label50", suffix(6, "y=")};
  // The yield rotation times the link length: 0.004 rad over 100 cm is 0.4 cm.
  model::TextBox Text16{*this, "Text16", result(6)};
  model::Label Label51{*this, "Label51", out(kOut.unit(6, "cm"))};
  model::Label Label52{*this, "Label52", out(kOut.note(6, "تغييرمکان تسليم", true))};
  model::Label Label53{*this, "Label53", out(kOut.caption(7, "Mp="))};
  model::TextBox Text17{*this, "Text17", result(7)};
  model::Label Label54{*this, "Label54", out(kOut.unit(7, "Ton.m"))};
  model::Label Label55{*this, "Label55", out(kOut.note(7, "ممان پلاستيک مقطع", true))};
  model::Label Label56{*this, "Label56", out(kOut.caption(8, "Pu/Pc="))};
  model::TextBox Text23{*this, "Text23", result(8)};
  model::Label Label57{*this, "Label57", out(kOut.note(8, "نسبت نيرو به ظرفيت کششي", true))};
  model::Label Label58{*this, "Label58", out(kOut.caption(9, "es="))};
  model::TextBox Text18{*this, "Text18", result(9)};
  model::Label Label59{*this, "Label59", out(kOut.unit(9, "cm"))};
  model::Label Label60{*this, "Label60", out(kOut.note(9, "طول لينک برشي", true))};
  model::Label Label61{*this, "Label61", out(kOut.caption(10, "eb="))};
  // 2.6 Mp / Vp, without the ro correction that es can get. A longer link is flexural; one between
  // 1.6 and 2.6 Mp / Vp is intermediate.
  model::TextBox Text26{*this, "Text26", result(10)};
  model::Label Label62{*this, "Label62", out(kOut.unit(10, "cm"))};
  model::Label Label63{*this, "Label63", out(kOut.note(10, "طول لينک خمشي", true))};
  model::Label Label64{*this, "Label64", out(kOut.caption(11, "S="))};
  // The spacing narrows as the link rotation grows. linkBeam finds no S for a flexural link, whose
  // answer is one of the stiffener texts instead.
  model::TextBox Text19{*this, "Text19", result(11)};
  model::Label Label65{*this, "Label65", out(kOut.unit(11, "cm"))};
  model::Label Label66{*this, "Label66", out(kOut.note(11, "فواصل سخت کننده ها", true))};
  model::Label Label67{*this, "Label67", greek(12, "q").withFore(kDarkRed)};
  model::Label Label68{*this, "Label68", suffix(12, "u=").withFore(kDarkRed)};
  // The storey rotation: typed, or filled with the one that gives the rotation limit.
  model::TextBox Text25{*this, "Text25", out(kOut.field(12, "").withBack(model::kWhite))};
  model::Label Label69{*this, "Label69", out(kOut.unit(12, "rad"))};
  model::Label Label70{*this, "Label70", out(kOut.note(12, " دوران مجاز يا موجود طبقه", true))};

  // ---- The illustration with its two notes on two-sided stiffeners
  model::PictureBox Picture1{*this, "Picture1", picture()};
  // The notes state one rule with two depth limits, 60 and 65 cm, for two years of the code.
  // linkBeam does not compare db with either, so the choice of two-sided stiffeners is left to the
  // user.
  model::Label Label71{
      *this, "Label71",
      pictureNote(0, "مبحث 10 سال 92 : ارتفاع تير بيش از 60 سانت-> سخت کننده دوطرفه", kBlue)};
  model::Label Label72{
      *this, "Label72",
      pictureNote(1, "مبحث 10 سال 01 : ارتفاع تير بيش از 65 سانت-> سخت کننده دوطرفه", model::kRed)};

 private:
  // Colours keep red in the low byte and blue in the high one, so 0xFF0000 is blue and not red.
  static constexpr model::Color kDarkRed = 0x0000C0;
  static constexpr model::Color kBlue = 0xFF0000;
  static constexpr int kMargin = 120;
  static constexpr RowLayout kIn{
      .captionWidth = 600, .noteWidth = 1320, .margin = 240, .fieldWidth = 1020, .unitWidth = 660};
  // The fields take rows 0 to 12, which leaves the height of one more row inside the frame.
  static constexpr int kInRows = 14;
  static constexpr RowLayout kOut{
      .captionWidth = 780, .noteWidth = 2460, .margin = 240, .fieldWidth = 1200, .unitWidth = 720};
  static constexpr int kOutRows = 13;
  // Built from the constants above, so a wider input column moves the results and widens the
  // dialog with no other edit.
  static constexpr int kOutLeft = kMargin + kIn.width() + kMargin;
  static constexpr int kWidth = kOutLeft + kOut.width() + kMargin;
  static constexpr int kPictureTop = kMargin + kIn.height(kInRows) + kMargin;
  static constexpr int kPictureHeight = 2400;

  static model::Props frame(const char* caption, int left, const RowLayout& l, int rows);
  // Not static, unlike frame(), because it needs this dialog's own Frame1 as the parent.
  model::Props in(model::Props p) { return p.inside(Frame1); }
  model::Props out(model::Props p) { return p.inside(Frame2); }
  model::Props button(int place, const char* caption);
  model::Props result(int row);
  model::Props greek(int row, const char* letter);
  model::Props suffix(int row, const char* text);
  static model::Props picture();
  model::Props pictureNote(int line, const char* caption, model::Color colour);

  void check();
  void axialChanged();
  void sectionChanged();
  // linkBeam takes a nonzero theta as typed, so a computed value written into Text25 has to be
  // told apart from the user's own.
  bool thetaComputed_ = false;
};

}  // namespace drenmak
