#pragma once
// The shear-estimate chooser of the bolt checks: the shear their bolts carry is taken from the
// shear capacity of the beam web, from the capacity-design shear of a moment connection, or
// from the tension in a beam flange at a splice. It only hides itself, keeping its choice.

#include "app/form.h"
#include "app/layout.h"

namespace drenmak {

class Form20 final : public Form {
 public:
  explicit Form20(Program& program);

  model::OptionButton Option1{*this, "Option1", kLayout.option(0, "برش بر اساس ظرفيت برشي")};
  model::OptionButton Option2{*this, "Option2", kLayout.option(1, "برش جان در اتصالات گيردار")};
  model::OptionButton Option3{*this, "Option3", kLayout.option(2, "کشش در بال تير - وصله تير")};
  model::CommandButton Command1{*this, "Command1", kLayout.button("OK")};

 private:
  static constexpr OptionMenuLayout kLayout{.rows = 3};

  void ok();
};

}  // namespace drenmak
