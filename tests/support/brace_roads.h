#pragma once
// The brace calculators' roads to the beam connection forces sheet, at round figures.

#include <vector>

#include "app/main_menu.h"
#include "bracing/brace_angle.h"
#include "bracing/corner_brace.h"
#include "bracing/v_brace.h"
#include "shared/profile_picker.h"
#include "support/user_steps.h"

namespace test_support {

// Rows of the channel table: UNP 120 (A 17), UNP 160 (A 24), UPE 120 (A 15.4), all 12 or 16 cm
// deep.
constexpr int kUnp120 = 6, kUnp160 = 8, kUpe120 = 22;

// A calculator's "Stahl", a row of the picker and "Ok".
inline void pick(drenmak::Program& program, model::CommandButton& stahl, int row) {
  click(stahl);
  cell(program.form13().Grid, row, 1);
  click(program.form13().Command2);
}

// A brace calculator's "Alpha Cal" with the storey height H and the bay L (m).
inline void alphaCal(drenmak::Program& program, model::CommandButton& button, const char* H,
                     const char* L) {
  drenmak::Form14& angle = program.form14();
  click(button);
  type(angle.Text1, H);
  type(angle.Text2, L);
  click(angle.Command1);
  click(angle.Command2);
}

// The corner brace of an X brace of UNP 120 over a bay of 6 m and a storey of 3.2 m, from the
// main menu: alpha 28, beam 40 cm deep, column 30, so L = (320 - 40) / sin 28 = 596.4, with the
// compressive stress dialog's own factors 0.5 and 0.67.
inline void cornerBraceUnp120(drenmak::Program& program) {
  drenmak::Form6& corner = program.form6();
  ASSERT_TRUE(program.act([&] { program.start(); }));
  click(program.form4().Command3);
  type(corner.Text25, "40");
  type(corner.Text24, "30");
  pick(program, corner.Command2, kUnp120);
  alphaCal(program, corner.Command4, "3.2", "6");
  ASSERT_EQ(corner.Text10.text(), "28");
}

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
