#include "concrete/effective_flange_width.h"

#include <cmath>
#include <optional>

#include "app/sketch.h"
#include "concrete/shear_wall_calc.h"
#include "model/numbers.h"

namespace drenmak {

namespace {

constexpr model::Color kWall = 0xC0C0C0, kStress = 0x0000C0, kEffective = 0xC06000;

// The plans of a T-shaped and a C-shaped wall with Lf and Lw, and a flange under load with its
// stress falling off from the web and the effective width that carries it evenly.
Sketch plans() {
  Sketch s(100, 44);
  // A length of wall in plan.
  auto segment = [&s](double x1, double y1, double x2, double y2) {
    s.fill(x1, y1, x2, y2, kWall);
    s.box(x1, y1, x2, y2);
  };
  // T: the flange across the top, the web down from its middle.
  segment(4, 9, 30, 12);
  segment(15.5, 12, 18.5, 35);
  s.dimension(4, 6, 30, 6, 1, model::kBlack);
  s.text(15, 0.5, "Lf", 8);
  s.dimension(23, 12, 23, 35, 1, model::kBlack);
  s.text(24.5, 21, "Lw", 8);
  s.text(6, 30, "T", 9);
  // C: the web across the bottom, a flange up from each end.
  segment(38, 31, 64, 34);
  segment(38, 11, 41, 31);
  segment(61, 11, 64, 31);
  s.dimension(38, 37.5, 64, 37.5, 1, model::kBlack);
  s.text(49, 38.5, "Lw", 8);
  s.dimension(67, 11, 67, 34, 1, model::kBlack);
  s.text(68.5, 20, "Lf", 8);
  s.text(50, 15, "C", 9);
  // The flange with the web at its middle, the stress over it and the effective width.
  constexpr double kLeft = 75, kRight = 98, kWeb = 86.5, kBase = 28, kPeak = 16;
  segment(kLeft, kBase, kRight, kBase + 2.5);
  segment(kWeb - 1.5, kBase + 2.5, kWeb + 1.5, 38);
  double x0 = kLeft, y0 = kBase - kPeak * std::exp(-(kWeb - kLeft) / 5);
  for (double x = kLeft + 0.5; x <= kRight + 1e-9; x += 0.5) {
    const double y = kBase - kPeak * std::exp(-std::fabs(x - kWeb) / 5);
    s.line(x0, y0, x, y, kStress);
    x0 = x, y0 = y;
  }
  s.text(kWeb + 2, kBase - kPeak - 2, "σ", 9, kStress);
  // Same area as under the curve: 2 x 5 x kPeak = 10 kPeak wide at kPeak high.
  s.box(kWeb - 5, kBase - kPeak, kWeb + 5, kBase, kEffective);
  s.dimension(kWeb - 5, 6, kWeb + 5, 6, 1, kEffective);
  s.text(kWeb - 4, 0.5, "Beff", 8, kEffective);
  return s;
}

}  // namespace

model::Props Form72::figure() {
  return model::Props{.back = model::kWhite, .picture = kFigure}.at(
      kLayout.margin, kLayout.top(0), kLayout.width() - 2 * kLayout.margin,
      kLayout.top(kFirst) - kLayout.top(0) - 90);
}

Form72::Form72(Program& program)
    : Form(program, "Form72",
           {.caption = "Effective With-Rojas et al.",
            .width = kLayout.width(),
            .height = kLayout.height(kRows)}) {
  registerPicture(kFigure, plans());
  Command1.onClick = [this] { calculate(); };
  calculation({.button = &Command1, .results = {&Text4}, .positive = {&Text1, &Text2, &Text3}});
}

// A zero or negative input leaves no result.
void Form72::calculate() {
  const std::optional<double> Beff =
      effectiveFlangeWidth(Text1.number(), Text2.number(), Text3.number());
  if (!Beff) {
    app().msgBox(kInputErrorText);
    return;
  }
  Text4.setRounded(model::finite(*Beff), 2);
}

}  // namespace drenmak
