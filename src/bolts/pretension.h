#pragma once
// Minimum pretension of high-strength bolts (kN) by diameter and grade, with the nominal tensile
// strength that goes with the grade, and the four handlers that keep a dialog's diameter box,
// grade box, Fu field and Tb field consistent. Shared by the bolt checks and the end plate.

#include <array>
#include <optional>
#include <string>

#include "model/controls.h"

namespace drenmak {

// The diameter list, in list order (mm).
inline constexpr std::array<const char*, 7> kBoltDiameters = {"16", "20", "22", "24",
                                                              "27", "30", "36"};
// The grade list: index 0 and 1 are the grade indices below.
inline constexpr std::array<const char*, 2> kBoltGrades = {"A325 (8.8)", "A490 (10.9)"};

// Tabulated pretension (kN) of diameter row 0..6 for grade index 0 or 1; nullopt for any other
// row or grade.
std::optional<double> tabulatedPretension(int row, int grade);

// The row of a diameter that equals one of the tabulated ones exactly; nullopt otherwise.
std::optional<int> pretensionRow(double d);

// Nominal tensile strength (kgf/cm2) as written with a grade: A325 "8000" up to 24 mm and "7250"
// above, A490 "10000"; nullopt for any other grade index.
std::optional<std::string> nominalTensileStrength(int grade, double d);

// 0.55 Fu Ab in kN for a diameter outside the table (d in mm, Fu in kgf/cm2), rounded half to
// even to a whole number: Round(((1.72788 x Fu) x d^2) / 400 / 100, 0).
double pretensionFormula(double Fu, double d);

// The four fields of a dialog that hold the table, and the handlers each of them runs. The
// dialog wires its events to these: the diameter chosen from the list, the diameter text
// changed (typed, or written by another dialog), the grade chosen, Fu changed.
class PretensionFields {
 public:
  PretensionFields(model::ComboBox& diameter, model::ComboBox& grade, model::TextBox& Fu,
                   model::TextBox& Tb)
      : diameter_(diameter), grade_(grade), Fu_(Fu), Tb_(Tb) {}

  void diameterChosen();
  void diameterChanged();
  void gradeChosen();
  void FuChanged();

 private:
  // A changed diameter text, or a chosen grade (which also writes Fu for a tabulated diameter).
  void fromDiameterText();
  void writeFu(int grade);

  model::ComboBox& diameter_;
  model::ComboBox& grade_;
  model::TextBox& Fu_;
  model::TextBox& Tb_;
};

}  // namespace drenmak
