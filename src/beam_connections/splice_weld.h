/*
 * Collects the force, moment, weld and plate values, passes them to spliceWeld() and shows the
 * outcome in grey boxes. The hidden Text10 holds the mode and the hidden Text9 holds phi; a change
 * of mode runs modeChanged(), which adjusts phi and b before the next calculation. Combo2 and
 * Check1 are not read by calculate(): they act by writing Fue and Q into their boxes. Loading the
 * form forgets the last mode and selects the first electrode.
 */
#pragma once
// The fillet weld that joins a WUF-W splice plate to the beam, in web or flange mode as the
// wizard sets it, and the least thickness of the plate. It hands nothing back.

#include <optional>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form74 final : public Form {
 public:
  explicit Form74(Program& program);

  static constexpr const char* kInputErrorText = "error in input data..!";
  // A negative force or plate count would give a negative plate thickness.
  static constexpr const char* kNegativeText =
      "error in input data: Pu and the number of plates must be greater than zero..!";
  // Chosen when the computed plate thickness is below 0.6 cm and the weld is too big for it. From
  // 0.6 cm up the 2 mm text is used instead: 0.55 cm gives this one, 0.8 cm the other.
  static constexpr const char* kThinPlateText =
      "بعد جوش بايد برابر يا کمتر از ضخامت ورق اتصال باشد";
  static constexpr const char* kThinPlate2mmText =
      "بعد جوش بايد برابر يا کمتر از ضخامت ورق اتصال منهاي 2 ميليمتر باشد";
  std::string inputErrorText() const override { return kInputErrorText; }

  static constexpr const char* kWeldPicture = "splice_weld.weld";

  model::Label Label1{*this, "Label1", kRows.caption(0, "Pu=")};
  model::TextBox Text7{*this, "Text7", kRows.field(0, "")};
  // The keys are control indexes, not rows: index 5 sits in row 13, and index 4 is not used.
  model::ControlArray<model::Label> Label3{
      *this,
      "Label3",
      {{0, kRows.unit(0, "ton")},
       {1, kRows.note(1, "تعداد ورق وصله", true)},
       {2, kRows.note(2, "نوع الکترود", true)},
       {3, besideEdition(kRows.note(5, "ضريب بازرسي جوش", true))},
       {5, kRows.note(13, "ممان اينرسي قطبي جوش", true)},
       {6, kRows.note(7, "ارتفاع ورق وصله", true)},
       {7, kRows.note(9, "بعد جوش", true)},
       {8, kRows.note(14, "نسبت تنش جوش", true)},
       {9, kRows.note(15, "حداقل ضخامت ورق وصله", true)}}};
  model::TextBox Text13{*this, "Text13", kRows.field(1, "1")};
  // The order of its list matters: index 0 (E60) writes 4200 into Text3[1], any other choice 4900.
  model::ComboBox Combo2{*this, "Combo2", electrodes()};
  model::Label Label12{*this, "Label12", kRows.caption(3, "Mw=")};
  model::TextBox Text14{*this, "Text14", kRows.field(3, "0")};
  model::Label Label13{*this, "Label13", kRows.unit(3, "ton.m")};
  model::Label Label5{*this, "Label5", kRows.caption(4, "Fue=")};
  model::ControlArray<model::TextBox> Text3{*this, "Text3", {{1, kRows.field(4, "4200")}}};
  model::Label Label6{*this, "Label6", kRows.unit(4, "kg/cm2")};
  model::Label Label7{*this, "Label7", kRows.caption(5, "Q=")};
  // The starting 0.75 matches an unticked Check1; ticking writes 1.0 and unticking writes 0.75
  // again, over anything typed here.
  model::ControlArray<model::TextBox> Text6{*this, "Text6", {{1, kRows.field(5, "0.75")}}};
  model::CheckBox Check1{*this, "Check1", edition()};
  model::Label Label8{*this, "Label8", kRows.caption(6, "b=")};
  // Emptied when the mode changes from one already set. The first mode after loading leaves it
  // alone, because web_ is still empty then.
  model::TextBox Text1{*this, "Text1", kRows.field(6, "")};
  model::Label Label9{*this, "Label9", kRows.unit(6, "cm")};
  // The note of b, recaptioned by the wizard's flange mode.
  model::Label Label4{*this, "Label4", kRows.note(6, "نصف عرض ورق وصله", true)};
  model::Label Label11{*this, "Label11", kRows.caption(7, "d=")};
  model::TextBox Text8{*this, "Text8", kRows.field(7, "")};
  model::Label Label14{*this, "Label14", kRows.caption(8, "Fy.pl=")};
  model::TextBox Text2{*this, "Text2", kRows.field(8, "2400")};
  model::Label Label15{*this, "Label15", kRows.unit(8, "kg/cm2")};
  model::Label Label16{*this, "Label16", kRows.caption(9, "aw=")};
  model::TextBox Text4{*this, "Text4", kRows.field(9, "6")};
  model::CommandButton Command1{*this, "Command1", kRows.wideButton(10, "Cal")};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kRows.unit(7, "cm")},
                                            {1, kRows.unit(9, "mm")},
                                            {2, kRows.caption(14, "D/C=")},
                                            {3, kRows.caption(15, "tpl=")},
                                            {4, kRows.unit(15, "cm")},
                                            {8, kRows.unit(13, "cm4")},
                                            {10, kRows.caption(11, "e=")},
                                            {11, kRows.unit(11, "cm")},
                                            {12, kRows.caption(12, "T=")},
                                            {13, kRows.unit(12, "ton.m")}}};
  model::TextBox Text15{*this, "Text15", result(11)};
  // T is divided by 100 for display in ton.m, so 250 shows as 2.5. Like e and Ip, it is written
  // only in web mode.
  model::TextBox Text16{*this, "Text16", result(12)};
  model::Label Label10{*this, "Label10", kRows.caption(13, "Ip=")};
  model::TextBox Text11{*this, "Text11", result(13)};
  // Turns light yellow above 1. The test uses the unrounded ratio, so 1.004 is coloured although
  // it rounds to 1.
  model::TextBox Text12{*this, "Text12", result(14)};
  model::TextBox Text5{*this, "Text5", result(15)};
  model::TextBox Text9{*this, "Text9", hiddenField(0, "0.9")};
  // Exactly 1 means web; anything else, including an empty box, is calculated as flange. Writing
  // it can reset Text9 and empty Text1, so set the mode before filling those two.
  model::TextBox Text10{*this, "Text10", hiddenField(1, "")};
  model::PictureBox Picture2{*this, "Picture2", picture()};

 private:
  static constexpr RowLayout kRows{.captionWidth = 720, .noteWidth = 2280};
  // Rows 0 to 15; both the form's height and the picture's follow from it.
  static constexpr int kRowCount = 16;
  static constexpr int kPictureWidth = 2400;

  static model::Props electrodes();
  static model::Props edition();
  // A note of the edition box's row: it starts after the box.
  static model::Props besideEdition(model::Props note);
  static model::Props result(int row);
  // Places are 660 apart and boxes 600 wide, so neighbours do not overlap.
  static model::Props hiddenField(int place, const char* text);
  static model::Props picture();

  void calculate();
  void modeChanged();

  // Whether the mode the wizard last set is the web's; none before it set one.
  std::optional<bool> web_;
};

}  // namespace drenmak
