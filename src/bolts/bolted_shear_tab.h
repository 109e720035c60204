/*
 * Choosing a diameter from the list fills the spacings, and "Cal" packs the boxes into
 * ShearTabInputs for the calculation functions. Their answer passes through refusals and a
 * finiteness check before the grey boxes are filled and "Bolt Ctrl" is enabled. The form also
 * talks to its callers: activating it ties it to Form1, the beam depth is read from an open wizard
 * or calculator, and unloading reports back.
 */
#pragma once
// The bolted shear tab: a plate welded to the column face with one vertical line of bolts,
// under the factored beam shear. "Cal" gives the most stressed bolt and the plate thickness,
// "Bolt Ctrl" leads to the bolt checks; closing hands the bolts to the BFP wizard, or puts the
// beam connection calculator back to its triangular stiffener.

#include <optional>
#include <string>

#include "app/form.h"
#include "app/layout.h"
#include "bolts/bolt_rows.h"

namespace drenmak {

class Form49 final : public Form {
 public:
  explicit Form49(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  static constexpr const char* kTooFewBolts = "حداقل رديف پيچ 2 مي باشد";
  // The tear-out formula needs material between the hole and the edge.
  static constexpr const char* kEdgeText =
      "error in input data: the edge distance g must be more than half the hole...!";
  // Follows the computed height and "cm " in the message. It only warns: the results are still
  // written.
  static constexpr const char* kTallPlate =
      "ارتفاع ورق از هفتاد و پنج درصد ارتفاع تير بيشتر شده است";
  std::string inputErrorText() const override { return kInputErrorText; }

  static constexpr const char* kTabPicture = "bolted_shear_tab.tab";

  model::Label Label1{*this, "Label1", kRows.caption(0, "Vu=")};
  model::TextBox Text7{*this, "Text7", kRows.field(0, "")};
  model::Label Label2{*this, "Label2", kRows.unit(0, "ton")};
  model::Label Label3{*this, "Label3", kRows.note(0, "برش نهايي اتصال", true)};
  model::Label Label4{*this, "Label4", kRows.caption(1, "N=")};
  model::TextBox Text4{*this, "Text4", kRows.field(1, "").withBack(model::kLightCyan)};
  model::Label Label5{*this, "Label5", kRows.note(1, " تعداد پيچ", true)};
  model::Label Label6{*this, "Label6", kRows.caption(2, "M=")};
  // Picking 20 sets S and L to 6 cm and g to 3 cm, replacing what was typed there.
  model::ComboBox Combo1{*this, "Combo1", boltDiameterList(kRows, 2)};
  model::Label Label7{*this, "Label7", kRows.unit(2, "mm")};
  model::Label Label8{*this, "Label8", kRows.note(2, "قطر (شماره) پيچ", true)};
  model::Label Label9{*this, "Label9", kRows.caption(3, "S , g =")};
  model::TextBox Text1{*this, "Text1", pair(3, 0, "")};
  model::TextBox Text13{*this, "Text13", pair(3, 1, "")};
  model::Label Label10{*this, "Label10", kRows.unit(3, "cm")};
  model::Label Label11{*this, "Label11", kRows.note(3, "فاصله پيچها", true)};
  model::Label Label12{*this, "Label12", kRows.caption(4, "L=")};
  model::TextBox Text2{*this, "Text2", kRows.field(4, "")};
  model::Label Label13{*this, "Label13", kRows.unit(4, "cm")};
  model::Label Label14{*this, "Label14", kRows.note(4, "فاصله رديف پيچها از ستون", true)};
  model::Label Label15{*this, "Label15", kRows.caption(5, "Fup=")};
  model::TextBox Text6{*this, "Text6", kRows.field(5, "3600")};
  model::Label Label16{*this, "Label16", kRows.unit(5, "kg/cm2")};
  model::CommandButton Command1{*this, "Command1", boltButton(kRows, 6, 0, "Cal")};
  // Starts disabled; calculate() enables it as its last step, so a refused input never gets that
  // far.
  model::CommandButton Command2{*this, "Command2", boltButton(kRows, 6, 1, "Bolt Ctrl").disabled()};
  model::Label Label17{*this, "Label17", kRows.caption(7, "Ip=")};
  model::TextBox Text11{*this, "Text11", boltResult(kRows, 7)};
  model::Label Label18{*this, "Label18", kRows.unit(7, "cm4")};
  model::Label Label19{*this, "Label19", kRows.note(7, "ممان اينرسي قطبي پيچ", true)};
  model::Label Label20{*this, "Label20", kRows.caption(8, "Vu.L=")};
  // The moment is computed in kgf.cm and divided by 100000 for ton.m: 250000 shows as 2.5.
  model::TextBox Text9{*this, "Text9", boltResult(kRows, 8)};
  model::Label Label21{*this, "Label21", kRows.unit(8, "ton.m")};
  model::Label Label22{*this, "Label22", kRows.note(8, "لنگر پيچشي وارد بر اتصال", true)};
  model::Label Label23{*this, "Label23", kRows.caption(9, "fuv=")};
  model::TextBox Text10{*this, "Text10", boltResult(kRows, 9)};
  model::Label Label24{*this, "Label24", kRows.unit(9, "kg/cm2")};
  model::Label Label25{*this, "Label25", kRows.note(9, "تنش برشي هر پيچ", true)};
  model::Label Label26{*this, "Label26", kRows.caption(10, "tuv=")};
  model::TextBox Text12{*this, "Text12", boltResult(kRows, 10)};
  model::Label Label27{*this, "Label27", kRows.unit(10, "ton")};
  model::Label Label28{*this, "Label28", kRows.note(10, "<    Rnv")};
  model::Label Label29{*this, "Label29", kRows.caption(11, "Vt=")};
  // The count times the force of the most stressed bolt, not the sum of the actual bolt forces: 4
  // bolts at 5200 kgf give 20.8 ton.
  model::TextBox Text14{*this, "Text14", boltResult(kRows, 11)};
  model::Label Label30{*this, "Label30", kRows.unit(11, "ton")};
  model::Label Label31{*this, "Label31", kRows.note(11, "برش کل (برش و برش پيچش)", true)};
  model::Label Label32{*this, "Label32", kRows.caption(12, "tpl=")};
  // Rounded to two decimals before the strengths in Text3 and Text5 are computed, so those belong
  // to the thickness shown here.
  model::TextBox Text8{*this, "Text8", boltResult(kRows, 12)};
  model::Label Label33{*this, "Label33", kRows.unit(12, "cm")};
  model::Label Label34{*this, "Label34", kRows.note(12, "ضخامت ورق جان", true)};
  model::Label Label35{*this, "Label35", kRows.caption(13, "Q.Rn=")};
  // Strength from the bearing value Rb alone; Text5 beside it uses Rmin, which calculate() has
  // already required to be above 0.
  model::TextBox Text3{*this, "Text3", pair(13, 0, "").withBack(model::kGrey)};
  model::TextBox Text5{*this, "Text5", pair(13, 1, "").withBack(model::kGrey)};
  model::Label Label36{*this, "Label36", kRows.unit(13, "ton")};
  model::Label Label37{*this, "Label37", kRows.note(13, "   مقاومت اتکايي و پارگي", true)};
  model::PictureBox Picture1{*this, "Picture1", picture()};

 private:
  // Rows 0 to 13. The form's height and the picture's both follow from it, so a row added to the
  // controls must be counted here.
  static constexpr int kRowCount = 14;
  static constexpr RowLayout kRows{.captionWidth = 660, .noteWidth = 2280, .unitWidth = 720};
  static constexpr int kPictureWidth = 2700;

  // Two boxes sharing one caption: `place` 0 on the left, 1 on the right.
  static model::Props pair(int row, int place, const char* text);
  static model::Props picture();

  void spacingDefaults();
  // The height check comes after the finiteness check and is skipped when beamDepth() has no
  // value.
  void calculate();
  // An open BFP wizard decides alone, whatever depth it holds; the calculator's depth counts only
  // when above 0, and otherwise the result is empty.
  std::optional<double> beamDepth();
  // Hands over the texts as typed, not the parsed numbers. Form1 is told of the closing whether or
  // not the wizard took the bolts.
  void handBack();

  // The BFP wizard's beam depth.
  std::optional<double> bfpWizardDepth();
};

}  // namespace drenmak
