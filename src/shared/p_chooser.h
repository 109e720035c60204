#pragma once
// The P chooser: the beam connection calculator and the angle designer take their beam-end shear
// either from the shear capacity of the web or from the floor loads.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form30 final : public Form {
 public:
  explicit Form30(Program& program);

  // First in the focus order, so the chooser opens with it chosen.
  model::OptionButton Option1{*this, "Option1", kLayout.option(0, "محاسبه بر اساس ظرفيت برشي")};
  model::OptionButton Option2{*this, "Option2", kLayout.option(1, "محاسبه بر اساس بارگذاري")};
  model::CommandButton Command1{*this, "Command1", kLayout.button("Calculate")};

 private:
  static constexpr OptionMenuLayout kLayout{.rows = 2};

  void calculate();
  // The angle designer's case selection.
  void angleCaseToForm2();
};

}  // namespace drenmak
