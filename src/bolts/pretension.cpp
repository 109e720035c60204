#include "bolts/pretension.h"

#include "model/numbers.h"

namespace drenmak {

namespace {

// kN, by diameter row; A325 (8.8) then A490 (10.9).
constexpr std::array<std::array<double, 2>, 7> kPretension = {
    {{91, 114}, {142, 179}, {176, 221}, {205, 257}, {267, 334}, {326, 408}, {475, 595}}};
constexpr std::array<double, 7> kDiameters = {16, 20, 22, 24, 27, 30, 36};

}  // namespace

std::optional<double> tabulatedPretension(int row, int grade) {
  if (row < 0 || row >= static_cast<int>(kPretension.size()) || grade < 0 || grade > 1)
    return std::nullopt;
  return kPretension[row][grade];
}

std::optional<int> pretensionRow(double d) {
  for (int i = 0; i < static_cast<int>(kDiameters.size()); ++i)
    if (kDiameters[i] == d) return i;
  return std::nullopt;
}

std::optional<std::string> nominalTensileStrength(int grade, double d) {
  if (grade == 0) return d > 24 ? "7250" : "8000";
  if (grade == 1) return "10000";
  return std::nullopt;
}

double pretensionFormula(double Fu, double d) {
  return model::roundHalfEven(model::finite(1.72788 * Fu * d * d / 400 / 100), 0);
}

void PretensionFields::writeFu(int grade) {
  if (auto Fu = nominalTensileStrength(grade, diameter_.number())) Fu_.setText(*Fu);
}

// Writing Fu first runs its own handler, which puts the formula value into Tb; the table value
// written after it replaces that.
void PretensionFields::diameterChosen() {
  const int grade = grade_.listIndex();
  const std::optional<double> Tb = tabulatedPretension(diameter_.listIndex(), grade);
  if (!Tb) {
    Tb_.setText("");
    return;
  }
  writeFu(grade);
  Tb_.setNumber(*Tb);
}

void PretensionFields::diameterChanged() { fromDiameterText(); }

void PretensionFields::gradeChosen() { fromDiameterText(); }

// A tabulated diameter also rewrites Fu, typed or chosen alike, so that Fu always belongs to the
// diameter shown. Text that is not a number is taken as a diameter outside the table, by the
// number it starts with.
void PretensionFields::fromDiameterText() {
  const std::string text = diameter_.text();
  if (text.empty()) return;
  const int grade = grade_.listIndex();
  const std::optional<double> exact = model::strictNumber(text);
  const std::optional<int> row = exact ? pretensionRow(*exact) : std::nullopt;
  if (grade != 0 && grade != 1) {
    Tb_.setText("0");
    return;
  }
  writeFu(grade);
  if (row)
    Tb_.setNumber(*tabulatedPretension(*row, grade));
  else
    Tb_.setNumber(pretensionFormula(Fu_.number(), diameter_.number()));
}

void PretensionFields::FuChanged() {
  Tb_.setNumber(pretensionFormula(Fu_.number(), diameter_.number()));
}

}  // namespace drenmak
