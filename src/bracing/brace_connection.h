/*
 * Turns the brace's section, steel and weld inputs into plate sizes in two stages, with the
 * controls themselves as the store of every value. A change of area, Fy or Ry refreshes the
 * tension, and Calculate then reads the inputs into one struct, refuses them or fills the output
 * frame, and enables the width box and the panel's button. An edit of the width reworks the weld
 * length and thickness at once. The panel's button works from the width and weld length on show,
 * so it has to follow Calculate. Unloading brings back one of two menus, chosen by a hidden flag.
 */
#pragma once
// The brace-end connection plate: the welds of a brace of two back-to-back channels to its
// plate, and the plate's width, length and thickness. From the main menu it is the middle
// connection of a concentric brace (the plate takes two brace ends); from the eccentric-brace
// menu it is the end of an eccentric brace, and its panel sizes the lower plate and its weld.
// "Stahl" takes the channel from the profile picker, "Bolt" hands the tension to the bolt checks.

#include "app/form.h"
#include "app/layout.h"
#include "bracing/brace_plate_calc.h"

namespace drenmak {

class Form37 final : public Form {
 public:
  // Text12 stands in both calculation() registrations, as a result of Command1 and a positive
  // input of Command4, which links the two stages.
  explicit Form37(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kWeldSizeText = " !بعد جوش مهاربند از ضخامت بال بيشتر شده است ";
  // The picture boxes take these names before the constructor body registers the sketches under
  // them, so both places must use the same constant.
  static constexpr const char* kPicture = "brace_connection.plate";
  static constexpr const char* kPanelPicture = "brace_connection.ebf";

  std::string inputErrorText() const override { return kInputErrorText; }

  // ---- Inputs
  model::Frame Frame1{*this, "Frame1", frame("Inputs", kTop, kInRows)};
  model::Label Label1{*this, "Label1", kIn.caption(0, "Fy=").inside(Frame1)};
  model::TextBox Text2{*this, "Text2", kIn.field(0, "2400").inside(Frame1)};
  model::Label Label2{*this, "Label2", unit(0, "kgf/cm2")};
  model::Label Label3{*this, "Label3", note(0, "تنش ورق و مقطع")};
  model::Label Label4{*this, "Label4", kIn.caption(1, "Area =").inside(Frame1)};
  model::TextBox Text1{*this, "Text1", kIn.field(1, "").inside(Frame1)};
  model::Label Label5{*this, "Label5", unit(1, "cm2")};
  model::Label Label6{*this, "Label6", note(1, "سطح تکي")};
  model::Label Label7{*this, "Label7", kIn.caption(2, "Q=").inside(Frame1)};
  // Check1 writes 1.0 here when ticked and 0.75 when cleared, over whatever was typed.
  model::TextBox Text3{*this, "Text3", kIn.field(2, "0.75").inside(Frame1)};
  model::Label Label8{*this, "Label8", note(2, "ضريب بازرسي جوش")};
  model::Label Label9{*this, "Label9", kIn.caption(3, "Fue=").inside(Frame1)};
  // E60 writes 4200 and E70 writes 4900; onLoad selects E70, so the text given here is not the one
  // to rely on.
  model::TextBox Text4{*this, "Text4", kIn.field(3, "4200").inside(Frame1)};
  model::Label Label10{*this, "Label10", unit(3, "kgf/cm2")};
  model::Label Label11{*this, "Label11", kIn.caption(4, "wb=").inside(Frame1)};
  model::TextBox Text7{*this, "Text7", kIn.field(4, "").inside(Frame1)};
  model::Label Label12{*this, "Label12", unit(4, "cm")};
  model::Label Label13{*this, "Label13", note(4, "ارتفاع مقطع مهاربند")};
  model::Label Label14{*this, "Label14", kIn.caption(5, "tf=").inside(Frame1)};
  model::TextBox Text29{*this, "Text29", kIn.field(5, "").inside(Frame1)};
  model::Label Label15{*this, "Label15", unit(5, "mm")};
  model::Label Label16{*this, "Label16", note(5, "ضخامت بال مهاربند")};
  model::Label Label17{*this, "Label17", kIn.caption(6, "Pt=").inside(Frame1)};
  // Rewritten on a change of the area, and on a change of Fy or Ry while the area is not 0. A
  // tension typed by hand lasts until then; clearing the area empties it.
  model::TextBox Text31{*this, "Text31", kIn.field(6, "").inside(Frame1)};
  model::Label Label18{*this, "Label18", unit(6, "ton")};
  model::Label Label19{*this, "Label19", note(6, "کشش")};
  model::Label Label20{*this, "Label20", kIn.caption(7, "D1=").inside(Frame1)};
  // input() drops the fraction: 10.8 is calculated as 10.
  model::TextBox Text20{*this, "Text20", kIn.field(7, "10").inside(Frame1)};
  model::Label Label21{*this, "Label21", unit(7, "mm")};
  model::Label Label22{*this, "Label22", note(7, "بعد جوش مهاربند")};
  model::Label Label23{*this, "Label23", kIn.caption(8, "Ry=").inside(Frame1)};
  model::TextBox Text27{*this, "Text27", kIn.field(8, "1.2").inside(Frame1)};
  model::Label Label24{*this, "Label24", note(8, "ضريب مقاومت مورد انتظار")};
  model::Label Label25{*this, "Label25", kIn.caption(9, "S=").inside(Frame1)};
  // Counts on both sides of the brace: wb = 14 and S = 5 give B = 14 + 2 * 5 = 24.
  model::TextBox Text24{*this, "Text24", kIn.field(9, "5").inside(Frame1)};
  model::Label Label26{*this, "Label26", unit(9, "cm")};
  model::Label Label27{*this, "Label27", note(9, "فاصله انتهاي مهاربند")};
  // The design mode: ultimate strength, and nothing changes it.
  model::CheckBox Check2{*this, "Check2", modeBox()};
  // Besides setting Q, the tick reaches the lower plate calculation as edition1401.
  model::CheckBox Check1{*this, "Check1", editionBox()};
  model::OptionButton Option1{*this, "Option1", electrode(0, "E60")};
  model::OptionButton Option2{*this, "Option2", electrode(1, "E70")};
  model::CommandButton Command2{*this, "Command2", button(0, "Stahl")};
  model::CommandButton Command3{*this, "Command3", button(1, "Bolt")};
  model::CommandButton Command1{*this, "Command1", calculateButton()};

  // ---- Outputs
  model::Frame Frame2{*this, "Frame2", frame("Outputs", kOutTop, kOutRows)};
  model::Label Label28{*this, "Label28", kIn.caption(0, "Lw=").inside(Frame2)};
  // The whole part plus 1, so 20.3 shows 21 and an exact 20 shows 21 too. Weld Cal reads this
  // figure, not the unrounded length.
  model::TextBox Text5{*this, "Text5", result(0, model::kGrey)};
  model::Label Label29{*this, "Label29", kIn.unit(0, "cm").inside(Frame2)};
  model::Label Label30{*this, "Label30", kIn.note(0, "طول جوش مهاربند", true).inside(Frame2)};
  model::Label Label31{*this, "Label31", kIn.caption(1, "B=").inside(Frame2)};
  // The plate width: the user may overwrite it once a calculation has filled it.
  model::TextBox Text12{*this, "Text12", result(1, model::kPaleGreen).disabled()};
  model::Label Label32{*this, "Label32", kIn.unit(1, "cm").inside(Frame2)};
  model::Label Label33{*this, "Label33", kIn.note(1, "عرض ورق اتصال", true).inside(Frame2)};
  model::Label Label34{*this, "Label34", kIn.caption(2, "L=").inside(Frame2)};
  // Also the sign that a plate exists: widthChanged() does nothing while it is empty, so
  // calculate() fills it before Text12. With Lw = 20.3, S = 5 and wb = 14, L = 40.6 + 10 + 14 =
  // 64.6, shown as 65.
  model::TextBox Text11{*this, "Text11", result(2, model::kGrey)};
  model::Label Label35{*this, "Label35", kIn.unit(2, "cm").inside(Frame2)};
  model::Label Label36{*this, "Label36", kIn.note(2, "طول ورق اتصال", true).inside(Frame2)};
  model::Label Label37{*this, "Label37", kIn.caption(3, "t=").inside(Frame2)};
  // calculate() writes it after Text12, so it holds the thickness for the unrounded width; a later
  // edit replaces it with the one for the typed width.
  model::TextBox Text13{*this, "Text13", result(3, model::kGrey)};
  model::Label Label38{*this, "Label38", kIn.unit(3, "cm").inside(Frame2)};
  model::Label Label39{*this, "Label39", kIn.note(3, "ضخامت ورق اتصال", true).inside(Frame2)};

  // ---- The illustration, and over it the eccentric-brace panel (shown by that menu)
  model::PictureBox Picture1{*this, "Picture1", picture(true, kPicture)};
  // Its visibility is an input as well: while it shows, calculate() takes L = Lw + S for one brace
  // end. Text14 separately picks the menu shown on unload, so the two have to agree.
  model::PictureBox Picture2{*this, "Picture2", picture(false, kPanelPicture)};
  model::Label Label40{*this, "Label40", kPan.caption(kPanRow + 0, "Alpha=").inside(Picture2)};
  model::TextBox Text8{*this, "Text8", kPan.field(kPanRow + 0, "45").inside(Picture2)};
  model::Label Label41{*this, "Label41",
                       kPan.note(kPanRow + 0, "زاويه مهاربند با افق", true).inside(Picture2)};
  // Disabled until Calculate has filled Text5 and Text12, which weldCal() reads.
  model::CommandButton Command4{
      *this, "Command4", kPan.wideButton(kPanRow + 1, "Weld Cal").disabled().inside(Picture2)};
  model::Label Label42{*this, "Label42", kPan.caption(kPanRow + 2, "D2=").inside(Picture2)};
  model::TextBox Text6{*this, "Text6", panelResult(kPanRow + 2)};
  model::Label Label43{*this, "Label43", kPan.unit(kPanRow + 2, "cm").inside(Picture2)};
  model::Label Label44{*this, "Label44",
                       kPan.note(kPanRow + 2, "بعد جوش ورق", true).inside(Picture2)};
  model::Label Label45{*this, "Label45", kPan.caption(kPanRow + 3, "Hp=").inside(Picture2)};
  model::TextBox Text9{*this, "Text9", panelResult(kPanRow + 3)};
  model::Label Label46{*this, "Label46", kPan.unit(kPanRow + 3, "cm").inside(Picture2)};
  model::Label Label47{*this, "Label47",
                       kPan.note(kPanRow + 3, "ارتفاع ورق پايين", true).inside(Picture2)};
  model::Label Label48{*this, "Label48", kPan.caption(kPanRow + 4, "Lp=").inside(Picture2)};
  model::TextBox Text10{*this, "Text10", panelResult(kPanRow + 4)};
  model::Label Label49{*this, "Label49", kPan.unit(kPanRow + 4, "cm").inside(Picture2)};
  model::Label Label50{*this, "Label50",
                       kPan.note(kPanRow + 4, "طول ورق پايين", true).inside(Picture2)};
  // "1" when the eccentric-brace menu opened the dialog, "0" from the main menu.
  model::TextBox Text14{
      *this, "Text14",
      model::Props{.text = "0", .visible = false}.at(120, 120, 495, 285).inside(Picture2)};
  model::CheckBox Check3{*this, "Check3",
                         model::Props{.caption = " انتهاي فارسي بُر", .visible = false}
                             .at(720, 120, 1800, 285)
                             .inside(Picture2)};

 private:
  static constexpr int kMargin = 120;
  static constexpr RowLayout kIn{.captionWidth = 720,
                                 .noteWidth = 2160,
                                 .buttonWidth = 900,
                                 .buttonPitch = 960,
                                 .margin = 240,
                                 .fieldWidth = 900,
                                 .unitWidth = 720};
  // Rows 0 to 9 hold the fields, 10 the check boxes, 11 the electrodes and 12 the buttons. The
  // helpers carry the last three as literals, so a new field row means moving them too.
  static constexpr int kInRows = 13;
  static constexpr int kOutRows = 4;
  static constexpr int kTop = kMargin;
  // Built from constants declared above it; a static constexpr initializer cannot use a member
  // declared further down.
  static constexpr int kOutTop = kTop + kIn.height(kInRows) + kMargin;
  static constexpr int kHeight = kOutTop + kIn.height(kOutRows);
  static constexpr int kPictureLeft = kMargin + kIn.width() + kMargin;
  static constexpr RowLayout kPan{
      .captionWidth = 720, .noteWidth = 1920, .margin = 240, .fieldWidth = 900, .unitWidth = 480};
  // The panel's five rows stand at the foot of the picture, below its illustration.
  static constexpr int kPanRow = 13;

  static model::Props frame(const char* caption, int top, int rows);
  // Not static, like the other helpers that place a control inside a frame or panel: the parent
  // must be declared before the controls that use it, since members are initialised in order.
  model::Props unit(int row, const char* text);
  model::Props note(int row, const char* text);
  model::Props result(int row, model::Color back);
  // Widened by a literal 720, equal to kIn.unitWidth; change them together.
  model::Props modeBox();
  model::Props editionBox();
  model::Props electrode(int place, const char* caption);
  model::Props button(int place, const char* caption);
  model::Props calculateButton();
  static model::Props picture(bool visible, const char* name);
  model::Props panelResult(int row);

  // Reads the boxes afresh at each call, so a handler sees the current texts.
  BracePlateInput input();
  // The inputs refused with their message, as Calculate and a width edit both test them.
  bool refused(const BracePlateInput& in);
  // Leaves Pt empty when the area, Fy or Ry is empty, so that a missing input is not taken for a
  // tension of 0.
  void updateTension();
  // Returns before writing anything if the inputs are refused.
  void calculate();
  // A width of 0 or an empty box counts as wb + 2 S, while a negative one clears the thickness and
  // shows the error. L stays as it is, since it does not depend on B.
  void widthChanged();
  // Tests its inputs before calling lowerPlate(), so a refusal leaves D2, Hp and Lp unwritten.
  void weldCal();
};

}  // namespace drenmak
