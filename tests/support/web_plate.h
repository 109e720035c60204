#pragma once
// The beam connection calculator's web-plate road: P and H typed into the calculator, its
// web-plate box ticked, and the chooser's OK with welded (Option1) or bolted (Option2) plates.

#include "beam_connections/beam_connection.h"
#include "shared/web_plate_chooser.h"
#include "support/user_steps.h"

namespace test_support {

enum class WebPlate { Welded, Bolted };

inline void openWebPlate(drenmak::Program& program, const char* P, const char* H, WebPlate plate) {
  drenmak::Form1& calculator = program.form1();
  ASSERT_TRUE(program.act([&] { calculator.show(); }));
  type(calculator.Text1, P);
  type(calculator.Text18, H);
  click(calculator.Check8);
  drenmak::Form70& chooser = program.form70();
  click(plate == WebPlate::Bolted ? chooser.Option2 : chooser.Option1);
  click(chooser.Command1);
}

}  // namespace test_support
