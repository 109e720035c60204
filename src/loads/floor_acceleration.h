/*
 * Lays out the dialog's controls in numbered rows beside a drawing of the building and declares
 * the handlers that link them. Site factors, heights and importance are read directly, while ap
 * passes through the apx and apy boxes, filled from the list or from the period ratios. The
 * calculation reads those two boxes, so they must be filled before it runs. Its three results stay
 * in their boxes until the hand-back copies them to the tank dialog and hides this one.
 */
#pragma once
// The floor acceleration dialog "Saz Calculation": the spectral accelerations of a tank standing
// at a height of a building, its sloshing mass amplified per direction by ap from the list or
// from the ratio of the tank's sloshing period to the building's period ("CAL"). The tank force
// calculator opens it with the sloshing periods filled; "OK" hands the accelerations back.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

// Keeps no numeric state of its own: the handlers pass values through the control texts, so a
// later step sees the rounded number shown.
class Form52 final : public Form {
 public:
  explicit Form52(Program& program);

  // Repeats the wording of floorInputFault, which has its own literal; change both together.
  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Picture1 and Picture2 refer to their drawings by these keys. The constructor body registers
  // the drawings at the controls' design sizes, which exist by then because members are built
  // first.
  static constexpr const char* kFormula = "drenmak.floor_formula";
  static constexpr const char* kBuilding = "drenmak.floor_building";

  model::PictureBox Picture1{*this, "Picture1",
                             model::Props{.back = model::kWhite, .picture = kFormula}.at(
                                 kL.margin, kL.margin, kWidth - 2 * kL.margin, kFormulaHeight)};

  model::TextBox Text1{*this, "Text1", site(0)};
  model::CommandButton Command1{*this, "Command1", calButton()};
  model::TextBox Text2{*this, "Text2", site(1)};
  model::TextBox Text7{*this, "Text7", site(2)};
  // Z may be negative and then counts as 0, giving the height factor 1. Z equal to H gives 3, and
  // Z above H is refused.
  model::TextBox Text6{*this, "Text6", site(3)};
  model::ComboBox Combo3{*this, "Combo3", factor(4, {"1.0", "1.25", "2.5"})};
  model::ComboBox Combo1{*this, "Combo1", factor(5, {"1.0", "1.4"})};
  // "CAL" needs all four periods non-zero, even if only one direction matters, because both ratios
  // are computed together.
  model::TextBox Text3{*this, "Text3", field(6, "")};
  model::TextBox Text4{*this, "Text4", field(7, "")};
  model::TextBox Text8{*this, "Text8", field(8, "")};
  model::TextBox Text9{*this, "Text9", field(9, "")};
  model::CheckBox Check1{*this, "Check1", calBox()};
  // Enabled only while "CAL" is checked, so a computed value can be overtyped. Tcx = 5 and Tx = 3
  // give 1.8333, shown and later read as 1.83.
  model::TextBox Text11{*this, "Text11", output(11).disabled()};
  model::TextBox Text12{*this, "Text12", output(12).disabled()};
  model::CommandButton Command2{*this, "Command2", kL.wideButton(row(13), "Calculate")};
  // Siz uses neither ap nor the bounds that limit Sczx and Sczy.
  model::TextBox Text13{*this, "Text13", output(14)};
  model::TextBox Text10{*this, "Text10", output(15)};
  model::TextBox Text5{*this, "Text5", output(16)};
  model::CommandButton Command3{*this, "Command3", kL.wideButton(row(17), "OK")};

  // The building, its storeys and the component's level.
  model::PictureBox Picture2{*this, "Picture2",
                             model::Props{.back = model::kWhite, .picture = kBuilding}.at(
                                 kL.width(), kL.top(row(0)), kBuildingWidth,
                                 kL.top(row(kRows - 1)) + kL.buttonHeight - kL.top(row(0)))};

  // Indices match rows up to 9, then drift: row 10 holds the check box and row 13 the "Calculate"
  // button, so index 10 is on row 11 and index 12 on row 14.
  model::ControlArray<model::Label> Label1{*this,
                                           "Label1",
                                           {{0, caption(0, "A=")},
                                            {1, caption(1, "1+S=")},
                                            {2, caption(2, "H=")},
                                            {3, caption(3, "Z=")},
                                            {4, caption(4, "ap=")},
                                            {5, caption(5, "Ip=")},
                                            {6, caption(6, "Tcx=")},
                                            {7, caption(7, "Tcy=")},
                                            {8, caption(8, "Tx=")},
                                            {9, caption(9, "Ty=")},
                                            {10, caption(11, "apx=")},
                                            {11, caption(12, "apy=")},
                                            {12, caption(14, "Siz=")},
                                            {13, caption(15, "Sczx=")},
                                            {14, caption(16, "Sczy=")}}};
  model::ControlArray<model::Label> Label2{*this,
                                           "Label2",
                                           {{0, unit(2, "m")},
                                            {1, unit(3, "m")},
                                            {2, unit(6, "sec")},
                                            {3, unit(7, "sec")},
                                            {4, unit(8, "sec")},
                                            {5, unit(9, "sec")},
                                            {6, unit(14, "g")},
                                            {7, unit(15, "g")},
                                            {8, unit(16, "g")}}};
  model::ControlArray<model::Label> Label3{*this,
                                           "Label3",
                                           {{0, note(1, "ضريب شتاب")},
                                            {1, note(2, "ارتفاع بام")},
                                            {2, note(3, "ارتفاع مرکز عضو")},
                                            {3, note(4, "ضريب بزرگنمايي عضو")},
                                            {4, note(5, "ضريب اهميت عضو")},
                                            {5, note(6, "جرم متلاطم")},
                                            {6, note(7, "جرم متلاطم")},
                                            {7, note(8, "سازه")},
                                            {8, note(9, "سازه")}}};

 private:
  // Declared before the sizes derived from it, since a static constant's initialiser sees only
  // earlier members. The control initialisers above may use it regardless.
  static constexpr RowLayout kL{.captionWidth = 720, .noteWidth = 1800};
  static constexpr int kFormulaHeight = 690;
  // The fields' rows start below the formula.
  static constexpr int kFirstRow = 2;
  // Rows 0 to 17, "OK" being the last. Picture2 and the form height both follow this count.
  static constexpr int kRows = 18;
  static constexpr int kBuildingWidth = 2520;
  static constexpr int kWidth = kL.width() + kBuildingWidth + kL.margin;
  // Adds kFirstRow directly because row() cannot be evaluated in a constant until the class is
  // complete.
  static constexpr int kHeight = kL.height(kFirstRow + kRows);

  // The helpers below apply this shift themselves; direct kL calls must pass row(r).
  static constexpr int row(int r) { return kFirstRow + r; }
  static model::Props caption(int r, const char* text);
  static model::Props field(int r, const char* text);
  static model::Props unit(int r, const char* text);
  static model::Props note(int r, const char* text);
  static model::Props site(int r);
  static model::Props factor(int r, std::vector<std::string> list);
  static model::Props output(int r);
  static model::Props calButton();
  static model::Props calBox();

  void load();
  void apChosen();
  void amplificationClicked();
  // With A = 0.3, 1+S = 2.5, Ip = 1, Z = 5 and H = 10 the height factor is 2 and Siz 0.6. An apx
  // of 2.5 gives 2.25, cut to the upper bound 1.2.
  void calculate();
  void fetchSite();
  void handBack();
};

}  // namespace drenmak
