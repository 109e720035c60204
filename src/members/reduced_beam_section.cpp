#include "members/reduced_beam_section.h"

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

Form56::Form56(Program& program)
    : Form(program, "Form56", {.caption = "RBS", .width = 10200, .height = 3960}) {
  Command1.onClick = [this] { calculate(); };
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
  Form15& check = app().form15();
  check.Text3.setNumber(bf - 2 * cut.c);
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
