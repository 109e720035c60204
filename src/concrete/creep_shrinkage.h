/*
 * Declares the creep and shrinkage form with its controls as members, built in the order they are
 * declared. Seven inputs sit in the first frame, and the creep and shrinkage results fill the
 * other two, one row per factor followed by the product and the final value. The layout helpers
 * are called from the member initializers, so a frame has to be declared before the fields and
 * labels that are placed in it.
 */
#pragma once
// The creep and shrinkage calculator (ACI 209): from seven properties of a concrete mix and
// member, the creep correction factors with the ultimate creep coefficient and the shrinkage
// correction factors with the ultimate shrinkage strain.

#include <initializer_list>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form23 final : public Form {
 public:
  explicit Form23(Program& program);

  static constexpr const char* kInputErrorText = "error in input data...!";
  std::string inputErrorText() const override { return kInputErrorText; }

  // Must stay ahead of Text1 to Text7, since input() places them inside this frame.
  model::Frame Frame1{*this, "Frame1", frame(0, "Inputs", kInputRows)};
  // 40 is the last humidity at which both humidity factors are 1; above it they fall.
  model::TextBox Text1{*this, "Text1", input(0, "40")};
  model::TextBox Text2{*this, "Text2", input(1, "5")};
  // Below 50 the shrinkage factor for fines is 0.3 + 0.014 F, here 0.79; from 50 on a flatter line
  // applies.
  model::TextBox Text3{*this, "Text3", input(2, "35")};
  model::TextBox Text4{*this, "Text4", input(3, "4")};
  model::TextBox Text5{*this, "Text5", input(4, "8")};
  // 15 is the last thickness with a creep factor of exactly 1. The shrinkage factor has no such
  // flat part and is 1.0025 here.
  model::TextBox Text6{*this, "Text6", input(5, "15")};
  model::TextBox Text7{*this, "Text7", input(6, "350")};
  // Row 7 follows the seven inputs in rows 0 to 6, which is why kInputRows is 8.
  model::CommandButton Command1{*this, "Command1", kRow.wideButton(7, "Cal").inside(Frame1)};

  model::Frame Frame2{*this, "Frame2", frame(1, "Outputs : Creep", kOutputRows)};
  // The creep results run down the rows in the order in which calculate writes them, and the
  // captions in Label3 must keep that order.
  model::TextBox Text8{*this, "Text8", result(Frame2, 0)};
  model::TextBox Text9{*this, "Text9", result(Frame2, 1)};
  model::TextBox Text10{*this, "Text10", result(Frame2, 2)};
  model::TextBox Text11{*this, "Text11", result(Frame2, 3)};
  model::TextBox Text12{*this, "Text12", result(Frame2, 4)};
  model::TextBox Text13{*this, "Text13", result(Frame2, 5)};
  model::TextBox Text14{*this, "Text14", result(Frame2, 6)};
  // The ultimate coefficient, 2.35 times the product above it. The default inputs give 1.05 for
  // the product and 2.47 here.
  model::TextBox Text15{*this, "Text15", result(Frame2, 7).withFore(model::kRed)};

  model::Frame Frame3{*this, "Frame3", frame(2, "Outputs : Shrinkage", kOutputRows)};
  model::TextBox Text16{*this, "Text16", result(Frame3, 0)};
  model::TextBox Text17{*this, "Text17", result(Frame3, 1)};
  model::TextBox Text18{*this, "Text18", result(Frame3, 2)};
  // This row is where the two result columns differ: cement content here, age at loading in the
  // creep frame.
  model::TextBox Text19{*this, "Text19", result(Frame3, 3)};
  model::TextBox Text20{*this, "Text20", result(Frame3, 4)};
  model::TextBox Text21{*this, "Text21", result(Frame3, 5)};
  model::TextBox Text22{*this, "Text22", result(Frame3, 6)};
  // The ultimate strain. The default inputs give a product of 0.77 and a strain of 0.0006.
  model::TextBox Text23{*this, "Text23", result(Frame3, 7).withFore(model::kRed)};

  // Symbols left of the fields and Persian descriptions right of them, row by row: 1 and 2 of
  // the inputs, 3 and 4 of creep, 5 and 6 of shrinkage.
  model::ControlArray<model::Label> Label1{
      *this, "Label1",
      symbols(Frame1, {"H(%)=", "A(%)=", "F(%)=", "L(day)=", "S(cm)=", "d(cm)=", "B(Kg/m3)="})};
  model::ControlArray<model::Label> Label2{
      *this, "Label2",
      descriptions(Frame1,
                   {"درصد رطوبت نسبي هوا", "درصد هواي بتن", "درصد ريز دانه",
                    "زمان بارگذاري (قالب برداري) روز", "اسلامپ بتن", "ضخامت دال ", "عيار سيمان"})};
  model::ControlArray<model::Label> Label3{
      *this, "Label3",
      symbols(Frame2, {"Kh=", "Kac=", "Kf=", "Kto=", "Ks=", "Kd=", "Gam.Cr=", "Cu="})};
  // The blank entry keeps row 6, the product, without a description. The ninth entry falls in row
  // 8, which has no field, and continues the description of Cu.
  model::ControlArray<model::Label> Label4{
      *this, "Label4",
      descriptions(Frame2, {"ضريب رطوبت نسبي هوا", "ضريب هواي بتن", "ضريب ريز دانه",
                            "ضريب بارگذاري (قالب برداري)", "ضريب اسلامپ بتن", "ضريب ضخامت دال ", "",
                            "ضريب خزش ", "(Creep Coefficient)"})};
  model::ControlArray<model::Label> Label5{
      *this, "Label5",
      symbols(Frame3, {"Kh=", "Kac=", "Kf=", "KB=", "Ks=", "Kd=", "Lam.sh=", "Esh="})};
  model::ControlArray<model::Label> Label6{
      *this, "Label6",
      descriptions(Frame3, {"ضريب رطوبت نسبي هوا", "ضريب هواي بتن", "ضريب ريز دانه",
                            "ضريب عيار سيمان", "ضريب اسلامپ بتن", "ضريب ضخامت دال ", "",
                            "کرنش افت (انقباض) ", "(Shrinkage Strain)"})};

 private:
  using Labels = std::vector<std::pair<int, model::Props>>;
  // No unit column: the units are written into the input symbols, as in H(%)=.
  static constexpr RowLayout kRow{
      .captionWidth = 840, .noteWidth = 2400, .margin = 300, .fieldWidth = 900, .unitWidth = 0};
  static constexpr int kInputRows = 8;
  // Eight result rows and one more for the second line of the last description.
  static constexpr int kOutputRows = 9;
  static constexpr int kFrameTop = 120;

  static model::Props frame(int column, const char* caption, int rows);
  // Not static, unlike the other helpers, because it reaches for Frame1 itself; result() is given
  // its frame, as it serves two.
  model::Props input(int row, const char* text) { return kRow.field(row, text).inside(Frame1); }
  static model::Props result(model::Frame& frame, int row);
  static Labels symbols(model::Frame& frame, std::initializer_list<const char*> captions);
  static Labels descriptions(model::Frame& frame, std::initializer_list<const char*> captions);

  void calculate();
};

}  // namespace drenmak
