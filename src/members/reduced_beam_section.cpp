#include "members/reduced_beam_section.h"

#include <cmath>

#include "app/sketch.h"
#include "members/rbs_calc.h"
#include "members/section_check.h"

namespace drenmak {

namespace {
constexpr int kFieldW = 900, kFieldH = 315, kLabelH = 255;
// Columns of a dimension row: caption, lower limit, "<", value, "<", upper limit, unit.
constexpr int kLowLeft = 1080, kLessW = 240, kStep = kFieldW + kLessW;
}  // namespace

model::Props Form56::rowLabel(int row, const char* text) {
  return model::Props{.caption = text}
      .at(120, kRowTop + row * kRowStep + 45, 900, kLabelH)
      .inside(Frame1);
}

model::Props Form56::limitField(int row, int side) {
  return model::Props{.back = model::kGrey}
      .at(kLowLeft + side * 2 * kStep, kRowTop + row * kRowStep, kFieldW, kFieldH)
      .inside(Frame1);
}

model::Props Form56::valueField(int row) {
  return model::Props{}
      .at(kLowLeft + kStep, kRowTop + row * kRowStep, kFieldW, kFieldH)
      .inside(Frame1);
}

model::Props Form56::lessThan(int row, int side) {
  return model::Props{.caption = "<", .alignment = 2}
      .at(kLowLeft + kFieldW + side * kStep, kRowTop + row * kRowStep + 45, kLessW, kLabelH)
      .inside(Frame1);
}

model::Props Form56::unitAt(int row, const char* text) {
  return model::Props{.caption = text}
      .at(kLowLeft + 2 * kStep + kFieldW + 60, kRowTop + row * kRowStep + 45, 420, kLabelH)
      .inside(Frame1);
}

model::Props Form56::resultField(int row) {
  return model::Props{}.at(120, kResultTop + row * 330, kFieldW, kFieldH).inside(Frame1);
}

model::Props Form56::resultUnit(int row, const char* text) {
  return model::Props{.caption = text}
      .at(120 + kFieldW + 60, kResultTop + row * 330 + 45, 420, kLabelH)
      .inside(Frame1);
}

model::Props Form56::resultNote(int row, const char* text) {
  return model::Props{.caption = text, .rightToLeft = true}
      .at(1560, kResultTop + row * 330 + 45, 4560, kLabelH)
      .inside(Frame1);
}

namespace {

// The beam at the column face, in plan and in elevation, with the cut's a, b, c, its radius and
// the ranges the dialog checks.
Sketch cutSketch() {
  constexpr double kPi = 3.14159265358979;
  Sketch s(240, 248);
  // Plan: the column face on the left, the flange with a circular cut on each edge.
  s.fill(8, 10, 14, 100, model::kDarkGrey);
  s.line(14, 30, 230, 30);
  s.line(14, 80, 230, 80);
  s.line(14, 30, 14, 80);
  const double cx = 100, half = 40, c = 9;  // cut centre, half length b/2, depth c
  const double r = (4 * c * c + 4 * half * half) / (8 * c);
  const double sweep = std::asin(half / r);
  s.arc(cx, 30 + c - r, r, 1.5 * kPi - sweep, 1.5 * kPi + sweep);
  s.arc(cx, 80 - c + r, r, 0.5 * kPi - sweep, 0.5 * kPi + sweep);
  s.line(cx - half, 30, cx - half, 80, model::kDarkGrey);
  s.line(cx + half, 30, cx + half, 80, model::kDarkGrey);
  // Dimensions: a from the face to the cut's start, b along the cut, c into the flange.
  s.line(14, 18, cx - half, 18);
  s.text((14 + cx - half) / 2 - 3, 6, "a", 8);
  s.line(cx - half, 18, cx + half, 18);
  s.text(cx - 3, 6, "b", 8);
  s.line(cx + half + 8, 30, cx + half + 8, 30 + c);
  s.text(cx + half + 12, 28, "c", 8);
  s.text(4, 104, "Plan", 7);
  // Elevation: the beam's depth d with the cut length marked on the top flange.
  s.fill(8, 124, 14, 178, model::kDarkGrey);
  s.box(14, 130, 230, 172);
  s.line(cx - half, 128, cx + half, 128, model::kDarkGrey);
  s.text(cx - 12, 134, "RBS", 7);
  s.text(236 - 18, 144, "d", 8);
  s.text(4, 180, "Elevation", 7);
  // Radius and ranges.
  s.text(4, 196, "R = (4c^2 + b^2) / (8c)", 8);
  s.text(4, 210, "0.5 bf <= a <= 0.75 bf", 7);
  s.text(4, 222, "0.65 d <= b <= 0.85 d", 7);
  s.text(4, 234, "0.1 bf <= c <= 0.25 bf", 7);
  return s;
}

}  // namespace

Form56::Form56(Program& program)
    : Form(program, "Form56", {.caption = "RBS", .width = 10200, .height = 3960}) {
  registerPicture(kCutPicture, cutSketch());
  Command1.onClick = [this] { calculate(); };
  // The cut a, b, c and the flange width and modulus handed in by the section check.
  calculation({.button = &Command1,
               .results = {&Text10, &Text11, &Text12, &Text13, &Text16},
               .positive = {&Text2, &Text5, &Text8, &Text15, &Text14}});
}

void Form56::calculate() {
  const RbsLimits limits{.aLow = Text1.number(),
                         .aHigh = Text3.number(),
                         .bLow = Text4.number(),
                         .bHigh = Text6.number(),
                         .cLow = Text7.number(),
                         .cHigh = Text9.number()};
  const RbsCut cut{.a = Text2.number(), .b = Text5.number(), .c = Text8.number()};
  const double bf = Text15.number();
  const double fullZx = Text14.number();
  // A cut of no depth, or no full section to compare with, has no ratio or radius: refused
  // before the section check is narrowed, so that nothing is left half done.
  if (!rbsInRange(limits, cut) || fullZx == 0 || limits.cHigh == 0 || cut.c == 0) {
    app().msgBox("error in input data...!");
    return;
  }
  // The cut flange goes back into the section check, whose hidden button works the reduced
  // section out; nothing goes back when the beam handed here was typed over.
  Form15& check = app().form15();
  const std::string cutWidth = model::str(bf - 2 * cut.c);
  check.cutFlange(bf, cutWidth);
  if (!app().handBack(*this, check, {fixed(check.Text3, cutWidth)})) {
    app().msgBox(inputErrorText());
    return;
  }
  check.Command8.press();
  Text10.setText(check.Text20.text());
  const auto r = rbsResults(cut, limits.cHigh, fullZx, Text10.number());
  if (!r) return;  // ruled out above
  Text11.setRounded(r->ratio, 2);
  Text12.setRounded(r->centre, 2);
  Text13.setRounded(r->drift, 2);
  Text16.setRounded(r->radius, 2);
}

}  // namespace drenmak
