/*
 * Typing in one box can rewrite others: a new hole diameter refills the four spacings, and the row
 * count switches the gauge on or off. "Cal" gathers the boxes into BlockShearInputs, turns away
 * unusable ones, and passes the rest to blockShear(), whose areas and strengths go to the grey
 * boxes. Loading may first preset the rows, U and Q from whichever moment-connection wizard is
 * visible. Captions, fields, units and notes line up only because they use the same row numbers of
 * one layout.
 */
#pragma once
// The block-shear check of a bolted plate with one or two bolt rows pulled along the rows: the
// areas of the tearing block, its strengths by shear rupture and by shear yielding, and the
// design strength against the factored force. Filled by the bearing-type bolt check; it hands
// nothing back.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form65 final : public Form {
 public:
  explicit Form65(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  // Shown for an Nr other than 1 or 2. The check must come before blockShear(), which picks the
  // tension area by Nr > 1 but the net shear area by Nr == 2, so 1.5 would mix the two cases.
  static constexpr const char* kRowsText = "تعداد مجاز رديف پيچ 1 و 2 است";
  // Applies to two rows only, which must share the bolts equally: Nb = 6 gives 3 a row, Nb = 5
  // gives 2.5 and is refused.
  static constexpr const char* kOddCountText = "تعداد پيچ بايد زوج باشد";
  // A warning, not a refusal: the results are still written, with Q.Rn in red.
  static constexpr const char* kWeakText = "! سطح موثر مقطع براي برش قالبي کافي نيست";
  // The holes leave no area: the formulas hold only for spacings wider than the holes.
  static constexpr const char* kNoAreaText =
      "error in input data: the holes leave no net area; p, g and e1 must be wider than the hole "
      "dh, e2 wider than half of it, and Nb at least 1...!";
  // The constructor registers the sketch under this key and platePicture() asks for it by the same
  // key.
  static constexpr const char* kPlatePicture = "block_shear.plate";

  std::string inputErrorText() const override { return kInputErrorText; }

  model::TextBox Text1{*this, "Text1", kLayout.field(0, "2400")};
  model::TextBox Text12{*this, "Text12", kLayout.field(1, "")};
  model::TextBox Text2{*this, "Text2", kLayout.field(2, "")};
  // Counts the bolts of both rows together, not of one row.
  model::TextBox Text3{*this, "Text3", kLayout.field(3, "")};
  model::TextBox Text4{*this, "Text4", kLayout.field(4, "2")};
  // In mm, unlike the spacings in cm. Enter it before adjusting them, since a change here
  // overwrites all four.
  model::TextBox Text5{*this, "Text5", kLayout.field(5, "")};
  // The gauge between the rows, of no use with one row.
  model::TextBox Text13{*this, "Text13", kLayout.field(6, "")};
  model::TextBox Text6{*this, "Text6", kLayout.field(7, "")};
  model::TextBox Text7{*this, "Text7", kLayout.field(8, "")};
  model::TextBox Text8{*this, "Text8", kLayout.field(9, "")};
  // Scales only the tension term Fu.Ant, which both Rn1 and Rn2 contain.
  model::TextBox Text9{*this, "Text9", kLayout.field(10, "1")};
  model::TextBox Text10{*this, "Text10", kLayout.field(11, "")};
  // Multiplies the smaller nominal strength in calculate(); Rn1 and Rn2 are shown without it.
  model::TextBox Text11{*this, "Text11", kLayout.field(12, "0.75")};
  model::CommandButton Command1{*this, "Command1", kLayout.wideButton(13, "Cal")};
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, kLayout.caption(0, "Fy=")},
                                            {1, kLayout.caption(1, "Fu=")},
                                            {2, kLayout.caption(2, "Pu=")},
                                            {3, kLayout.caption(3, "Nb=")},
                                            {4, kLayout.caption(4, "Nr=")},
                                            {5, kLayout.caption(5, "dh=")},
                                            {6, kLayout.caption(6, "g=")},
                                            {7, kLayout.caption(7, "p=")},
                                            {8, kLayout.caption(8, "e1=")},
                                            {9, kLayout.caption(9, "e2=")},
                                            {10, kLayout.caption(10, "U=")},
                                            {11, kLayout.caption(11, "tp=")},
                                            {12, kLayout.caption(12, "Q=")}}};
  // The keys are row numbers, so the gaps at 3, 4, 10 and 12 are the rows without a unit; Label3
  // puts its notes there.
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, kLayout.unit(0, "kg/cm2")},
                                            {1, kLayout.unit(1, "kg/cm2")},
                                            {2, kLayout.unit(2, "ton")},
                                            {5, kLayout.unit(5, "mm")},
                                            {6, kLayout.unit(6, "cm")},
                                            {7, kLayout.unit(7, "cm")},
                                            {8, kLayout.unit(8, "cm")},
                                            {9, kLayout.unit(9, "cm")},
                                            {11, kLayout.unit(11, "cm")}}};
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{3, kLayout.note(3, "تعداد پيچ", true)},
                                            {4, kLayout.note(4, "رديف پيچ", true)},
                                            {10, kLayout.note(10, "ضريب", true)},
                                            {12, kLayout.note(12, "ضريب", true)}}};
  model::PictureBox Picture1{*this, "Picture1", platePicture()};
  model::ControlArray<model::Line> Line1{*this, "Line1", {{0, separator()}}};

  // ---- results, in two columns
  model::TextBox Text14{*this, "Text14", result(0, 0)};
  model::TextBox Text15{*this, "Text15", result(0, 1)};
  // With two rows, g = 6, e2 = 3, dh = 22 and tp = 1, g is not more than 2.e2, so the strip
  // between the rows governs: 1 x (6 - 2.2) = 3.8 cm2.
  model::TextBox Text16{*this, "Text16", result(0, 2)};
  model::TextBox Text17{*this, "Text17", result(1, 0)};
  model::TextBox Text18{*this, "Text18", result(1, 1)};
  // The colour comes from the unrounded strength: 39990 kgf against Pu = 40 ton shows as 40 but is
  // red.
  model::TextBox Text19{*this, "Text19", boldResult()};
  model::ControlArray<model::Label> Label4{*this,
                                           "Label4",
                                           {{0, resultCaption(0, 0, "Agv=")},
                                            {1, resultCaption(0, 1, "Anv=")},
                                            {2, resultCaption(0, 2, "Ant=")},
                                            {3, resultCaption(1, 0, "Rn1=")},
                                            {4, resultCaption(1, 1, "Rn2=")},
                                            {5, resultCaption(1, 2, "Q.Rn=", true)}}};
  model::ControlArray<model::Label> Label5{*this,
                                           "Label5",
                                           {{0, resultUnit(0, 0, "cm2")},
                                            {1, resultUnit(0, 1, "cm2")},
                                            {2, resultUnit(0, 2, "cm2")},
                                            {3, resultUnit(1, 0, "ton")},
                                            {4, resultUnit(1, 1, "ton")},
                                            {5, resultUnit(1, 2, "ton")}}};

 private:
  static constexpr RowLayout kLayout{
      .captionWidth = 600, .noteWidth = 900, .fieldWidth = 900, .unitWidth = 660};
  // Rows 0 to 13, the button's included. The separator and the results are placed from this
  // number, so a new input row must raise it.
  static constexpr int kInputRows = 14;
  // Rows per column; the two columns stand side by side, so six results need only three.
  static constexpr int kResultRows = 3;
  static constexpr int kPictureWidth = 3600;

  static model::Props platePicture();
  static model::Props separator();
  // Rows count from the first result row: result(1, 2) is layout row 16, moved right by one layout
  // width. resultCaption() and resultUnit() must apply the same shifts to stay in line.
  static model::Props result(int column, int row);
  static model::Props boldResult();
  static model::Props resultCaption(int column, int row, const char* text, bool bold = false);
  static model::Props resultUnit(int column, int row, const char* text);

  // Form27 is asked first and wins if both wizards are visible; it changes U alone, while Form32
  // sets the rows and Q. With neither open the design defaults stay.
  void load();
  // Greys out the gauge without clearing it, so its number stays for calculate(), which wants g
  // nonzero for one row too.
  void rowsChanged();
  // dh = 22 is taken as a 20 mm bolt, giving g = p = 6 cm and e1 = e2 = 3 cm.
  void holeChanged();
  // Result texts are written only after the checks have passed and the numbers proved finite. For
  // Nb = 6, Nr = 2, p = 6, e1 = 3, dh = 22 and tp = 1, each shear line is 6 x 2 + 3 = 15 cm, so
  // Agv = 30 and Anv = (15 - 2.2 x 5 / 2) x 2 = 19 cm2.
  void calculate();

  // The moment-connection wizards' bolt step flag.
  void tensionFactorFromForm27();
  // Only a 1 in the wizard's Text15 gives one row; any other number gives two.
  void rowsFromForm32();
};

}  // namespace drenmak
