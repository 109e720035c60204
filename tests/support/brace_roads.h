#pragma once
// The brace calculators' roads to the beam connection forces sheet, at round figures.

#include <vector>

#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "support/user_steps.h"

namespace test_support {

// The corner brace's square-plate outputs: Pc 50, r 40, beam 40, column 30, Vb 30, Hc 20; the
// corner `tick`ed first when given, then "Beam Fc".
inline void cornerBeamFc(drenmak::Program& program, model::CheckBox* tick = nullptr) {
  drenmak::Form6& corner = program.form6();
  ASSERT_TRUE(program.act([&] {
    corner.show();
    corner.Text17.setText("50");
    corner.Text25.setText("40");
    corner.Text24.setText("30");
    corner.Text33.setText("40");
    corner.Text40.setText("30");
    corner.Text37.setText("20");
    for (model::Control* c :
         std::vector<model::Control*>{&corner.Command5, &corner.Check3, &corner.Check4})
      c->setEnabled(true);
  }));
  if (tick) click(*tick);
  click(corner.Command5);
}

// The chevron brace: A = 10, Fcre = 1500, Fy = 2400, Ry = 1.2, alpha 45, a V brace, plate length
// 60 and bay 6 m; then "Beam Forces".
inline void chevronBeamForces(drenmak::Program& program) {
  drenmak::Form9& chevron = program.form9();
  ASSERT_TRUE(program.act([&] { chevron.show(); }));
  type(chevron.Text1, "10");
  type(chevron.Text17, "1500");
  type(chevron.Text18, "45");
  ASSERT_TRUE(program.act([&] {
    chevron.Text8.setText("60");
    chevron.Text27.setText("6");
    chevron.Check3.setEnabled(true);
    chevron.Check3.setValue(1);
    chevron.Command5.setEnabled(true);
  }));
  click(chevron.Command5);
}

}  // namespace test_support
