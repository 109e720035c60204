#pragma once
// The behaviour-factor table: a picture of the structural systems of Standard 2800 (4th edition)
// with their Ru, overstrength factor, deflection amplification factor and height limit. Opened
// by the question mark beside Ru in the seismic coefficient calculator.

#include <string>
#include <vector>

#include "app/form.h"

namespace drenmak {

// One line of the table: a group heading (no factors) or a structural system.
struct BehaviourFactorRow {
  std::string system;
  std::string Ru, Omega0, Cd, Hm;  // as printed; empty for a group heading
};
const std::vector<BehaviourFactorRow>& behaviourFactorRows();

class Form25 final : public Form {
 public:
  explicit Form25(Program& program);

  static constexpr const char* kTable = "drenmak.behaviour_factors";
  static constexpr int kWidth = 7215, kHeight = 11985;

  model::PictureBox Picture1{
      *this, "Picture1",
      model::Props{.back = model::kWhite, .picture = kTable, .border = false}.at(0, 0, kWidth,
                                                                                 kHeight)};
};

}  // namespace drenmak
